/*
 * Checks how BigRational values order, through the operators, CompareTo, two named methods and
 * <=>. Each table row spells out every relation for one pair, because <=, == and CompareTo cannot
 * be derived from < and > once NaN or an infinity takes part. Separate tests cover <=>, which
 * unlike == treats an infinity as equivalent to itself, then sorting and built-in operands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <string>
#include <vector>

#include "RationalTestSupport.h"

namespace {

using namespace RationalTest;

struct Comparison {
    const char* name;
    BigRational x;
    BigRational y;
    bool less, greater, lessEqual, greaterEqual, equal;
    // Compared as an exact number, so a result of the right sign but another magnitude fails.
    int compareTo;
};

class BigRationalComparison : public ::testing::TestWithParam<Comparison> {};

TEST_P(BigRationalComparison, FollowsTheDocumentedRules) {
    const Comparison& c = GetParam();
    EXPECT_EQ(c.x < c.y, c.less);
    EXPECT_EQ(c.x > c.y, c.greater);
    EXPECT_EQ(c.x <= c.y, c.lessEqual);
    EXPECT_EQ(c.x >= c.y, c.greaterEqual);
    EXPECT_EQ(c.x == c.y, c.equal);
    EXPECT_EQ(c.x != c.y, !c.equal);
    EXPECT_EQ(c.x.CompareTo(c.y), c.compareTo);
    EXPECT_EQ(c.x.IsSmaller(c.y), c.less);
    EXPECT_EQ(c.x.IsGreaterEqual(c.y), c.greaterEqual);
}

// For 1/-2 against 0 the cross products are 1·1 and 0·(-2), so 1 > 0 has to be turned round for
// the negative denominator. In every row >= is the opposite of <, which makes it true for NaN and
// for equal infinities, where <= and == are false.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRationalComparison,
    ::testing::Values(
        //         name                      x          y         <      >      <=     >=     ==    CompareTo
        Comparison{"EqualValues", Q(1, 2), Q(2, 4), false, false, true, true, true, 0},
        Comparison{"SignInEitherPart", Q(1, -2), Q(-1, 2), false, false, true, true, true, 0},
        Comparison{"NegativeDenominatorBelowZero", Q(1, -2), Q(0), true, false, true, false, false, -1},
        Comparison{"BothPartsNegative", Q(-1, -2), Q(1, 3), false, true, false, true, false, 1},
        Comparison{"SameNegativeDenominator", Q(-1, -2), Q(1, -2), false, true, false, true, false, 1},
        Comparison{"CrossProducts", Q(2, 3), Q(3, 4), true, false, true, false, false, -1},
        Comparison{"NegativeInfinityBelowFinite", NegInf(), Q(5), true, false, true, false, false, -1},
        Comparison{"FiniteBelowPositiveInfinity", Q(5), PosInf(), true, false, true, false, false, -1},
        Comparison{"InfinityAgainstItself", PosInf(), PosInf(), false, false, false, true, false, 1},
        Comparison{"NegativeInfinityAgainstItself", NegInf(), NegInf(), false, false, false, true, false, 1},
        Comparison{"NaNAgainstNaN", NaN(), NaN(), false, false, false, true, false, 0},
        Comparison{"NaNAgainstFinite", NaN(), Q(5), false, false, false, true, false, -1},
        Comparison{"FiniteAgainstNaN", Q(5), NaN(), false, false, false, true, false, 1},
        Comparison{"ZeroDenominatorCrossProducts", BigRational(), Q(0), false, false, true, true, false, -1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BigRationalOrdering, ThreeWayComparisonOrdersValuesAndLeavesNaNUnordered) {
    EXPECT_EQ(Q(1, -2) <=> Q(1, 3), std::partial_ordering::less);
    EXPECT_EQ(PosInf() <=> PosInf(), std::partial_ordering::equivalent);
    EXPECT_EQ(NegInf() <=> Q(-1000), std::partial_ordering::less);
    EXPECT_EQ(NaN() <=> Q(1), std::partial_ordering::unordered);

    // NaN must stay out of this list: < is false both ways between NaN and a finite value, which
    // breaks the strict weak ordering std::sort requires.
    std::vector<BigRational> values{Q(3, 4), PosInf(), Q(-1, 2), NegInf(), Q(1, -3)};
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a < b; });
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(value.ToString());
    EXPECT_EQ(texts, (std::vector<std::string>{"-∞", "-1 / 2", "1 / -3", "3 / 4", "+∞"}));
}

TEST(BigRationalOrdering, BuiltInOperandsCompareByValue) {
    EXPECT_TRUE(Q(1, -2) < 0);
    EXPECT_TRUE(Q(5, 2) > 2);
    // 2.5 is exact in binary, so no rounding enters the equality.
    EXPECT_TRUE(Q(10, 4) == 2.5);
}

}  // namespace
