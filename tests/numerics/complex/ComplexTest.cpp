/*
 * Checks Complex from its text form through arithmetic, powers and elementary functions to
 * comparison, hashing and sums. Results are compared exactly where the arithmetic permits, and
 * otherwise within a tolerance against known values or std::complex. Tests that loop over cases
 * often label them with ToString, so a fault in the text form also blurs the messages of the
 * numeric tests. NaN returns in many tests because it has rules of its own in text, arithmetic and
 * ordering.
 */
#include "numerics/Complex.h"

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "numerics/Extensions.h"
#include "numerics/IMathComparison.h"
#include "numerics/IMathEqualComparison.h"
#include "numerics/INumber.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Resources::ResourceManager;

// If Complex stops meeting one of these concepts, the build fails here.
static_assert(NumberValue<Complex> && IMathComparison<Complex> && IMathEqualComparison<Complex>);

// EXPECT_DOUBLE_EQ allows four units in the last place and treats -0 and 0 as equal, so the sign
// of a zero part isn't tested. Failures are reported at these lines, so a caller that loops needs
// a SCOPED_TRACE to name the case.
void ExpectParts(const Complex& value, double real, double imaginary) {
    EXPECT_FALSE(value.IsNaN());
    EXPECT_DOUBLE_EQ(value.Real(), real);
    EXPECT_DOUBLE_EQ(value.Imaginary(), imaginary);
}

// A zero part is left out unless both are zero, and 1/3 stops after fifteen digits. NaN also
// prints as 0, so the text can't tell it from zero.
TEST(ComplexText, DefaultTextShowsOnlyTheNonZeroParts) {
    const struct {
        Complex value;
        const char* text;
    } cases[] = {
        {{3, 4}, "3+4i"},
        {{3, -4}, "3-4i"},
        {{0, 2}, "2i"},
        {{0, -2}, "-2i"},
        {{5, 0}, "5"},
        {{0, 0}, "0"},
        {{-1.5, 0.25}, "-1.5+0.25i"},
        {Complex::NaN(), "0"},
        {{1.0 / 3, 0}, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text) << c.text;
}

TEST(ComplexText, DefaultTextIsInvariantWhateverTheCurrentCulture) {
    Base::ScopedCulture german("de-DE");
    EXPECT_EQ(Complex(1.5, -2.5).ToString(), "1.5-2.5i");
}

// A zero part is dropped even with a format: 2i under .1f is 2.0i, with no 0.0 before it. A
// malformed format raises FormatException.
TEST(ComplexText, FormatAndProviderApplyToBothParts) {
    const auto& german = Base::Culture::Get("de-DE");
    EXPECT_EQ(Complex(1.25, -3.5).ToString(".2f", german), "1,25-3,50i");
    EXPECT_EQ(Complex(0.5, 0).ToString("", german), "0,5");
    EXPECT_EQ(Complex(0, 2).ToString(".1f", Base::Culture::Invariant()), "2.0i");
    EXPECT_THROW((void)Complex(1, 1).ToString("{", german), Base::FormatException);
}

// The parts may come in either order. A unit is stored with the value and converts nothing: 90°
// keeps the real part 90 and gets the unit Degree. Without a unit the result is in Radian.
TEST(ComplexParse, ReadsSignsPartsAndUnits) {
    const struct {
        const char* text;
        double real;
        double imaginary;
        AngleUnits unit;
    } cases[] = {
        {"3+4i", 3, 4, AngleUnits::Radian},      {"-3-4i", -3, -4, AngleUnits::Radian},
        {"3-4i", 3, -4, AngleUnits::Radian},     {"4i+3", 3, 4, AngleUnits::Radian},
        {"-4i+3", 3, -4, AngleUnits::Radian},    {"-2i", 0, -2, AngleUnits::Radian},
        {"2.5", 2.5, 0, AngleUnits::Radian},     {"90°", 90, 0, AngleUnits::Degree},
        {"100gon", 100, 0, AngleUnits::Gradian}, {"-1.5rad", -1.5, 0, AngleUnits::Radian},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Complex value = Complex::Parse(c.text, Base::Culture::Invariant());
        ExpectParts(value, c.real, c.imaginary);
        EXPECT_EQ(value.AngleUnit(), c.unit);
    }
}

// Without a culture argument Parse follows the current culture, whereas ToString without one stays
// invariant.
TEST(ComplexParse, UsesTheGivenOrCurrentCulture) {
    ExpectParts(Complex::Parse("1,5+2,25i", Base::Culture::Get("de-DE")), 1.5, 2.25);
    Base::ScopedCulture german("de-DE");
    ExpectParts(Complex::Parse("-0,5i"), 0, -0.5);
}

TEST(ComplexParse, RoundTripsItsOwnText) {
    // These values have few digits, so their default text holds them in full; 1/3, cut to fifteen
    // digits, would not come back equal.
    for (const Complex value : {Complex(3, 4), Complex(-3, -4), Complex(0, -2), Complex(7, 0), Complex(0.125, 1e-3)}) {
        EXPECT_EQ(Complex::Parse(value.ToString(), Base::Culture::Invariant()), value) << value;
    }
}

TEST(ComplexParse, RejectsUnitsBesideImaginaryPartsEmptyTextAndNonNumbers) {
    // A unit is allowed when the text is a single real number. 1rad-1 is rejected although it has
    // no imaginary part.
    for (const char* text : {"1+2i°", "2i°", "3gon+1i", "1rad-1"}) {
        SCOPED_TRACE(text);
        try {
            Complex::Parse(text, Base::Culture::Invariant());
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentException& error) {
            EXPECT_EQ(error.Message(), ResourceManager::GetMessage("Arg_CompleyOnlyAllowRad"));
            EXPECT_EQ(error.ParamName(), "num");
        }
    }
    try {
        Complex::Parse("", Base::Culture::Invariant());
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.Message(), ResourceManager::GetMessage("ArgNull_ParamCantNull", "num"));
    }
    EXPECT_THROW(Complex::Parse("x+1", Base::Culture::Invariant()), Base::FormatException);
    EXPECT_THROW(Complex::Parse("-", Base::Culture::Invariant()), Base::FormatException);
}

TEST(ComplexArithmetic, NaNAbsorbsEveryOperation) {
    const Complex nan = Complex::NaN();
    const Complex one = Complex::One();
    for (const Complex result : {nan + one, one - nan, nan * one, one / nan, -nan, Complex::Sqrt(nan), Complex::Ln(nan),
                                 Complex::Sin(nan), Complex::Asin(nan), Complex::Pow(nan, one)}) {
        EXPECT_TRUE(result.IsNaN());
    }
    EXPECT_TRUE(Complex(std::nan("")).IsNaN());
    EXPECT_FALSE(Complex(1, 2).IsNaN());
}

// Smith's method works with the ratio of the divisor's parts, so it never squares them. For
// (1+2i)/(3+4i) the ratio is 0.75 and the denominator 3·0.75+4 = 6.25, which gives (0.75+2)/6.25 =
// 0.44 and (2·0.75-1)/6.25 = 0.08. With the divisor 4+3i the other part is scaled, giving
// (1+2·0.75)/6.25 = 0.4 and (2-0.75)/6.25 = 0.2.
TEST(ComplexArithmetic, SmithDivisionAvoidsOverflowInBothBranches) {
    const struct {
        Complex dividend, divisor;
        double real, imaginary;
    } cases[] = {
        {{1, 2}, {3, 4}, 0.44, 0.08},                 // |c| <= |d|
        {{1, 2}, {4, 3}, 0.4, 0.2},                   // |c| > |d|
        {{1e300, 1e300}, {1e300, 2e300}, 0.6, -0.2},  // c² + d² would overflow
        {{1e300, 1e300}, {2e300, 1e300}, 0.6, 0.2},
        {{6, 0}, {0, 2}, 0, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dividend.ToString() + " / " + c.divisor.ToString());
        const Complex q = c.dividend / c.divisor;
        EXPECT_NEAR(q.Real(), c.real, 1e-15);
        EXPECT_NEAR(q.Imaginary(), c.imaginary, 1e-15);
    }
    EXPECT_TRUE((Complex(1, 0) / Complex::Zero()).IsNaN());
    EXPECT_TRUE((Complex(1, 0) / Complex(-0.0, 0.0)).IsNaN());
}

// Division of 1 by zero gives NaN, but Reciprocal maps zero to zero, so the two can't replace each
// other.
TEST(ComplexArithmetic, ReciprocalOfZeroIsZero) {
    EXPECT_EQ(Complex::Reciprocal(Complex::Zero()), Complex::Zero());
    EXPECT_TRUE(Complex::Reciprocal(Complex::NaN()).IsNaN());
    ExpectParts(Complex::Reciprocal(Complex(0, 2)), 0, -0.5);
}

// Squaring 1e300 would overflow, so the magnitude can't be taken as the plain root of the sum of
// squares. An infinite part wins over a NaN part, as in std::hypot.
TEST(ComplexArithmetic, MagnitudeWithoutOverflow) {
    EXPECT_DOUBLE_EQ(Complex::Abs({3, 4}), 5);
    EXPECT_DOUBLE_EQ(Complex::Abs({-4, 3}), 5);
    EXPECT_DOUBLE_EQ(Complex::Abs({0, -7}), 7);
    EXPECT_DOUBLE_EQ(Complex::Abs({1e300, 1e300}), std::sqrt(2.0) * 1e300);
    EXPECT_EQ(Complex::Abs({INFINITY, std::nan("")}), INFINITY);
    EXPECT_TRUE(std::isnan(Complex::Abs(Complex::NaN())));
}

// A zero exponent gives 1 even for the base zero. Zero to a negative power gives zero, in line
// with Reciprocal.
TEST(ComplexPow, SpecialCases) {
    EXPECT_EQ(Complex::Pow(Complex::Zero(), Complex::Zero()), Complex::One());
    EXPECT_EQ(Complex::Pow(Complex(5, 3), Complex::Zero()), Complex::One());
    EXPECT_EQ(Complex::Pow(Complex::Zero(), Complex(2)), Complex::Zero());
    EXPECT_EQ(Complex::Pow(Complex::Zero(), Complex(-1)), Complex::Zero());
    EXPECT_TRUE(Complex::Pow(Complex(2), Complex::NaN()).IsNaN());
}

TEST(ComplexPow, AgreesWithThePrincipalPower) {
    // The principal power can differ from the real root: -8 to the power 1/3 is about 1+1.732i,
    // not -2.
    const struct {
        Complex value, power;
    } cases[] = {{{0, 1}, {2}},       {{2}, {10}},       {{0, 1}, {0, 1}},
                 {{1, 1}, {0.5, -2}}, {{-8}, {1.0 / 3}}, {{3, -4}, {-1.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString() + " ^ " + c.power.ToString());
        const auto expected = std::pow(std::complex<double>(c.value.Real(), c.value.Imaginary()),
                                       std::complex<double>(c.power.Real(), c.power.Imaginary()));
        const Complex actual = Complex::Pow(c.value, c.power);
        // Relative for large results, absolute for small ones: 2^10 = 1024 allows about 1e-9, a
        // result below 1 allows 1e-12.
        const double tolerance = 1e-12 * std::max(1.0, std::abs(expected));
        EXPECT_NEAR(actual.Real(), expected.real(), tolerance);
        EXPECT_NEAR(actual.Imaginary(), expected.imag(), tolerance);
    }
}

TEST(ComplexFunctions, AgreeWithTheStandardPrincipalValues) {
    using Std = std::complex<double>;
    const struct {
        const char* name;
        Complex (*ours)(const Complex&);
        // Functions that std lacks are built from reciprocals, which also fixes the branch:
        // acot(z) is atan(1/z), and for a negative real part π/2 - atan(z) would differ from it by
        // π.
        std::function<Std(Std)> reference;
    } functions[] = {
        {"Sqrt", Complex::Sqrt, [](Std z) { return std::sqrt(z); }},
        {"Ln", Complex::Ln, [](Std z) { return std::log(z); }},
        {"Lg", Complex::Lg, [](Std z) { return std::log10(z); }},
        {"Sin", Complex::Sin, [](Std z) { return std::sin(z); }},
        {"Cos", Complex::Cos, [](Std z) { return std::cos(z); }},
        {"Tan", Complex::Tan, [](Std z) { return std::tan(z); }},
        {"Cot", Complex::Cot, [](Std z) { return 1.0 / std::tan(z); }},
        {"Sec", Complex::Sec, [](Std z) { return 1.0 / std::cos(z); }},
        {"Csc", Complex::Csc, [](Std z) { return 1.0 / std::sin(z); }},
        {"Sinh", Complex::Sinh, [](Std z) { return std::sinh(z); }},
        {"Cosh", Complex::Cosh, [](Std z) { return std::cosh(z); }},
        {"Tanh", Complex::Tanh, [](Std z) { return std::tanh(z); }},
        {"Coth", Complex::Coth, [](Std z) { return 1.0 / std::tanh(z); }},
        {"Sech", Complex::Sech, [](Std z) { return 1.0 / std::cosh(z); }},
        {"Csch", Complex::Csch, [](Std z) { return 1.0 / std::sinh(z); }},
        {"Asin", Complex::Asin, [](Std z) { return std::asin(z); }},
        {"Acos", Complex::Acos, [](Std z) { return std::acos(z); }},
        {"Atan", Complex::Atan, [](Std z) { return std::atan(z); }},
        {"Acot", Complex::Acot, [](Std z) { return std::atan(1.0 / z); }},
        {"Asec", Complex::Asec, [](Std z) { return std::acos(1.0 / z); }},
        {"Acsc", Complex::Acsc, [](Std z) { return std::asin(1.0 / z); }},
        {"Asinh", Complex::Asinh, [](Std z) { return std::asinh(z); }},
        {"Acosh", Complex::Acosh, [](Std z) { return std::acosh(z); }},
        {"Atanh", Complex::Atanh, [](Std z) { return std::atanh(z); }},
        {"Acoth", Complex::Acoth, [](Std z) { return std::atanh(1.0 / z); }},
        {"Asech", Complex::Asech, [](Std z) { return std::acosh(1.0 / z); }},
        {"Acsch", Complex::Acsch, [](Std z) { return std::asinh(1.0 / z); }},
    };
    // One point in each quadrant and none on an axis, where the branch cuts of these functions lie
    // and the sign of a zero part could choose the side.
    const Complex arguments[] = {{0.5, 0.3}, {-2, 1}, {3, -0.5}, {-0.25, -1.75}};
    for (const auto& f : functions) {
        for (const auto& z : arguments) {
            SCOPED_TRACE(std::string(f.name) + "(" + z.ToString() + ")");
            const Std expected = f.reference(Std(z.Real(), z.Imaginary()));
            const Complex actual = f.ours(z);
            const double tolerance = 1e-12 * std::max(1.0, std::abs(expected));
            EXPECT_NEAR(actual.Real(), expected.real(), tolerance);
            EXPECT_NEAR(actual.Imaginary(), expected.imag(), tolerance);
        }
    }
}

// Sine and cosine convert the argument, the inverse functions the result. A converted result still
// carries the unit Radian: Atan(1) in gradians is the number 50 with AngleUnit Radian.
TEST(ComplexFunctions, UnitsConvertTheArgumentOrTheResult) {
    const Complex sine = Complex::Sin(Complex(90), AngleUnits::Degree);
    EXPECT_NEAR(sine.Real(), 1, 1e-15);
    const Complex cosine = Complex::Cos(Complex(200), AngleUnits::Gradian);
    EXPECT_NEAR(cosine.Real(), -1, 1e-15);
    EXPECT_NEAR(Complex::Asin(Complex(1), AngleUnits::Degree).Real(), 90, 1e-12);
    EXPECT_NEAR(Complex::Atan(Complex(1), AngleUnits::Gradian).Real(), 50, 1e-12);
    EXPECT_EQ(Complex::Atan(Complex(1), AngleUnits::Gradian).AngleUnit(), AngleUnits::Radian);
}

// Ordering goes by magnitude, here 5 for a, 6 for b and 5 for c, while equality compares both
// parts. Ordering against NaN is false both ways.
TEST(ComplexComparison, EqualityAndMagnitudeOrdering) {
    const Complex nan = Complex::NaN();
    const Complex a(3, 4), b(0, 6), c(4, 3);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < a);
    EXPECT_FALSE(nan > a);
    EXPECT_FALSE(a <= nan);
    EXPECT_EQ(a.CompareTo(nan), -1);

    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a.IsSmallerEqual(b));
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);

    // Same magnitude, different values: neither smaller, greater nor equal.
    EXPECT_FALSE(a < c);
    EXPECT_FALSE(a > c);
    EXPECT_FALSE(a <= c);
    EXPECT_FALSE(a == c);
    // CompareTo gives -1 in both directions when the values are neither equal nor ordered, so -1
    // doesn't prove that the left side is smaller.
    EXPECT_EQ(a.CompareTo(c), -1);
    EXPECT_EQ(c.CompareTo(a), -1);

    EXPECT_TRUE(a <= Complex(3, 4));
    EXPECT_TRUE(a.IsGreaterEqual(Complex(3, 4)));
    EXPECT_EQ(a.CompareTo(Complex(3, 4)), 0);
}

// -0 and 0 are equal but differ in their bits, so the hash must treat them alike for the lookup of
// Zero to succeed. The duplicate 1+2i is dropped, which leaves three elements.
TEST(ComplexComparison, EqualValuesHashAlike) {
    std::unordered_set<Complex> set{Complex(1, 2), Complex(1, 2), Complex(2, 1), Complex(-0.0, 0.0)};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_TRUE(set.contains(Complex::Zero()));
    EXPECT_EQ(std::hash<Complex>{}(Complex(1, 2)), Complex(1, 2).GetHashCode());
}

TEST(ComplexArithmetic, SumsOfSequences) {
    const std::vector<Complex> values = {{1, 2}, {3, -1}, {0.5, 0}};
    const Complex sum = Extensions::Sum(values);
    EXPECT_EQ(sum, Complex(4.5, 1));
    // The squares are -3+4i, 8-6i and 0.25, so the sum is 5.25-2i. These numbers are exact in
    // binary, which allows an exact comparison.
    EXPECT_EQ(Extensions::Sum(values, [](const Complex& z) { return z * z; }), Complex(-3 + 8 + 0.25, 4 - 6));
    EXPECT_TRUE(Extensions::Sum(std::vector<Complex>{{1, 1}, Complex::NaN()}).IsNaN());
    EXPECT_EQ(Extensions::Sum(std::vector<Complex>{}), Complex::Zero());
}

// The value 1 has no imaginary part and still isn't in the real domain.
TEST(ComplexDomain, OnlyTheComplexDomain) {
    EXPECT_TRUE(Complex(1).IsInDomain(DomainSets::Complex));
    EXPECT_FALSE(Complex(1).IsInDomain(DomainSets::Real));
}

// An imaginary part of -1 keeps its digit: 1-1i, not 1-i.
TEST(ComplexText, FmtFormatterUsesTheDefaultText) { EXPECT_EQ(fmt::format("<{}>", Complex(1, -1)), "<1-1i>"); }

}  // namespace
}  // namespace Mervane::Numerics
