/*
 * Pins the exact text, numerator and denominator as well as value, that BigRational operators and
 * some of their static counterparts leave behind. A table row holds a callable and the text
 * expected from it, and one parameterized body runs the callable and compares its ToString with
 * that text. Two tables feed this body, one with finite operands and one built around infinities,
 * NaN and zero divisors. A separate test chains the compound assignments on a single variable,
 * where each step works on the unreduced parts that the step before it left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RationalTestSupport.h"

namespace {

using namespace RationalTest;

// Each case shows the representation the operation leaves (ToString), not just the value.
struct Operation {
    // Becomes part of the test's name, so it must be unique within its table and made of letters,
    // digits and underscores.
    const char* name;
    // Deferred so that the operation runs inside the test body, under its row's name, and not
    // while the table is being built.
    std::function<BigRational()> compute;
    const char* expected;
};

class BigRationalArithmetic : public ::testing::TestWithParam<Operation> {};

TEST_P(BigRationalArithmetic, GivesTheDocumentedRepresentation) {
    EXPECT_EQ(GetParam().compute().ToString(), GetParam().expected);
}

// Without the simplify flag the plain formulas show through: 1/2 + 2/4 is (1·4 + 2·2) / (2·4) = 8
// / 8, and 1/2 over 3/4 is (1·4) / (2·3) = 4 / 6. A remainder is (a·d rem b·c) / (b·d), so 7/2 % 1
// is (7 rem 2) / 2 = 1 / 2. The 0.5 has to enter as 5 / 10 for the product to read 5 / 20.
INSTANTIATE_TEST_SUITE_P(
    Finite, BigRationalArithmetic,
    ::testing::Values(Operation{"SumMultipliesDenominators", [] { return Q(1, 2) + Q(1, 3); }, "5 / 6"},
                      Operation{"SumIsNotReduced", [] { return Q(1, 2) + Q(2, 4); }, "8 / 8"},
                      Operation{"Difference", [] { return Q(1, 2) - Q(1, 3); }, "1 / 6"},
                      Operation{"Product", [] { return Q(2, 3) * Q(3, 4); }, "6 / 12"},
                      Operation{"Quotient", [] { return Q(1, 2) / Q(3, 4); }, "4 / 6"},
                      Operation{"NegativeDivisorSignInDenominator", [] { return Q(1) / Q(-2); }, "1 / -2"},
                      Operation{"RemainderTakesDividendSign", [] { return Q(-7) % Q(2); }, "-1 / 1"},
                      Operation{"RemainderOfFractions", [] { return Q(7, 2) % Q(1); }, "1 / 2"},
                      Operation{"RationalPlusInteger", [] { return Q(1, 2) + BigInteger(3); }, "7 / 2"},
                      Operation{"IntegerPlusRational", [] { return BigInteger(3) + Q(1, 2); }, "7 / 2"},
                      Operation{"RationalMinusInteger", [] { return Q(1, 2) - BigInteger(3); }, "-5 / 2"},
                      Operation{"IntegerMinusRational", [] { return BigInteger(3) - Q(1, 2); }, "5 / 2"},
                      Operation{"IntegerTimesRational", [] { return BigInteger(3) * Q(1, 2); }, "3 / 2"},
                      Operation{"RationalOverInteger", [] { return Q(1, 2) / BigInteger(3); }, "1 / 6"},
                      Operation{"IntegerOverRational", [] { return BigInteger(3) / Q(1, 2); }, "6 / 1"},
                      Operation{"BuiltInIntegerOperand", [] { return Q(1, 2) + 1; }, "3 / 2"},
                      Operation{"BuiltInFloatingOperand", [] { return Q(1, 2) * 0.5; }, "5 / 20"},
                      Operation{"UnaryMinus", [] { return -Q(3, -4); }, "-3 / -4"},
                      Operation{"Increment", [] { return BigRational::Increment(Q(1, 3)); }, "4 / 3"},
                      Operation{"Decrement", [] { return BigRational::Decrement(Q(1, 3)); }, "-2 / 3"},
                      Operation{"SimplifyingAdd", [] { return BigRational::Add(Q(1, 2), Q(2, 4), true); }, "1 / 1"},
                      Operation{"SimplifyingIntegerDivide",
                                [] { return BigRational::Divide(BigInteger(4), Q(2, 3), true); }, "6 / 1"},
                      Operation{"WholeNumeratorDenominator",
                                [] { return BigRational(BigInteger(2), BigInteger(1), BigInteger(3)); }, "7 / 3"}),
    [](const auto& param) { return std::string(param.param.name); });

// Zero times an infinity is 0 / 1, whereas NaN times zero stays NaN. Dividing by zero gives NaN
// for a nonzero dividend too, not an infinity. A finite value over an infinity is 0 / 1, and
// modulo an infinity it is unchanged.
INSTANTIATE_TEST_SUITE_P(
    SpecialOperands, BigRationalArithmetic,
    ::testing::Values(
        Operation{"ZeroPlusInfinity", [] { return Q(0) + PosInf(); }, "+∞"},
        Operation{"OppositeInfinitiesAdd", [] { return PosInf() + NegInf(); }, "NaN"},
        Operation{"InfinityPlusNaN", [] { return PosInf() + NaN(); }, "NaN"},
        Operation{"InfinityMinusItself", [] { return NegInf() - NegInf(); }, "NaN"},
        Operation{"InfinityMinusFinite", [] { return PosInf() - Q(5); }, "+∞"},
        Operation{"FiniteMinusInfinity", [] { return Q(5) - PosInf(); }, "-∞"},
        Operation{"FiniteMinusNegativeInfinity", [] { return Q(5) - NegInf(); }, "+∞"},
        Operation{"ZeroTimesNegativeInfinity", [] { return Q(0) * NegInf(); }, "0 / 1"},
        Operation{"NegativeTimesNegativeInfinity", [] { return Q(-2) * NegInf(); }, "+∞"},
        Operation{"InfinityTimesNegativeFraction", [] { return PosInf() * Q(1, -2); }, "-∞"},
        Operation{"NaNTimesZero", [] { return NaN() * Q(0); }, "NaN"},
        Operation{"FiveOverZero", [] { return Q(5) / Q(0); }, "NaN"},
        Operation{"ZeroOverZero", [] { return Q(0) / Q(0); }, "NaN"},
        Operation{"FiveOverInfinity", [] { return Q(5) / PosInf(); }, "0 / 1"},
        Operation{"InfinityOverMinusTwo", [] { return PosInf() / Q(-2); }, "-∞"},
        Operation{"InfinityOverInfinity", [] { return PosInf() / PosInf(); }, "NaN"},
        Operation{"FiveModInfinity", [] { return Q(5) % PosInf(); }, "5 / 1"},
        Operation{"InfinityModFive", [] { return PosInf() % Q(5); }, "NaN"},
        Operation{"FiveModZero", [] { return Q(5) % Q(0); }, "NaN"},
        Operation{"MinusNaN", [] { return -NaN(); }, "NaN"}, Operation{"MinusInfinity", [] { return -PosInf(); }, "-∞"},
        Operation{"IncrementKeepsInfinity", [] { return BigRational::Increment(NegInf()); }, "-∞"},
        Operation{"RationalOverIntegerZero", [] { return Q(1, 2) / BigInteger(0); }, "NaN"},
        Operation{"IntegerInfinityPlusRational", [] { return BigInteger::PositiveInfinity() + Q(1, 2); }, "+∞"},
        Operation{"IntegerNaNMinusRational", [] { return BigInteger::NaN() - Q(1, 2); }, "NaN"},
        Operation{"IntegerZeroTimesInfinity", [] { return BigInteger(0) * PosInf(); }, "0 / 1"},
        Operation{"IntegerInfinityTimesRational", [] { return BigInteger::PositiveInfinity() * Q(-1, 2); }, "-∞"},
        Operation{"IntegerOverInfinity", [] { return BigInteger(7) / NegInf(); }, "0 / 1"},
        Operation{"ZeroDenominatorOperand", [] { return Q(1, 0) + Q(1); }, "NaN"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BigRationalArithmetic, CompoundAssignmentAndIncrementOperators) {
    BigRational value = 1;
    // The parts run 3 / 2, 6 / 2, 4 / 2 and 4 / 4, so the value is 1 while the text is not 1 / 1.
    // Reordering these steps would change the texts expected below.
    value += Q(1, 2);
    value *= 2;
    value -= BigInteger(1);
    value /= Q(2);
    EXPECT_EQ(value, Q(1));
    EXPECT_EQ((value++).ToString(), "4 / 4");
    // Adding one adds the denominator to the numerator: (4 + 4) / 4.
    EXPECT_EQ(value.ToString(), "8 / 4");
    // 8/4 by 3/2 leaves (8·2 rem 4·3) / (4·2) = 4 / 8, which is why the check is by value and not
    // by text.
    value %= Q(3, 2);
    EXPECT_EQ(value, Q(1, 2));
}

}  // namespace
