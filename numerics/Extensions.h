#pragma once
// Utility functions on texts, sequences, 32-bit limb arrays and doubles.
#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Mervane::Numerics {

class Extensions {
public:
    Extensions() = delete;

    // `value` with every run of `character` collapsed to one.
    static std::string SimplifyChars(std::string_view value, char32_t character);
    // The same collapse done in place; a null instance raises ArgumentNullException "ArgNull_Param".
    static std::string& SimplifyChars(std::string* instance, char32_t character);

    // True when every element of `list` is in `allowed` (true for an empty list).
    template <std::ranges::input_range List, std::ranges::input_range Allowed>
    static bool ContainsOnly(const List& list, const Allowed& allowed) {
        return std::ranges::all_of(list, [&](const auto& item) { return Contains(allowed, item); });
    }

    // True when no element of `list` is in `prohibited`.
    template <std::ranges::input_range List, std::ranges::input_range Prohibited>
    static bool ContainsNothing(const List& list, const Prohibited& prohibited) {
        return std::ranges::none_of(list, [&](const auto& item) { return Contains(prohibited, item); });
    }

    // True when some element occurs more than once.
    template <std::ranges::input_range Items>
    static bool ContainsDublicates(const Items& items) {
        using Item = std::ranges::range_value_t<Items>;
        if constexpr (requires(const Item& item) { std::hash<Item>{}(item); }) {
            std::unordered_set<Item> seen;
            for (const auto& item : items)
                if (!seen.insert(item).second) return true;
            return false;
        } else {
            std::vector<Item> seen;
            for (const auto& item : items) {
                if (Contains(seen, item)) return true;
                seen.push_back(item);
            }
            return false;
        }
    }

    // `array` when `length` is smaller than its size; otherwise a copy grown to `length` with the
    // old elements at its start.
    template <class T>
    static std::vector<T> Extend(const std::vector<T>& array, std::size_t length) {
        if (length < array.size()) return array;
        std::vector<T> extended(length);
        std::ranges::copy(array, extended.begin());
        return extended;
    }

    // The little-endian limbs shifted left by `shiftVal` bits, growing by a limb wherever bits
    // would leave the top one. A negative shift raises ArgumentOutOfRangeException
    // "ArgOutRang_ParamMustSmaller".
    static std::vector<std::uint32_t> ShiftLeft(const std::vector<std::uint32_t>& data, int shiftVal);

    // 0 for an empty sequence; otherwise the hashes of all items combined by XOR.
    template <std::ranges::input_range Items>
    static std::size_t GetItemsHashCode(const Items& items) {
        std::size_t hash = 0;
        for (const auto& item : items) hash ^= std::hash<std::ranges::range_value_t<Items>>{}(item);
        return hash;
    }

    // The sum of the items (or of selector(item)), starting from zero, by the type's addition.
    template <std::ranges::input_range Items>
    static auto Sum(const Items& items) {
        return Sum(items, std::identity{});
    }
    template <std::ranges::input_range Items, class Selector>
    static auto Sum(const Items& items, Selector selector) {
        using Value = std::decay_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<const Items>>>;
        Value sum(0);
        for (const auto& item : items) sum = sum + std::invoke(selector, item);
        return sum;
    }

    static std::int64_t ToInt64(double value) noexcept { return std::bit_cast<std::int64_t>(value); }
    static double ToDouble(std::int64_t value) noexcept { return std::bit_cast<double>(value); }

    // Writes `value` as mantissa × 2^exponent with an odd mantissa carrying the sign of `value`
    // (mantissa 0 and exponent −1074 for zero).
    static void GetSegments(double value, std::int64_t& mantissa, int& exponent) noexcept;

private:
    template <class Range, class Item>
    static bool Contains(const Range& range, const Item& item) {
        return std::ranges::find_if(range, [&](const auto& candidate) { return candidate == item; }) !=
               std::ranges::end(range);
    }
};

}  // namespace Mervane::Numerics
