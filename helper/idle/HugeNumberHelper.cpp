/*
 * Shortens an amount to three digits and a suffix that stands for its thousands group. The usual
 * route takes the digit count and leading digits from DecimalDigits without writing the number
 * out; values it cannot handle are written as text and cut by character. Both routes end in Shown,
 * which places the point and has TierLength and WriteTier supply the suffix. TierLength must come
 * before WriteTier, because it sizes the buffer and rejects a negative index.
 */
#include "helper/idle/HugeNumberHelper.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "helper/idle/DecimalDigits.h"
#include "helper/idle/HugeNumber.h"

namespace Vesk::Helper::Idle {

using Mervane::Numerics::BigInteger;
using Mervane::Numerics::BigRational;
using Mervane::Numerics::SpecialValues;

namespace {

constexpr std::size_t kShownDigits = 3;
constexpr std::size_t kFirstSuffixedDigitCount = 4;

// The digit count and first three digits of a non-negative value's integer part, or nothing
// when the fast route does not apply (negative or special values, both parts negative, very
// long numbers).
std::optional<DecimalDigits::IntegerPart> LeadingOfIntegerPart(const BigRational& value) {
    const BigInteger& numerator = value.Numerator();
    const BigInteger& denominator = value.Denominator();
    // OfIntegerPart requires finite parts, a numerator of at least 0 and a denominator above 0, so
    // whatever breaks that goes to the text route.
    if (numerator.SpecialValue() != SpecialValues::None || denominator.SpecialValue() != SpecialValues::None ||
        denominator.IsZero() || numerator.IsNegative() || denominator.IsNegative())
        return std::nullopt;
    return DecimalDigits::OfIntegerPart(numerator, denominator, kShownDigits);
}

// The views point into text, which must outlive them. Splitting by code point keeps a symbol of
// several bytes whole.
std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> points;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Base::Utf8::DecodeAt(text, pos).length;
        points.push_back(text.substr(pos, length));
        pos += length;
    }
    return points;
}

// The three shown characters with a point after the first r + 1, r = (digitCount − 1) mod 3,
// followed by the suffix; written into one string of the final length.
std::string Shown(std::string_view first, std::string_view second, std::string_view third, std::size_t digitCount) {
    const std::size_t r = (digitCount - 1) % 3;
    // Digit counts 4 to 6 give index 0 and 7 to 9 give 1. Fewer than 4 would give -1, which
    // TierLength rejects by throwing.
    const int tierIndex = static_cast<int>((digitCount - 1) / 3) - 1;
    // The string starts out filled with points, so stepping over one position below leaves the
    // decimal point there. For 12345678 the count is 8, r is 1 and the text is 12.3 with tier 1;
    // with r = 2 no point is counted or skipped.
    std::string text(
        first.size() + second.size() + third.size() + (r < 2 ? 1 : 0) + HugeNumberHelper::TierLength(tierIndex), '.');
    char* out = text.data();
    out = std::copy(first.begin(), first.end(), out) + (r == 0 ? 1 : 0);
    out = std::copy(second.begin(), second.end(), out) + (r == 1 ? 1 : 0);
    out = std::copy(third.begin(), third.end(), out);
    HugeNumberHelper::WriteTier(out, tierIndex);
    return text;
}

}  // namespace

std::string HugeNumberHelper::GetSimplifiedHugeNumber(const HugeNumber& huge, std::uint32_t decimalPlaces) {
    // A lambda, so that the full text is built only on the routes that use it.
    const auto fullText = [&] { return decimalPlaces == 0 ? huge.ToString() : huge.ToFloatString(decimalPlaces); };
    const auto leading = LeadingOfIntegerPart(huge.GetValue());
    if (!leading) return SimplifiedFromText(fullText(), decimalPlaces);
    // Only here, below 1000, do the requested decimal places show; a suffixed amount has three
    // digits whatever was asked.
    if (leading->digitCount < kFirstSuffixedDigitCount) return fullText();
    return SimplifiedFromDigits(leading->leading, leading->digitCount);
}

std::string HugeNumberHelper::SimplifiedFromDigits(std::uint64_t leading, std::size_t digitCount) {
    char shown[kShownDigits];
    // Fills from the last place back, as the remainder by 10 yields the lowest digit first. It
    // relies on leading having three digits, which a count of at least 4 ensures.
    for (std::size_t i = kShownDigits; i-- > 0; leading /= 10) shown[i] = static_cast<char>('0' + leading % 10);
    return Shown({shown, 1}, {shown + 1, 1}, {shown + 2, 1}, digitCount);
}

std::string HugeNumberHelper::SimplifiedFromText(const std::string& text, std::uint32_t decimalPlaces) {
    std::vector<std::string_view> points = CodePoints(text);
    // The extra one is the separator: 1234.56 with two places has 7 characters, meets the limit of
    // 4 + 3, and is cut to 1234 before Shown.
    const std::size_t fractionLength = decimalPlaces == 0 ? 0 : decimalPlaces + 1;
    if (points.size() < kFirstSuffixedDigitCount + fractionLength) return text;
    points.resize(points.size() - fractionLength);
    return Shown(points[0], points[1], points[2], points.size());
}

std::string HugeNumberHelper::GetTierFromIndex(int index) {
    std::string tier(TierLength(index), ' ');
    WriteTier(tier.data(), index);
    return tier;
}

std::size_t HugeNumberHelper::TierLength(int index) {
    if (index < 0) throw Base::IndexOutOfRangeException("Index was outside the bounds of the array.", "index");
    if (index < static_cast<int>(tiers.size())) return tiers[static_cast<std::size_t>(index)].size();
    // Past the table a suffix is one letter repeated, a character longer after each full pass
    // through LETTERS. Were there 26 letters, 27 places past the table's end would give the second
    // letter three times.
    return static_cast<std::size_t>(2 + (index - static_cast<int>(tiers.size())) / static_cast<int>(LETTERS.size()));
}

// Writes exactly TierLength(index) characters and no terminator, so out must have that much room.
void HugeNumberHelper::WriteTier(char* out, int index) {
    if (index < static_cast<int>(tiers.size())) {
        const std::string_view tier = tiers[static_cast<std::size_t>(index)];
        std::copy(tier.begin(), tier.end(), out);
        return;
    }
    const auto k = static_cast<std::size_t>(index) - tiers.size();
    std::fill_n(out, TierLength(index), LETTERS[k % LETTERS.size()]);
}

}  // namespace Vesk::Helper::Idle
