/*
 * Pins down how HugeNumber, whose value is a BigRational, is read from text, written as text,
 * calculated with and compared. One suite covers text and passes its decimal texts through
 * Localized, so that expectations fit the culture the test runs under; the other covers
 * arithmetic, comparison and the inverse. Results are mostly checked as exact fractions through
 * GetValue or IsEqual, because a rounded comparison would hide the difference between a float's
 * binary value and the decimal text it stands for.
 */
#include "helper/idle/HugeNumber.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "numerics/resources/ResourceManager.h"
#include "tests/helper/CultureCases.h"

namespace Vesk::Helper::Idle {
namespace {

class HugeNumberInCultures : public Testing::CultureTest {};

using Mervane::Numerics::BigInteger;
using Mervane::Numerics::BigRational;
using Testing::CultureTest;

class HugeNumberText : public CultureTest {};

TEST_P(HugeNumberText, FloatStringTruncatesAndKeepsTrailingZeros) {
    EXPECT_EQ(HugeNumber(2).ToFloatString(3), Localized("2.000"));
    // 2/3 is 0.6666..., so rounding would give 0.667; the expected 0.666 shows that digits past
    // the third are dropped.
    EXPECT_EQ(HugeNumber(BigRational(2, 3)).ToFloatString(3), Localized("0.666"));
    // The whole part of -1/20 is zero, and the minus sign must still be written.
    EXPECT_EQ(HugeNumber(BigRational(-1, 20)).ToFloatString(2), Localized("-0.05"));
}

TEST_P(HugeNumberText, ToStringCutsTheFraction) {
    // 1999.999 becomes 1999 and not 2000. The expectation needs no Localized, since the result
    // holds no separator.
    EXPECT_EQ(HugeNumber::Parse(Localized("1999.999")).ToString(), "1999");
    EXPECT_EQ(HugeNumber(0).ToString(), "0");
}

TEST_P(HugeNumberText, ParseReadsWhatFloatStringWrites) {
    // These values have at most three decimals (12.5, -1.75, 123456.789), so ToFloatString(3)
    // drops nothing and the way back is exact. A value such as 1/3 would return as 0.333 and break
    // the test.
    for (const BigRational& value :
         {BigRational(0), BigRational(25, 2), BigRational(-7, 4), BigRational(123456789, 1000)}) {
        const HugeNumber huge(value);
        EXPECT_TRUE(HugeNumber::Parse(huge.ToFloatString(3)).IsEqual(huge)) << huge.ToFloatString(3);
        EXPECT_TRUE(HugeNumber(huge.ToFloatString(3)).IsEqual(huge));
    }
}

TEST_P(HugeNumberText, FloatArgumentsGoThroughTheirDefaultText) {
    HugeNumber ten(10);
    // The float nearest to 1.15 lies slightly below it in binary. Exactly 23/2, that is 10 x
    // 23/20, can only come out if the argument is taken as the decimal 1.15 and not as its binary
    // value.
    ten.Multiply(1.15f);
    EXPECT_TRUE(ten.GetValue() == BigRational(23, 2));
    EXPECT_TRUE(HugeNumber(0.1f).GetValue() == BigRational(1, 10));
}

TEST_P(HugeNumberText, NeverSetIsNaN) {
    // A default-constructed number is NaN and not zero: it prints the current culture's NaN
    // symbol, and IsZero must not report it as an empty amount.
    const HugeNumber never;
    EXPECT_TRUE(never.GetValue().IsNan());
    EXPECT_EQ(never.ToString(), Base::Culture::Current().NaNSymbol());
    EXPECT_FALSE(never.IsZero());
}

TEST_P(HugeNumberText, ParseReadsALeadingSeparatorAsAFraction) {
    EXPECT_TRUE(HugeNumber::Parse(Localized(".5")).IsEqual(HugeNumber(BigRational(1, 2))));
    // With no digits before the separator the whole part counts as zero, so the sign has to be
    // carried over to the fraction: -.25 is -1/4. The last case is the mirror image, where nothing
    // follows the separator and 7 remains.
    EXPECT_TRUE(HugeNumber::Parse(Localized("-.25")).IsEqual(HugeNumber(BigRational(-1, 4))));
    EXPECT_TRUE(HugeNumber::Parse(Localized("7.")).IsEqual(HugeNumber(7)));
}

// Texts that are no number raise instead of reading a part of them.
TEST_P(HugeNumberText, ParseRefusesMalformedTexts) {
    using Mervane::Numerics::Resources::ResourceManager;
    // Expected messages come from the same resource table the library uses, so the test fixes
    // which error is raised and with which arguments, not its wording.
    const std::string foreign =
        ResourceManager::GetMessage("ArgOutRang_OnlyContainsCharsInRange", "value", "0", "radix (10)");
    const std::string invalid = ResourceManager::GetMessage("Arith_InvalidChar");
    struct Case {
        std::string text;
        std::string message;
    };
    // Three kinds of failure are told apart: a second separator or slash is a character outside
    // the digits, a sign without digits or followed by another sign is an invalid character, and a
    // lone separator is reported together with the text itself.
    const Case cases[] = {
        {Localized("1.2.3"), foreign},
        {"1/2/3", foreign},
        {"-", invalid},
        {"+", invalid},
        {"-+5", invalid},
        {"+-5", invalid},
        {Localized("."), ResourceManager::GetMessage("Arg_XMustBeANumber", "value (" + Localized(".") + ")")},
    };
    for (const Case& c : cases) {
        try {
            (void)HugeNumber::Parse(c.text);
            ADD_FAILURE() << "parsed " << c.text;
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message) << c.text;
        }
    }
}

AC_CULTURE_CASES(HugeNumberText);

TEST_P(HugeNumberInCultures, AddIntPassesThroughAFloatWhileStaticAddIsExact) {
    HugeNumber inPlace(0);
    // 16777217 is 2^24 + 1, the first positive integer a float cannot hold; it rounds to 16777216.
    // Add on an instance loses that one, while the static Add and the constructor keep it.
    // Changing either path to match the other would break this test.
    inPlace.Add(16777217);
    EXPECT_TRUE(inPlace.IsEqual(HugeNumber(16777216)));
    EXPECT_TRUE(HugeNumber::Add(HugeNumber(0), 16777217).IsEqual(HugeNumber(16777217)));
}

TEST_P(HugeNumberInCultures, RationalArgumentsReduceAndFloatArgumentsDoNot) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*operation)(HugeNumber&);
        BigRational expected;
        // True where the stored fraction must be in lowest terms after the operation.
        bool reduced;
    };
    // Each row starts from 1. Subtracting 0.5 gives one half both ways, but the float overload
    // leaves an unreduced fraction, while the HugeNumber overload stores it reduced. The additions
    // are reduced for an int as well as for a HugeNumber.
    const Case cases[] = {
        {"Subtract float", [](HugeNumber& h) { h.Subtract(0.5f); }, BigRational(1, 2), false},
        {"Multiply float", [](HugeNumber& h) { h.Multiply(0.5f); }, BigRational(1, 2), false},
        {"Divide float", [](HugeNumber& h) { h.Divide(0.5f); }, BigRational(2), false},
        {"Subtract huge", [](HugeNumber& h) { h.Subtract(HugeNumber(0.5f)); }, BigRational(1, 2), true},
        {"Multiply rational", [](HugeNumber& h) { h.Multiply(BigRational(5, 10)); }, BigRational(1, 2), true},
        {"Divide rational", [](HugeNumber& h) { h.Divide(BigRational(5, 10)); }, BigRational(2), true},
        {"Add int", [](HugeNumber& h) { h.Add(2); }, BigRational(3), true},
        {"Add huge", [](HugeNumber& h) { h.Add(HugeNumber(0.5f)); }, BigRational(3, 2), true},
    };
    for (const Case& c : cases) {
        HugeNumber huge(1);
        c.operation(huge);
        // Equality compares the value and not the form, so an unreduced fraction still equals 1/2.
        // That is why the form needs a check of its own below.
        EXPECT_TRUE(huge.GetValue() == c.expected) << c.name << ": " << huge.GetValue();
        // If simplifying leaves the denominator as it is, the fraction was already in lowest
        // terms.
        const bool inLowestTerms =
            huge.GetValue().Denominator() == BigRational::Simplify(huge.GetValue()).Denominator();
        EXPECT_EQ(inLowestTerms, c.reduced) << c.name << ": " << huge.GetValue();
    }
}

TEST_P(HugeNumberInCultures, StaticAddLeavesItsArgument) {
    const HugeNumber one(1);
    // The static form returns a new number, unlike the member Add, which changes the object it is
    // called on.
    const HugeNumber sum = HugeNumber::Add(one, 0.5f);
    EXPECT_TRUE(sum.GetValue() == BigRational(3, 2));
    EXPECT_TRUE(one.IsEqual(HugeNumber(1)));
    EXPECT_TRUE(HugeNumber::Add(one, one).IsEqual(HugeNumber(2)));
}

TEST_P(HugeNumberInCultures, ComparisonsAreExact) {
    const HugeNumber ten(10);
    EXPECT_TRUE(ten.IsGreaterThanOrEqueal(HugeNumber(10)));
    EXPECT_FALSE(ten.IsGreaterThan(HugeNumber(10)));
    EXPECT_TRUE(ten.IsGreaterThan(9.999f));
    // 9999/1000 is below 10 by a thousandth, and that gap must not be rounded away.
    EXPECT_FALSE(HugeNumber(BigRational(9999, 1000)).IsGreaterThanOrEqueal(ten));
    EXPECT_TRUE(HugeNumber(-5).IsNegative());
    // Zero is recognised whatever its denominator.
    EXPECT_TRUE(HugeNumber(BigRational(0, 7)).IsZero());
}

TEST_P(HugeNumberInCultures, MultiplicativeInverse) {
    struct Case {
        BigRational value;
        float expected;
    };
    // The argument 2 is the numerator: 2 / 200000 is 0.00001 and 2 / (1/2) is 4, while zero gives
    // infinity instead of raising. The row for -1 does not follow that quotient; it expects
    // positive 2000000, not -2.
    const Case cases[] = {
        {BigRational(200000), 0.00001f},
        {BigRational(1, 2), 4.0f},
        {BigRational(-1), 2000000.0f},
        {BigRational(100000), 2.0f / 100000.0f},
        {BigRational(0), std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HugeNumber(c.value).MultiplicativeInverse(2.0f), c.expected) << c.value;
}

AC_CULTURE_CASES(HugeNumberInCultures);

}  // namespace
}  // namespace Vesk::Helper::Idle
