/*
 * Checks the short display form of huge numbers: three leading digits, a point where needed and a
 * tier suffix, such as 12.3K. Fixed tables cover the suffixes and whole numbers, while a larger
 * set of fractions is compared with a second, simpler calculation made from the full text. Tests
 * whose text depends on the decimal separator run once per culture.
 */
#include "helper/idle/HugeNumberHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "helper/idle/HugeNumber.h"
#include "tests/helper/CultureCases.h"

namespace Vesk::Helper::Idle {
namespace {

using Mervane::Numerics::BigInteger;
using Mervane::Numerics::BigRational;
using Testing::CultureTest;

BigInteger PowerOfTen(int exponent) { return BigInteger::Pow(BigInteger(10), BigInteger(exponent)); }

// The display form computed from the full text, the plain way.
std::string FromFullText(const HugeNumber& huge, std::uint32_t decimalPlaces) {
    std::string text = decimalPlaces == 0 ? huge.ToString() : huge.ToFloatString(decimalPlaces);
    // Length of the decimals plus one character for the separator.
    const std::size_t fraction = decimalPlaces == 0 ? 0 : decimalPlaces + 1;
    // Fewer than four characters before the separator need no tier, so the text is returned with
    // its decimals.
    if (text.size() < 4 + fraction) return text;
    text.resize(text.size() - fraction);
    const std::size_t n = text.size();
    std::string shown = text.substr(0, 3);
    // The point follows the first group of digits: 1234 gives "1.23", 12345 gives "12.3", and
    // 123456 fills all three places and gets none.
    if ((n - 1) % 3 < 2) shown.insert((n - 1) % 3 + 1, ".");
    // Four to six characters give index 0, K, and seven to nine give index 1, M.
    return shown + HugeNumberHelper::GetTierFromIndex(static_cast<int>((n - 1) / 3) - 1);
}

TEST(HugeNumberHelper, TierFromIndex) {
    // After the four single letters, the alphabet repeats with one more letter per round of 26: AA
    // to ZZ are 4 to 29, AAA to ZZZ are 30 to 55.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "K"},  {1, "M"},  {2, "B"},   {3, "T"},    {4, "AA"},   {5, "BB"},   {6, "CC"},
        {7, "DD"}, {8, "EE"}, {29, "ZZ"}, {30, "AAA"}, {31, "BBB"}, {55, "ZZZ"}, {56, "AAAA"},
    };
    for (const auto& [index, tier] : cases) EXPECT_EQ(HugeNumberHelper::GetTierFromIndex(index), tier) << index;
}

TEST(HugeNumberHelper, SimplifiedWholeNumbers) {
    // Digits are cut and not rounded, so 999999 stays 999K. The last value is an 8 followed by 94
    // nines; its 95 digits put the point after the second and give index 94 / 3 - 1 = 30.
    const std::vector<std::pair<BigInteger, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00K"},
        {1234, "1.23K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {999999, "999K"},
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {PowerOfTen(9), "1.00B"},
        {PowerOfTen(12), "1.00T"},
        {PowerOfTen(15), "1.00AA"},
        {PowerOfTen(18), "1.00BB"},
        {PowerOfTen(21), "1.00CC"},
        {PowerOfTen(24), "1.00DD"},
        {PowerOfTen(90), "1.00ZZ"},
        {PowerOfTen(93), "1.00AAA"},
        {PowerOfTen(94) * BigInteger(9) - BigInteger(1), "89.9AAA"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(HugeNumber(BigRational(value)).ToSimplifiedString(0), text) << value;
}

class HugeNumberHelperText : public CultureTest {};

TEST_P(HugeNumberHelperText, DecimalsStayBelowAThousandAndAreDroppedAbove) {
    const HugeNumber belowThousand = HugeNumber::Parse(Localized("999.99"));
    EXPECT_EQ(belowThousand.ToSimplifiedString(2), Localized("999.99"));
    // Rounding would turn this into 1000.00 and push it into the next tier; cutting keeps it
    // below.
    EXPECT_EQ(HugeNumber::Parse(Localized("999.999")).ToSimplifiedString(2), Localized("999.99"));
    // The expected text is not localized: the point in a shortened number is the same in all the
    // cultures, unlike the decimals below a thousand.
    EXPECT_EQ(HugeNumber::Parse(Localized("1234.5")).ToSimplifiedString(2), "1.23K");
    EXPECT_EQ(HugeNumber::Parse(Localized("1999.999")).ToSimplifiedString(0), "1.99K");
    EXPECT_EQ(HugeNumber(BigRational(2, 3)).ToSimplifiedString(3), Localized("0.666"));
}

TEST_P(HugeNumberHelperText, AgreesWithTheFullTextForAnyRepresentation) {
    const std::vector<BigInteger> numerators = {BigInteger(999),
                                                BigInteger(1000),
                                                BigInteger(999999),
                                                BigInteger::Parse("1000000000000000000000"),
                                                BigInteger::Parse("123456789012345678901234567890"),
                                                PowerOfTen(300) - BigInteger(1),
                                                PowerOfTen(2047) * BigInteger(7),
                                                PowerOfTen(2100) + BigInteger(12345),
                                                BigInteger::Parse("2") * PowerOfTen(60)};
    // Some divide evenly and others, such as 7, leave endless decimals that must be cut. The
    // numerators are not reduced beforehand, so equal values also appear as different fractions.
    const std::vector<BigInteger> denominators = {BigInteger(1),  BigInteger(10), PowerOfTen(3),
                                                  PowerOfTen(20), BigInteger(7),  BigInteger(3) * PowerOfTen(5),
                                                  BigInteger(2)};
    for (const BigInteger& numerator : numerators) {
        for (const BigInteger& denominator : denominators) {
            const HugeNumber huge(BigRational(numerator, denominator));
            for (std::uint32_t decimals : {0u, 2u}) {
                // Stops at the first difference among the 126 combinations of numerator,
                // denominator and decimals.
                ASSERT_EQ(huge.ToSimplifiedString(decimals), FromFullText(huge, decimals))
                    << numerator << " / " << denominator << " with " << decimals << " decimals";
            }
        }
    }
}

TEST_P(HugeNumberHelperText, BothPartsNegativeIsPositive) {
    // The two signs cancel before characters are counted, so the result is that of 123456.
    EXPECT_EQ(HugeNumber(BigRational(-123456, -1)).ToSimplifiedString(0), "123K");
}

AC_CULTURE_CASES(HugeNumberHelperText);

TEST(HugeNumberHelper, MinusSignCountsAsADigit) {
    // "-1234" has five characters, so it is treated like a five-digit number: the first three,
    // "-12", take the point after the second.
    EXPECT_EQ(HugeNumber(-1234).ToSimplifiedString(0), "-1.2K");
    EXPECT_EQ(HugeNumber(-999).ToSimplifiedString(0), "-.99K");
    // Three characters with the sign, which is still below the length that gets a tier.
    EXPECT_EQ(HugeNumber(-99).ToSimplifiedString(0), "-99");
}

TEST(HugeNumberHelper, NaNIsShownAsItsSymbol) {
    // The NaN symbol belongs to the culture, so a fixed one is needed to expect this exact text. A
    // default-constructed number is NaN.
    Base::ScopedCulture invariant(Base::Culture::Invariant());
    EXPECT_EQ(HugeNumber().ToSimplifiedString(0), "NaN");
    EXPECT_EQ(HugeNumber().ToSimplifiedString(2), "NaN");
}

}  // namespace
}  // namespace Vesk::Helper::Idle
