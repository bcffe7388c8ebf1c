/*
 * Checks reading numbers from text under different cultures, for double, float and the two integer
 * sizes. The Try functions report failure by returning false, while the Parse functions throw:
 * FormatException for text that is not a number, ArithmeticException for a number out of range.
 * Most tests run both kinds on the same text so that they cannot drift apart. One test writes
 * values with ToString and reads them back, tying parsing to the formatting of the same culture.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

using Base::Culture;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The text is read under the named culture; an empty name selects the invariant one.
struct ParseCase {
    std::string_view text;
    std::string_view culture;
    double value;
};

// Group separators are optional but must stand before full groups of three digits. French text may
// group with U+202F, U+00A0 or a plain space, and Swedish accepts both U+2212 and the ASCII minus,
// also in the exponent. The invariant "Infinity" is understood under de-DE as well. A value too
// small for a double, such as 1e-400, becomes 0 and is no error.
TEST(NumberParsing, DoubleText) {
    const ParseCase cases[] = {
        {"1.5", "", 1.5},
        {"  -2.25 \t", "", -2.25},
        {"+3", "", 3},
        {"1,234.5", "", 1234.5},
        {"1,234,567", "", 1234567},
        {"12345678", "", 12345678},
        {"1e3", "", 1000},
        {"1.5E-3", "", 0.0015},
        {"-2.5e+2", "", -250},
        {".5", "", 0.5},
        {"5.", "", 5},
        {"0", "", 0},
        {"1e-400", "", 0},
        {"Infinity", "", kInf},
        {"-Infinity", "", -kInf},
        {"infinity", "", kInf},
        {"1,5", "de-DE", 1.5},
        {"1.234,5", "de-DE", 1234.5},
        {"-0,25", "de-DE", -0.25},
        {",5", "de-DE", 0.5},
        {"1,5e3", "de-DE", 1500},
        {"\u221E", "de-DE", kInf},
        {"-\u221E", "de-DE", -kInf},
        {"Infinity", "de-DE", kInf},
        {"1\u202F234,5", "fr-FR", 1234.5},
        {"1\u00A0234,5", "fr-FR", 1234.5},
        {"1 234 567,5", "fr-FR", 1234567.5},
        {"1\u00A0234,5", "ru-RU", 1234.5},
        {"\u22121,5", "sv-SE", -1.5},
        {"-1,5", "sv-SE", -1.5},
        {"1,5E\u22122", "sv-SE", 0.015},
        {"1,234.5", "ja-JP", 1234.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" in \"" << c.culture << "\"");
        const Culture& culture = Culture::Get(c.culture);
        // No row expects -99, so a parse that returns true without storing a value is noticed.
        double value = -99;
        ASSERT_TRUE(Base::TryParseDouble(c.text, value, culture));
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(Base::ParseDouble(c.text, culture), c.value);
    }
}

TEST(NumberParsing, NaNSymbols) {
    for (std::string_view culture : {"", "en-US", "de-DE", "ru-RU"}) {
        SCOPED_TRACE(culture);
        const Culture& c = Culture::Get(culture);
        // NaN is not equal to itself, so isnan is needed in place of EXPECT_EQ.
        EXPECT_TRUE(std::isnan(Base::ParseDouble(c.NaNSymbol(), c)));
        // "NaN" with blanks around it must also be read under ru-RU, whose own symbol is a
        // different text.
        EXPECT_TRUE(std::isnan(Base::ParseFloat(" NaN ", c)));
    }
}

// A separator in the wrong place makes the whole text invalid and is never skipped: "1.5" under
// de-DE has a group of one digit and must not turn into 15.
TEST(NumberParsing, BadTextIsRejected) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},         {"   ", ""},          {"abc", ""},    {"-", ""},   {"--1", ""},
        {"+-1", ""},      {"1.5.5", ""},        {"1e", ""},     {"1e+", ""}, {"1e5.5", ""},
        {"1 2", ""},      {"0x10", ""},         {"1.5x", ""},   {",5", ""},  {"1,5", ""},  // a group needs three digits
        {"1,23,456", ""}, {"1234,567", ""},                      // the first group has at most three digits
        {"1,234,56", ""}, {"1.5", "de-DE"},                      // not read as 15
        {"1.5", "fr-FR"}, {"1,234.5", "de-DE"}, {"\u221E", ""},  // only the culture's and the invariant symbols
        {"NaN1", ""},
    };
    for (const auto& [text, culture] : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << text << "\" in \"" << culture << "\"");
        const Culture& c = Culture::Get(culture);
        // A non-zero start value shows whether a failed parse overwrites its output, even with 0.
        double value = 7;
        EXPECT_FALSE(Base::TryParseDouble(text, value, c));
        EXPECT_EQ(value, 7) << "a failed parse leaves the value alone";
        float single = 7;
        EXPECT_FALSE(Base::TryParseFloat(text, single, c));
        EXPECT_THROW(Base::ParseDouble(text, c), Base::FormatException);
        EXPECT_THROW(Base::ParseFloat(text, c), Base::FormatException);
    }
}

// Out of range is told apart from malformed: TryParseDouble returns false for both, but
// ParseDouble throws ArithmeticException here. In the last text the exponent itself is too large
// for a 64-bit integer and must still count as overflow.
TEST(NumberParsing, OverflowRaisesArithmeticException) {
    const Culture& invariant = Culture::Invariant();
    for (std::string_view text : {"1e400", "-1e400", "1e99999999999999999999"}) {
        SCOPED_TRACE(text);
        double value = 0;
        EXPECT_FALSE(Base::TryParseDouble(text, value, invariant));
        EXPECT_THROW(Base::ParseDouble(text, invariant), Base::ArithmeticException);
    }
    // 3.5e38 fits in a double but exceeds the largest float, about 3.4028235e38, so the range
    // check must use the target type.
    EXPECT_THROW(Base::ParseFloat("3.5e38", invariant), Base::ArithmeticException);
    EXPECT_EQ(Base::ParseFloat("3.4028234e38", invariant), std::numeric_limits<float>::max());
    EXPECT_EQ(Base::ParseFloat("1e-50", invariant), 0.0f);
    // The sign is kept when a negative value underflows. EXPECT_EQ could not show this, because
    // -0.0 equals 0.0.
    EXPECT_TRUE(std::signbit(Base::ParseDouble("-1e-400", invariant)));
}

// The long text lies just above 1 + 2^-24, the midpoint between 1 and the next float. Read as a
// double it would land exactly on the midpoint and then round to the even neighbour 1.0; read
// directly it gives 1.00000012. 16777217 is a true midpoint and goes to the even 16777216.
TEST(NumberParsing, FloatIsRoundedOnceFromTheText) {
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(Base::ParseFloat("0.1", invariant), 0.1f);
    // Halfway between two floats only when read as a double first.
    EXPECT_EQ(Base::ParseFloat("1.000000059604644775390625000001", invariant), 1.00000012f);
    EXPECT_EQ(Base::ParseFloat("16777217", invariant), 16777216.0f);
}

// This holds only for values whose shortest text fits in the digits ToString writes, 15 for double
// and 7 for float. A value such as 1.0 / 3 would not come back exactly, so new entries must
// respect that limit.
TEST(NumberParsing, TextOfAValueReadsBackInEveryCulture) {
    const double doubles[] = {0.1,
                              -123.456,
                              1.5e15,
                              1e-7,
                              6.02214076e23,
                              -0.000125,
                              987654321012345.0,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    const float floats[] = {0.1f, -123.456f, 1.677722e7f, 1e-7f, 1234567.0f, -0.000125f};
    for (std::string_view name : {"", "en-US", "tr-TR", "de-DE", "fr-FR", "ru-RU", "sv-SE", "ja-JP"}) {
        SCOPED_TRACE(name);
        const Culture& culture = Culture::Get(name);
        for (double value : doubles) EXPECT_EQ(Base::ParseDouble(Base::ToString(value, culture), culture), value);
        for (float value : floats) EXPECT_EQ(Base::ParseFloat(Base::ToString(value, culture), culture), value);
        EXPECT_TRUE(std::isnan(Base::ParseDouble(Base::ToString(std::nan(""), culture), culture)));
    }
}

// Integers may have surrounding blanks, a sign and leading zeros. Unlike the double texts above,
// they may not have group separators or exponents, so "1,000" and "1e3" are rejected.
TEST(NumberParsing, Integers) {
    const Culture& invariant = Culture::Invariant();
    // The expected values are 64 bits wide so that one table serves both sizes; each value fits in
    // 32 bits, down to the smallest.
    const std::pair<std::string_view, std::int64_t> good[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+8", 8},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
    };
    for (const auto& [text, expected] : good) {
        SCOPED_TRACE(text);
        std::int32_t value32 = 0;
        ASSERT_TRUE(Base::TryParseInt32(text, value32, invariant));
        EXPECT_EQ(value32, expected);
        EXPECT_EQ(Base::ParseInt64(text, invariant), expected);
    }
    // The magnitude of the smallest value is one more than the largest positive one, so reading
    // the digits as a positive number and negating it would overflow.
    EXPECT_EQ(Base::ParseInt64("-9223372036854775808", invariant), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Base::ParseInt32("\u22125", Culture::Get("sv-SE")), -5);

    for (std::string_view text : {"", " ", "-", "1.0", "1,000", "1e3", "12a", "- 1", "0x1F", "++1"}) {
        SCOPED_TRACE(text);
        std::int32_t value = 3;
        EXPECT_FALSE(Base::TryParseInt32(text, value, invariant));
        EXPECT_EQ(value, 3);
        EXPECT_THROW(Base::ParseInt32(text, invariant), Base::FormatException);
        EXPECT_THROW(Base::ParseInt64(text, invariant), Base::FormatException);
    }

    // The first two are one step outside the 32-bit range; the third does not fit in 64 bits
    // either.
    for (std::string_view text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        std::int32_t value = 0;
        EXPECT_FALSE(Base::TryParseInt32(text, value, invariant));
        EXPECT_THROW(Base::ParseInt32(text, invariant), Base::ArithmeticException);
    }
    EXPECT_THROW(Base::ParseInt64("9223372036854775808", invariant), Base::ArithmeticException);
    EXPECT_EQ(Base::ParseInt64("2147483648", invariant), 2147483648LL);
}

}  // namespace
