#pragma once
// A finite set backed by a list: items in insertion order, duplicates refused unless accepted,
// a number domain that filters the items taking part in unions and intersections.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/NumberText.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/DomainSet.h"
#include "numerics/Extensions.h"
#include "numerics/SpecialValues.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace SetItems {

// Whether an item lies in a domain: by the item's own IsInDomain; built-in integers by their
// sign (ℕ∖0, ℕ or ℤ), finite floating-point values as integers when whole and as rationals
// otherwise (NaN and infinities lie in no domain); items of other types have no domain and
// always take part.
template <class T>
bool IsInDomain(Numerics::DomainSet domain, const T& item) {
    if constexpr (requires { domain.IsInSet(item); }) {
        return domain.IsInSet(item);
    } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        if constexpr (std::floating_point<T>) {
            if (!std::isfinite(item)) return false;
            if (item != std::trunc(item)) return domain.IsInSet(DomainSets::Rational);
        }
        if (item > 0) return domain.IsInSet(DomainSets::NaturalWithoutZero);
        return domain.IsInSet(item == 0 ? DomainSets::Natural : DomainSets::Integer);
    } else {
        return true;
    }
}

// The item's own text: its ToString(), a string as it is, a floating-point value in the current
// culture's default text, anything else as fmt prints it.
template <class T>
std::string Text(const T& item) {
    if constexpr (requires {
                      { item.ToString() } -> std::convertible_to<std::string>;
                  }) {
        return item.ToString();
    } else if constexpr (std::floating_point<T>) {
        return Base::ToString(static_cast<double>(item));
    } else {
        return fmt::format("{}", item);
    }
}

}  // namespace SetItems

template <class T>
class ListSet {
public:
    ListSet() = default;
    // Adds the items in order through Add: a repeated item raises ArgumentDoubleException unless
    // duplicates are accepted.
    ListSet(std::initializer_list<T> items) : ListSet(false, std::span<const T>(items.begin(), items.size())) {}
    explicit ListSet(std::span<const T> items) : ListSet(false, items) {}
    ListSet(bool acceptDuplicates, std::initializer_list<T> items)
        : ListSet(acceptDuplicates, std::span<const T>(items.begin(), items.size())) {}
    ListSet(bool acceptDuplicates, std::span<const T> items) : acceptDuplicates_(acceptDuplicates) {
        for (const T& item : items) Add(item);
    }

    static const ListSet& Empty() {
        static const ListSet empty;
        return empty;
    }
    static const ListSet& NaN() {
        static const ListSet nan = [] {
            ListSet set;
            set.specialValue_ = SpecialValues::NaN;
            return set;
        }();
        return nan;
    }

    bool AcceptDuplicates() const { return acceptDuplicates_; }
    Numerics::DomainSet DomainSet() const { return domainSet_; }
    void SetDomainSet(Numerics::DomainSet domainSet) { domainSet_ = domainSet; }
    const ListSet& Result() const { return *this; }
    SpecialValues SpecialValue() const { return specialValue_; }

    void Add(const T& item) {
        CheckNotContained(item);
        items_.push_back(item);
    }
    // index ≤ Count, else ArgumentOutOfRangeException.
    void Insert(std::size_t index, const T& item) {
        CheckIndex(index, items_.size() + 1);
        CheckNotContained(item);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    }
    // Read or replace an item (replacing skips the duplicate check); an index outside the list
    // raises ArgumentOutOfRangeException.
    const T& operator[](std::size_t index) const {
        CheckIndex(index, items_.size());
        return items_[index];
    }
    T& operator[](std::size_t index) {
        CheckIndex(index, items_.size());
        return items_[index];
    }
    // The position of the first equal item, −1 when there is none.
    std::ptrdiff_t IndexOf(const T& item) const {
        const auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? -1 : found - items_.begin();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    bool Remove(const T& item) {
        const auto index = IndexOf(item);
        if (index < 0) return false;
        items_.erase(items_.begin() + index);
        return true;
    }
    void RemoveAt(std::size_t index) {
        CheckIndex(index, items_.size());
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { items_.clear(); }
    // Copies the items to array from arrayIndex on; too little room raises ArgumentException.
    void CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < items_.size()) {
            throw Base::ArgumentException(
                Resources::ResourceManager::GetMessage("ArgOutRang_ArrayMinSize", "array",
                                                       std::to_string(arrayIndex + items_.size())),
                "array");
        }
        std::copy(items_.begin(), items_.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::size_t Count() const { return items_.size(); }
    std::size_t Cardinality() const { return items_.size(); }
    bool IsReadOnly() const { return false; }
    bool IsEmpty() const { return items_.empty(); }
    bool IsInSet(const T& element) const { return Contains(element); }
    bool IsInDomain(Numerics::DomainSet) const { return false; }

    // This set's items in its domain, then the other's items in the other's domain that are not
    // already there: an item of both sets is taken once (only this set's own accepted duplicates
    // stay repeated). The domain is the union of the two.
    ListSet Union(const ListSet& other) const {
        ListSet result;
        result.acceptDuplicates_ = acceptDuplicates_;
        result.domainSet_ = domainSet_.Union(other.domainSet_);
        for (const T& item : items_) {
            if (SetItems::IsInDomain(domainSet_, item)) result.items_.push_back(item);
        }
        for (const T& item : other.items_) {
            if (SetItems::IsInDomain(other.domainSet_, item) && !result.Contains(item)) result.items_.push_back(item);
        }
        return result;
    }
    // This set's items in its domain that the other set holds in its domain; the domain is the
    // intersection of the two.
    ListSet Intersect(const ListSet& other) const {
        ListSet result;
        result.acceptDuplicates_ = acceptDuplicates_;
        result.domainSet_ = domainSet_.Intersect(other.domainSet_);
        for (const T& item : items_) {
            if (SetItems::IsInDomain(domainSet_, item) && other.Contains(item) &&
                SetItems::IsInDomain(other.domainSet_, item)) {
                result.items_.push_back(item);
            }
        }
        return result;
    }

    // Equal counts and every item of the first contained in the second.
    friend bool operator==(const ListSet& a, const ListSet& b) {
        return a.Count() == b.Count() &&
               std::all_of(a.begin(), a.end(), [&b](const T& item) { return b.Contains(item); });
    }
    bool Equals(const ListSet& other) const { return *this == other; }
    bool IsEqual(const ListSet& other) const { return *this == other; }
    bool IsNotEqual(const ListSet& other) const { return *this != other; }
    // XOR of the items' hashes.
    std::size_t GetHashCode() const { return Extensions::GetItemsHashCode(items_); }

    // "{1 | 2}"; "{}" when empty.
    std::string ToString() const {
        std::string text = "{";
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i > 0) text += " | ";
            text += SetItems::Text(items_[i]);
        }
        return text + "}";
    }

private:
    void CheckNotContained(const T& item) const {
        if (!acceptDuplicates_ && Contains(item)) {
            throw ArgumentDoubleException(Resources::ResourceManager::GetMessage("ArgDbl_Set"));
        }
    }
    // index < limit, else ArgumentOutOfRangeException.
    static void CheckIndex(std::size_t index, std::size_t limit) {
        if (index >= limit) {
            throw Base::ArgumentOutOfRangeException(
                Resources::ResourceManager::GetMessage("ArgOutRang_ParamMustInRange",
                                                       "index (" + std::to_string(index) + ")", "0",
                                                       std::to_string(static_cast<long long>(limit) - 1)),
                "index");
        }
    }

    std::vector<T> items_;
    bool acceptDuplicates_ = false;
    Numerics::DomainSet domainSet_;
    SpecialValues specialValue_ = SpecialValues::None;
};

template <class T>
std::ostream& operator<<(std::ostream& out, const ListSet<T>& set) {
    return out << set.ToString();
}

}  // namespace Mervane::Numerics

template <class T>
struct std::hash<Mervane::Numerics::ListSet<T>> {
    std::size_t operator()(const Mervane::Numerics::ListSet<T>& set) const { return set.GetHashCode(); }
};

template <class T>
struct fmt::formatter<Mervane::Numerics::ListSet<T>> : fmt::formatter<std::string_view> {
    auto format(const Mervane::Numerics::ListSet<T>& set, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(set.ToString(), ctx);
    }
};
