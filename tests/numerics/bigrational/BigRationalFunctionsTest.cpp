/*
 * Exercises what BigRational offers beyond its operators: reduction, powers, series, conversion to
 * integers, predicates, domains, hashing and construction. Most cases are table rows with a
 * callable and the text its result must print, so a misplaced sign or a missed reduction shows up
 * even when the value is right. Further tables run the four operations with reduction switched on,
 * compare two ways of converting to an integer, and classify values. Plain tests handle what a
 * printed result cannot express, such as exceptions, hash codes and domain membership.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

#include "RationalTestSupport.h"
#include "base/Exceptions.h"
#include "numerics/DomainSet.h"
#include "numerics/IMathComparison.h"
#include "numerics/IMathEqualComparison.h"
#include "numerics/INumber.h"

namespace {

using namespace RationalTest;
using Mervane::Numerics::DomainSet;
using Mervane::Numerics::DomainSets;

// Checked at compile time: if BigRational stops meeting one of these concepts, this test no longer
// builds.
static_assert(Mervane::Numerics::NumberValue<BigRational>);
static_assert(Mervane::Numerics::IMathComparison<BigRational>);
static_assert(Mervane::Numerics::IMathEqualComparison<BigRational>);

struct Function {
    // Used as the test name's suffix, so two rows of one table cannot share it.
    const char* name;
    std::function<BigRational()> compute;
    const char* expected;
};

class BigRationalFunctions : public ::testing::TestWithParam<Function> {};

TEST_P(BigRationalFunctions, GivesTheDocumentedRepresentation) {
    EXPECT_EQ(GetParam().compute().ToString(), GetParam().expected);
}

// Signs stay in the part where they arise: Reciprocal of -4/6 swaps to 6 / -4 and reduces to 3 /
// -2, and Abs of 1/-2 negates the numerator, giving -1 / -2. Digits are cut, not rounded: 2/3 to
// three places is 2000 / 3 = 666 over 1000, and pi to ten places ends in 35 although 89 follows.
// Three sine terms at 1/2 are 1/2 - 1/48 + 1/3840 = 1841 / 3840. An exponent of zero gives 1 / 1
// even for NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRationalFunctions,
    ::testing::Values(
        Function{"SimplifyKeepsSignInNumerator", [] { return BigRational::Simplify(Q(-6, 4)); }, "-3 / 2"},
        Function{"SimplifyZero", [] { return BigRational::Simplify(Q(0, 7)); }, "0 / 1"},
        Function{"SimplifyKeepsSignInDenominator", [] { return BigRational::Simplify(Q(3, -6)); }, "1 / -2"},
        // A setter makes a value in lowest terms unreduced again.
        Function{"SimplifyAfterSetNumerator",
                 [] {
                     // The parts go from 1 / 2 to 6 / 2, so Simplify must do real work again and
                     // not rely on the earlier reduction.
                     BigRational v = BigRational::Simplify(Q(1, 2));
                     v.SetNumerator(BigInteger(6));
                     v.Simplify();
                     return v;
                 },
                 "3 / 1"},
        Function{"SimplifyAfterSetDenominator",
                 [] {
                     // Here 2 / 3 becomes 2 / 4, and the static form of Simplify has to notice it
                     // as well.
                     BigRational v = BigRational::Simplify(Q(2, 3));
                     v.SetDenominator(BigInteger(4));
                     return BigRational::Simplify(v);
                 },
                 "1 / 2"},
        Function{"SimplifyingAddAfterSetDenominator",
                 [] {
                     // 2/4 + 1/1 is 6 / 4. The operands' denominators 4 and 1 share no factor, so
                     // a sum that took v for reduced would stop at 6 / 4.
                     BigRational v = BigRational::Simplify(Q(2, 3));
                     v.SetDenominator(BigInteger(4));
                     return BigRational::Add(v, BigRational(BigInteger(1)), true);
                 },
                 "3 / 2"},
        Function{"SimplifyingMultiplyAfterSetNumerator",
                 [] {
                     // The parts are 2 / 2 here, and times 3 / 1 they give 6 / 2. Cancelling only
                     // across the operands finds nothing, since 2 and 1 as well as 3 and 2 are
                     // coprime.
                     BigRational v = BigRational::Simplify(Q(1, 2));
                     v.SetNumerator(BigInteger(2));
                     return BigRational::Multiply(v, BigRational(BigInteger(3)), true);
                 },
                 "3 / 1"},
        Function{"SimplifyInfinityWithDenominator",
                 [] { return BigRational::Simplify(BigRational(BigInteger::PositiveInfinity(), BigInteger(5))); },
                 "+∞"},
        Function{"PowNegativeExponent", [] { return BigRational::Pow(Q(2, 3), BigInteger(-2), false); }, "9 / 4"},
        Function{"PowOfNaNToZero", [] { return BigRational::Pow(NaN(), BigInteger(0), false); }, "1 / 1"},
        Function{"PowOdd", [] { return BigRational::Pow(Q(-2, 3), BigInteger(5), false); }, "-32 / 243"},
        Function{"PowUnreducedBase", [] { return BigRational::Pow(Q(2, 4), BigInteger(2), false); }, "4 / 16"},
        Function{"PowSimplified", [] { return BigRational::Pow(Q(2, 4), BigInteger(3), true); }, "1 / 8"},
        Function{"PowOfInfinity", [] { return BigRational::Pow(NegInf(), BigInteger(3), false); }, "-∞"},
        Function{"PowSpecialExponent", [] { return BigRational::Pow(Q(2), BigInteger::PositiveInfinity(), false); },
                 "NaN"},
        Function{"AbsOfNegativeInfinity", [] { return BigRational::Abs(NegInf(), false); }, "+∞"},
        Function{"AbsOfNaN", [] { return BigRational::Abs(NaN(), false); }, "NaN"},
        Function{"AbsNegatesNumeratorOnly", [] { return BigRational::Abs(Q(1, -2), false); }, "-1 / -2"},
        Function{"AbsSimplifiesFirst", [] { return BigRational::Abs(Q(-6, 4), true); }, "3 / 2"},
        Function{"SgnOfNegativeInfinity", [] { return BigRational::Sgn(NegInf()); }, "-1 / 1"},
        Function{"SgnOfPositiveFraction", [] { return BigRational::Sgn(Q(-1, -3)); }, "1 / 1"},
        Function{"SgnOfZero", [] { return BigRational::Sgn(Q(0, 5)); }, "0 / 1"},
        Function{"SgnOfNaN", [] { return BigRational::Sgn(NaN()); }, "NaN"},
        Function{"ReciprocalOfZero", [] { return BigRational::Reciprocal(Q(0), false); }, "NaN"},
        Function{"ReciprocalSwapsParts", [] { return BigRational::Reciprocal(Q(-4, 6), true); }, "3 / -2"},
        Function{"Truncate", [] { return BigRational::Truncate(Q(2, 3), 3, false); }, "666 / 1000"},
        Function{"TruncateNegative", [] { return BigRational::Truncate(Q(-2, 3), 2, true); }, "-33 / 50"},
        Function{"PiWithoutDigits", [] { return BigRational::CalculatePi(0, false); }, "3 / 1"},
        Function{"PiFiveDigits", [] { return BigRational::CalculatePi(5, false); }, "314159 / 100000"},
        Function{"PiTenDigits", [] { return BigRational::CalculatePi(10, false); }, "31415926535 / 10000000000"},
        Function{"PiSimplified", [] { return BigRational::CalculatePi(2, true); }, "157 / 50"},
        Function{"SinWithoutTerms", [] { return BigRational::TaylorSin(Q(1, 2), 0, false); }, "0 / 1"},
        Function{"SinThreeTermsSimplified", [] { return BigRational::TaylorSin(Q(1, 2), 3, true); }, "1841 / 3840"},
        Function{"NegateInPlace",
                 [] {
                     // Negation touches the numerator, giving -4 / -6, and reduction then divides
                     // by a positive 2, so both signs survive.
                     BigRational v = Q(4, -6);
                     v.Negate(true);
                     return v;
                 },
                 "-2 / -3"},
        Function{"StaticNegate", [] { return BigRational::Negate(Q(4, 6), true); }, "-2 / 3"},
        Function{"ModSimplified", [] { return BigRational::Mod(Q(7, 2), Q(1), true); }, "1 / 2"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BigRationalFunctions, SimplifyOfAZeroDenominatorStaysNaN) {
    // A nonzero numerator over zero is NaN as well, and reducing it must not turn it into a number
    // or an infinity.
    BigRational value = Q(6, 0);
    value.Simplify();
    EXPECT_TRUE(value.IsNan());
    BigRational nan = NaN();
    nan.Simplify();
    EXPECT_TRUE(nan.IsNan());
    EXPECT_EQ(nan.ToString(), "NaN");
}

struct ReducedCase {
    const char* name;
    // y must not be zero, since every row expects a finite quotient.
    BigRational x, y;
    const char* sum;
    const char* difference;
    const char* product;
    const char* quotient;
};

class BigRationalReducedOperations : public ::testing::TestWithParam<ReducedCase> {};

// Signs stay where reducing the operator's result leaves them, also for operands already reduced.
TEST_P(BigRationalReducedOperations, KeepTheSignsOfTheUnreducedResult) {
    const ReducedCase& c = GetParam();
    // Apart from 0/5 the table's operands already have coprime parts, so the second pass mostly
    // repeats the same numbers, this time on values that come out of Simplify. Both passes must
    // print the same texts.
    for (bool reduceFirst : {false, true}) {
        const BigRational x = reduceFirst ? BigRational::Simplify(c.x) : c.x;
        const BigRational y = reduceFirst ? BigRational::Simplify(c.y) : c.y;
        EXPECT_EQ(BigRational::Add(x, y, true).ToString(), c.sum);
        EXPECT_EQ(BigRational::Subtract(x, y, true).ToString(), c.difference);
        EXPECT_EQ(BigRational::Multiply(x, y, true).ToString(), c.product);
        EXPECT_EQ(BigRational::Divide(x, y, true).ToString(), c.quotient);
    }
}

// Each expectation is the operator's formula divided by a positive common factor. For 1/-6 and
// -1/-10 the sum is (1·(-10) + (-1)·(-6)) / 60 = -4 / 60, hence -1 / 15, and the quotient is -10 /
// 6, hence -5 / 3. A zero result takes the denominator 1 whatever stood there: 0/5 times 2/-3 is 0
// / -15 and prints 0 / 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRationalReducedOperations,
    ::testing::Values(ReducedCase{"PositiveParts", Q(1, 6), Q(1, 10), "4 / 15", "1 / 15", "1 / 60", "5 / 3"},
                      ReducedCase{"SignInOneDenominator", Q(1, -2), Q(1, 3), "1 / -6", "5 / -6", "1 / -6", "3 / -2"},
                      ReducedCase{"SignsInBothDenominators", Q(1, -6), Q(-1, -10), "-1 / 15", "-4 / 15", "-1 / 60",
                                  "-5 / 3"},
                      ReducedCase{"CancellingSum", Q(1, 4), Q(-1, 4), "0 / 1", "1 / 2", "-1 / 16", "1 / -1"},
                      ReducedCase{"ZeroOperand", Q(0, 5), Q(2, -3), "2 / -3", "-2 / -3", "0 / 1", "0 / 1"}),
    [](const auto& param) { return std::string(param.param.name); });

// A power whose numerator or denominator is known to exceed the limit raises before any work.
TEST(BigRationalFunctions, PowBeyondTheSizeLimitRaisesAtOnce) {
    // 10^23 is beyond 64 bits, so the exponent cannot be narrowed before the limit is checked. It
    // is even, which makes huge + 1 below an odd exponent that keeps the sign of -1.
    const BigInteger huge = BigInteger::Pow(BigInteger(10), BigInteger(23));
    EXPECT_THROW(BigRational::Pow(Q(3, 7), huge, false), std::length_error);
    EXPECT_THROW(BigRational::Pow(Q(3, 7), -huge, true), std::length_error);
    // The numerator stays 1, so the denominator alone must trigger the limit.
    EXPECT_THROW(BigRational::Pow(Q(1, 2), BigInteger(BigInteger::MaxResultBits + 1), false), std::length_error);
    // Reducing the base to 1/2 does not help: 2^MaxResultBits still needs MaxResultBits + 1 bits.
    EXPECT_THROW(BigRational::Pow(Q(2, 4), BigInteger(BigInteger::MaxResultBits), true), std::length_error);
    // Numerators and denominators of magnitude one never grow.
    EXPECT_EQ(BigRational::Pow(Q(-1, 1), huge + BigInteger(1), false).ToString(), "-1 / 1");
    EXPECT_EQ(BigRational::Pow(Q(0, 1), huge, false).ToString(), "0 / 1");
    // NaN passes through as a result and does not count as exceeding the limit.
    EXPECT_EQ(BigRational::Pow(NaN(), huge, false).ToString(), "NaN");
}

TEST(BigRationalFunctions, PowOfZeroToANegativeExponentRaises) {
    try {
        // The zero base is written 0/3, so it has to be recognised whatever its denominator. A try
        // block is used because the message and the parameter name are checked too.
        BigRational::Pow(Q(0, 3), BigInteger(-1), false);
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const Base::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "cannot raise zero to a negative power");
        EXPECT_EQ(error.ParamName(), "baseValue");
    }
}

TEST(BigRationalFunctions, PiMatchesKnownDigits) {
    // The next digit of pi is a 5, so rounding at the fiftieth place would end in 11 and not 10;
    // both the calculation and the text must truncate.
    EXPECT_EQ(BigRational::CalculatePi(50, false).ToDecimalString(50, Base::Culture::Invariant()),
              "3.14159265358979323846264338327950288419716939937510");
}

struct IntegerCase {
    BigRational value;
    const char* rounded;    // explicit conversion: half up, then toward zero
    const char* truncated;  // ToBigInt
};

class BigRationalToInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(BigRationalToInteger, ConvertsAsDocumented) {
    EXPECT_EQ(static_cast<BigInteger>(GetParam().value).ToString(), GetParam().rounded);
    EXPECT_EQ(BigRational::ToBigInt(GetParam().value).ToString(), GetParam().truncated);
}

// The explicit conversion adds one half and then drops the fraction: 2.5 becomes 3.0 and gives 3,
// -2.5 becomes -2.0 and gives -2, and -2.7 becomes -2.2 and also gives -2, not -3. ToBigInt only
// drops the fraction, so the two differ in the first row alone. Infinities and NaN carry over to
// their BigInteger counterparts.
INSTANTIATE_TEST_SUITE_P(Cases, BigRationalToInteger,
                         ::testing::Values(IntegerCase{Q(25, 10), "3", "2"}, IntegerCase{Q(24, 10), "2", "2"},
                                           IntegerCase{Q(-25, 10), "-2", "-2"}, IntegerCase{Q(-27, 10), "-2", "-2"},
                                           IntegerCase{Q(7, -2), "-3", "-3"}, IntegerCase{PosInf(), "+∞", "+∞"},
                                           IntegerCase{NaN(), "NaN", "NaN"}));

struct Predicates {
    const char* name;
    BigRational value;
    bool isNan, isZero, isNegative, isPositive;
};

class BigRationalPredicates : public ::testing::TestWithParam<Predicates> {};

TEST_P(BigRationalPredicates, ClassifyTheValue) {
    const Predicates& p = GetParam();
    EXPECT_EQ(p.value.IsNan(), p.isNan);
    EXPECT_EQ(p.value.IsZero(), p.isZero);
    EXPECT_EQ(p.value.IsNegative(), p.isNegative);
    EXPECT_EQ(p.value.IsPositive(), p.isPositive);
}

// Exactly one predicate holds in each row. A default-constructed value counts as NaN, not as zero,
// and the sign is that of the quotient, so -1/-2 is positive.
INSTANTIATE_TEST_SUITE_P(Cases, BigRationalPredicates,
                         ::testing::Values(Predicates{"DefaultInitialised", BigRational(), true, false, false, false},
                                           Predicates{"ZeroOverSeven", Q(0, 7), false, true, false, false},
                                           Predicates{"SignInDenominator", Q(1, -2), false, false, true, false},
                                           Predicates{"BothNegative", Q(-1, -2), false, false, false, true},
                                           Predicates{"NegativeInfinity", NegInf(), false, false, true, false},
                                           Predicates{"PositiveInfinity", PosInf(), false, false, false, true},
                                           Predicates{"NaN", NaN(), true, false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BigRationalDomain, LiesInTheRationalAndLargerDomains) {
    EXPECT_TRUE(Q(1, 2).IsInDomain(DomainSets::Rational));
    EXPECT_TRUE(Q(1, 2).IsInDomain(DomainSets::Complex));
    // 4/2 equals 2 and still is not in the integer domain; membership does not follow from the
    // value being whole.
    EXPECT_FALSE(Q(4, 2).IsInDomain(DomainSets::Integer));
    EXPECT_TRUE(DomainSet(DomainSets::Real).IsInSet(Q(1, 3)));
    EXPECT_FALSE(DomainSet(DomainSets::Natural).IsInSet(Q(1, 3)));
}

TEST(BigRationalHash, CombinesThePartsAndShowsTheRepresentation) {
    // The code is built from the parts as they stand, while == takes 1/2 and 2/4 as equal. Keys of
    // a hashed container should therefore share one representation, for instance by being
    // simplified first.
    EXPECT_EQ(Q(1, 2).GetHashCode(), BigInteger(1).GetHashCode() ^ BigInteger(2).GetHashCode());
    EXPECT_EQ(std::hash<BigRational>{}(Q(3, 4)), std::hash<BigRational>{}(Q(3, 4)));
    std::unordered_set<BigRational> set{Q(1, 2), Q(1, 2), Q(5, 7)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(BigRationalConstruction, FromIntegersOfEveryWidth) {
    // Copy initialisation also requires these conversions to be implicit. 4000000000 exceeds the
    // largest 32-bit int, 2147483647, so passing it through int would change it, and the long long
    // value needs nearly all of its 63 value bits.
    const BigRational fromInt = -5;
    const BigRational fromUnsigned = 4000000000u;
    const BigRational fromLongLong = 9000000000000000000LL;
    EXPECT_EQ(fromInt.ToString(), "-5 / 1");
    EXPECT_EQ(fromUnsigned.ToString(), "4000000000 / 1");
    EXPECT_EQ(fromLongLong.ToString(), "9000000000000000000 / 1");
    EXPECT_EQ(BigRational(BigInteger(3)).ToString(), "3 / 1");
}

}  // namespace
