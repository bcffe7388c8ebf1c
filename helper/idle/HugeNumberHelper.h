#pragma once
// The short display form of huge numbers: three significant digits and a magnitude suffix,
// "K", "M", "B", "T", then "AA" … "ZZ", "AAA" … without end.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk::Helper::Idle {

class HugeNumber;

class HugeNumberHelper {
public:
    static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::array<std::string_view, 4> tiers = {"K", "M", "B", "T"};

    HugeNumberHelper() = delete;

    // The text of ToString (no decimals) or ToFloatString(decimalPlaces) when its integer part
    // has fewer than four digits; otherwise the first three digits, with a "." (whatever the
    // culture) after the first or second when the digit count calls for it, and the suffix:
    // 1234 gives "1.23K", 123456 "123K", 10^15 "1.00AA". Meant for values ≥ 0: a negative
    // value's minus sign counts as a digit.
    static std::string GetSimplifiedHugeNumber(const HugeNumber& huge, std::uint32_t decimalPlaces);
    // 0 "K", 1 "M", 2 "B", 3 "T", 4 "AA", 5 "BB", …, 29 "ZZ", 30 "AAA", …
    static std::string GetTierFromIndex(int index);
    // The length of GetTierFromIndex(index), and writing it to `out` (index ≥ 0). A negative
    // index raises IndexOutOfRangeException.
    static std::size_t TierLength(int index);
    static void WriteTier(char* out, int index);

private:
    // The form built from the full text, code point by code point.
    static std::string SimplifiedFromText(const std::string& text, std::uint32_t decimalPlaces);
    // The form of an integer part with `digitCount` digits whose first three are `leading`.
    static std::string SimplifiedFromDigits(std::uint64_t leading, std::size_t digitCount);
};

}  // namespace Vesk::Helper::Idle
