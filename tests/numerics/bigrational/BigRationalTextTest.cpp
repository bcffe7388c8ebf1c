/*
 * Checks how BigRational values pass to and from text: parsing, fraction and decimal output, and
 * the conversions from and to floating point. Tables of cases feed value-parameterised tests, with
 * CultureOf turning a case's culture name into a Culture, and plain tests cover single points.
 * Fractions are expected unreduced, so the expected strings pin the representation as well as the
 * value. ScopedCulture sets the current culture where a test has to fix it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "RationalTestSupport.h"
#include "base/Exceptions.h"
#include "numerics/resources/ResourceManager.h"

namespace {

using namespace RationalTest;
using Base::Culture;
using Base::ScopedCulture;
using Mervane::Numerics::Resources::ResourceManager;

struct ParseCase {
    const char* text;
    const char* culture;  // "" for the invariant culture
    const char* expected;
};

// Reads the first character, so the name must not be null.
const Culture& CultureOf(const char* name) { return *name ? Culture::Get(name) : Culture::Invariant(); }

class BigRationalParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BigRationalParse, KeepsTheTextsRepresentation) {
    // The tested culture goes to Parse as an argument. Keeping the current one invariant shows
    // that Parse follows the argument.
    const ScopedCulture invariant(Culture::Invariant());
    EXPECT_EQ(BigRational::Parse(GetParam().text, "0123456789", 10, CultureOf(GetParam().culture)).ToString(),
              GetParam().expected);
}

// The digits without the separator form the numerator, and each digit after the separator
// multiplies the denominator by ten: 12.50 gives 1250 over 100, and 5. gives 5 over 1. Group
// separators are dropped wherever they stand, so 1,2,3 is 123. A minus in the denominator stays
// there, while -0.0 loses its sign but keeps the denominator 10.
INSTANTIATE_TEST_SUITE_P(Cases, BigRationalParse,
                         ::testing::Values(ParseCase{"3 / 4", "", "3 / 4"}, ParseCase{" 3/ -4 ", "", "3 / -4"},
                                           ParseCase{"12.50", "", "1250 / 100"}, ParseCase{"-0.5", "", "-5 / 10"},
                                           ParseCase{"7", "", "7 / 1"}, ParseCase{"1,234.5", "", "12345 / 10"},
                                           ParseCase{".5", "", "5 / 10"}, ParseCase{"-.5", "", "-5 / 10"},
                                           ParseCase{"+.25", "", "25 / 100"}, ParseCase{"5.", "", "5 / 1"},
                                           ParseCase{"1,2,3", "", "123 / 1"}, ParseCase{"-0.0", "", "0 / 10"},
                                           ParseCase{",5", "de-DE", "5 / 10"}, ParseCase{"INFINITY", "", "+∞"},
                                           ParseCase{"Infinity", "", "+∞"}, ParseCase{"-Infinity", "", "-∞"},
                                           ParseCase{"+∞", "", "+∞"}, ParseCase{"-infinity", "", "-∞"},
                                           ParseCase{"nan", "", "NaN"}, ParseCase{"NaN", "", "NaN"},
                                           ParseCase{"1.234,5", "de-DE", "12345 / 10"}, ParseCase{"−∞", "sv-SE", "-∞"},
                                           ParseCase{"0,25", "sv-SE", "25 / 100"}));

struct BadText {
    // Ends the test's name, so it must be unique in the table and made of characters that
    // GoogleTest allows there, which the text itself is not.
    const char* name;
    const char* text;
    std::string message;  // the error's message

    friend std::ostream& operator<<(std::ostream& out, const BadText& bad) { return out << '"' << bad.text << '"'; }
};

class BigRationalParseError : public ::testing::TestWithParam<BadText> {};

TEST_P(BigRationalParseError, RaisesWithTheExpectedMessage) {
    try {
        BigRational::Parse(GetParam().text, "0123456789", 10, Culture::Invariant());
        FAIL() << "parsed " << GetParam().text;
    } catch (const std::exception& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

const std::string ForeignCharacter =
    ResourceManager::GetMessage("ArgOutRang_OnlyContainsCharsInRange", "value", "0", "radix (10)");
const std::string InvalidCharacter = ResourceManager::GetMessage("Arith_InvalidChar");

// A text of separators alone is quoted as not being a number. A sign without a digit after it, or
// in the wrong place, is an invalid character, whereas letters, a second decimal separator and a
// second slash count as outside the radix. Blanks may surround the parts of a fraction but not
// split a number, as 1. 5 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRationalParseError,
    ::testing::Values(
        BadText{"Empty", "", ResourceManager::GetMessage("ArgNull_ParamEmpty", "value")},
        BadText{"SeparatorOnly", ".", ResourceManager::GetMessage("Arg_XMustBeANumber", "value (.)")},
        BadText{"GroupSeparatorOnly", ",,", ResourceManager::GetMessage("Arg_XMustBeANumber", "value (,,)")},
        BadText{"ForeignDigit", "12a", ForeignCharacter},
        BadText{"MissingDenominator", "1/", ResourceManager::GetMessage("ArgNull_ParamCantNull", "value")},
        BadText{"Letters", "abc.def", ForeignCharacter}, BadText{"SecondDecimalSeparator", "1.2.3", ForeignCharacter},
        BadText{"DoubledDecimalSeparator", "1..2", ForeignCharacter}, BadText{"SecondSlash", "1/2/3", ForeignCharacter},
        BadText{"SignAlone", "-", InvalidCharacter}, BadText{"PlusAlone", "+", InvalidCharacter},
        BadText{"SignAndSeparator", "-.", InvalidCharacter}, BadText{"SignAfterSeparator", ".-5", InvalidCharacter},
        BadText{"BlankAfterSeparator", "1. 5", ForeignCharacter}, BadText{"TwoSigns", "-+5", InvalidCharacter},
        BadText{"SignAloneOverDenominator", "-/2", InvalidCharacter}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BigRationalParse, EmptyTextNamesTheValueParameter) {
    try {
        BigRational::Parse("", Culture::Invariant());
        FAIL();
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "value");
    }
}

struct DecimalCase {
    BigRational value;
    unsigned places;
    const char* culture;
    const char* expected;
};

class BigRationalDecimalText : public ::testing::TestWithParam<DecimalCase> {};

// Digits past the requested places are cut off towards zero: 2/3 gives 0.66 and -37/10 gives -3.
// The text read back is compared with the truncated value, since the lost digits can't return.
TEST_P(BigRationalDecimalText, TruncatesToExactlyThePlaces) {
    const DecimalCase& c = GetParam();
    const Culture& culture = CultureOf(c.culture);
    const std::string text = c.value.ToDecimalString(c.places, culture);
    EXPECT_EQ(text, c.expected);
    // Every text reads back as the same value.
    const BigRational back = BigRational::Parse(text, culture);
    if (c.value.SpecialValue() == Mervane::Numerics::SpecialValues::None)
        EXPECT_EQ(back, BigRational::Truncate(c.value, c.places, false)) << text;
    else
        EXPECT_EQ(back.SpecialValue(), c.value.SpecialValue()) << text;
}

// Short fractions are padded, so 3 gives 3.00, and no group separators appear. When the cut leaves
// nothing, the minus goes too: -1/1000 to two places is 0.00. A default-constructed BigRational
// counts as NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRationalDecimalText,
    ::testing::Values(DecimalCase{Q(2, 3), 2, "", "0.66"}, DecimalCase{Q(3), 2, "", "3.00"},
                      DecimalCase{Q(-1, 20), 2, "", "-0.05"}, DecimalCase{Q(-3, 2), 2, "", "-1.50"},
                      DecimalCase{Q(-37, 10), 0, "", "-3"}, DecimalCase{Q(12345, 100), 0, "", "123"},
                      DecimalCase{Q(1, -2), 2, "", "-0.50"}, DecimalCase{Q(-1, 1000), 2, "", "0.00"},
                      DecimalCase{Q(123456789, 1000), 5, "", "123456.78900"}, DecimalCase{Q(1, 4), 2, "de-DE", "0,25"},
                      DecimalCase{NaN(), 2, "", "NaN"}, DecimalCase{BigRational(), 2, "", "NaN"},
                      DecimalCase{PosInf(), 2, "", "Infinity"}, DecimalCase{NegInf(), 0, "", "-Infinity"},
                      DecimalCase{NegInf(), 2, "sv-SE", "−∞"}));

struct FloatCase {
    const char* name;
    double value;
    bool asFloat;
    const char* culture;
    const char* expected;
};

class BigRationalFromFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(BigRationalFromFloat, ReadsTheDigitsOfTheDefaultText) {
    const FloatCase& c = GetParam();
    // The constructor takes no culture, so the case's culture must be current before the value is
    // built.
    const ScopedCulture culture(CultureOf(c.culture));
    const BigRational value = c.asFloat ? BigRational(static_cast<float>(c.value)) : BigRational(c.value);
    EXPECT_EQ(value.ToString(), c.expected);
}

// The float nearest to 0.1 is not exactly 1/10, so 1 / 10 shows that printed digits are read.
// Where the text has no point, the expected scale is a power of ten with one zero for each
// character: 100000 has six and gives 100000000000 / 1000000, and 0,5 under de-DE has three and
// gives 500 / 1000. Scaling 1e-6 by 100000 gives 0.1, which is truncated to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRationalFromFloat,
    ::testing::Values(FloatCase{"PointOneFloat", 0.1, true, "", "1 / 10"},
                      FloatCase{"HalfDouble", 0.5, false, "", "5 / 10"},
                      FloatCase{"TwoAndAHalf", 2.5, false, "", "25 / 10"},
                      FloatCase{"WholeFloatWithoutPoint", 100000.0, true, "", "100000000000 / 1000000"},
                      FloatCase{"NegativeHalfFloat", -0.5, true, "", "-5 / 10"},
                      FloatCase{"ExponentTextTruncatesToZero", 1e-6, true, "", "0 / 100000"},
                      FloatCase{"CommaSeparatorCulture", 0.5, true, "de-DE", "500 / 1000"},
                      FloatCase{"FifteenDigitDouble", 0.1 + 0.2, false, "", "3 / 10"},
                      FloatCase{"NaN", std::numeric_limits<double>::quiet_NaN(), false, "", "NaN"},
                      FloatCase{"PositiveInfinity", std::numeric_limits<double>::infinity(), false, "", "+∞"},
                      FloatCase{"NegativeInfinityFloat", -std::numeric_limits<double>::infinity(), true, "", "-∞"}),
    [](const auto& param) { return std::string(param.param.name); });

// A format and a culture change nothing in the fraction text. The fmt width does apply: the text
// has ten characters, so a width of 12 adds two blanks.
TEST(BigRationalText, ToStringShowsTheRepresentationEverywhere) {
    const BigRational value = Q(1250, 100);
    EXPECT_EQ(value.ToString(), "1250 / 100");
    EXPECT_EQ(value.ToString("F2", Culture::Get("de-DE")), "1250 / 100");
    EXPECT_EQ(fmt::format("[{:>12}]", value), "[  1250 / 100]");
    std::ostringstream out;
    out << Q(1, -2) << ' ' << BigRational();
    EXPECT_EQ(out.str(), "1 / -2 NaN");
}

// The value is cut to thirteen decimal places on its way to a double, so 1/3 loses its later
// digits. The de-DE culture checks that a decimal comma doesn't disturb the conversion.
TEST(BigRationalText, ConversionToDoubleGoesThroughThirteenPlaces) {
    const ScopedCulture culture(Culture::Get("de-DE"));
    EXPECT_EQ(static_cast<double>(Q(1, 3)), 0.3333333333333);
    EXPECT_EQ(static_cast<double>(Q(-5, 2)), -2.5);
    EXPECT_TRUE(std::isnan(static_cast<double>(NaN())));
    EXPECT_EQ(static_cast<double>(NegInf()), -std::numeric_limits<double>::infinity());
    // 10^400 lies beyond the largest double, about 1.8e308, so infinity is expected and not an
    // error.
    EXPECT_EQ(static_cast<double>(BigRational(BigInteger::Pow(BigInteger(10), BigInteger(400)))),
              std::numeric_limits<double>::infinity());
}

}  // namespace
