/*
 * Tests a collection of static helpers: collapsing repeated characters, membership and duplicate
 * checks, padding, shifting multi-word integers, hashing, summing and taking doubles apart. The
 * helpers are called independently of each other, mostly through tables of input and expected
 * output. The edge cases are empty input, zero, negative counts and the smallest denormal double.
 */
#include "numerics/Extensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"

namespace {

using Mervane::Numerics::Extensions;

struct Collapse {
    const char* text;
    char32_t character;
    const char* expected;
};

class ExtensionsSimplifyChars : public ::testing::TestWithParam<Collapse> {};

// Covers both forms: one returns the result, the other changes the string behind the pointer and
// returns a reference to that same string.
TEST_P(ExtensionsSimplifyChars, CollapsesEveryRun) {
    EXPECT_EQ(Extensions::SimplifyChars(GetParam().text, GetParam().character), GetParam().expected);
    std::string inPlace = GetParam().text;
    EXPECT_EQ(&Extensions::SimplifyChars(&inPlace, GetParam().character), &inPlace);
    EXPECT_EQ(inPlace, GetParam().expected);
}

// The degree sign takes two bytes in UTF-8, so the last case works only if runs are compared by
// whole characters and not by bytes.
INSTANTIATE_TEST_SUITE_P(Cases, ExtensionsSimplifyChars,
                         ::testing::Values(Collapse{"a   b", U' ', "a b"}, Collapse{"  a  b  ", U' ', " a b "},
                                           Collapse{"xxxxx", U'x', "x"}, Collapse{"", U'x', ""},
                                           Collapse{"a--b-c", U'-', "a-b-c"}, Collapse{"aab", U' ', "aab"},
                                           Collapse{"1°°°°2", U'°', "1°2"}));

TEST(Extensions, SimplifyCharsOfNullRaises) {
    EXPECT_THROW(Extensions::SimplifyChars(nullptr, U' '), Base::ArgumentNullException);
}

TEST(Extensions, SequenceMembership) {
    const std::string allowed = "0123456789";
    EXPECT_TRUE(Extensions::ContainsOnly(std::string("2024"), allowed));
    EXPECT_FALSE(Extensions::ContainsOnly(std::string("20a4"), allowed));
    // An empty sequence passes, since it has no element outside the allowed ones.
    EXPECT_TRUE(Extensions::ContainsOnly(std::string(), allowed));
    EXPECT_TRUE(Extensions::ContainsNothing(std::vector<int>{1, 2}, std::vector<int>{3, 4}));
    EXPECT_FALSE(Extensions::ContainsNothing(std::vector<int>{1, 4}, std::vector<int>{3, 4}));
    EXPECT_TRUE(Extensions::ContainsDublicates(std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(Extensions::ContainsDublicates(std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Extensions::ContainsDublicates(std::vector<int>{}));
}

// The size is a minimum: 2 leaves the three items alone, while 5 appends two zeros.
TEST(Extensions, ExtendKeepsALongerArrayAndPadsAShorterOne) {
    const std::vector<int> data{1, 2, 3};
    EXPECT_EQ(Extensions::Extend(data, 2), data);
    EXPECT_EQ(Extensions::Extend(data, 5), (std::vector<int>{1, 2, 3, 0, 0}));
}

// The words are stored least significant first, so {0, 1} stands for 2^32.
struct Shift {
    std::vector<std::uint32_t> data;
    int shift;
    std::vector<std::uint32_t> expected;
};

class ExtensionsShiftLeft : public ::testing::TestWithParam<Shift> {};

// A shift splits into whole words and remaining bits: 67 = 2 * 32 + 3 puts two zero words before 3
// << 3 = 24. Bits pushed out of a word move into the next: {0xFFFFFFFF, 1} by 4 carries 0xF,
// giving 0x10 + 0xF = 0x1F. High zero words add no length, so {5, 0} by 32 stays at two words, and
// zero or empty input comes back unchanged.
TEST_P(ExtensionsShiftLeft, ShiftsLimbsAndGrowsOnlyForCarriedBits) {
    EXPECT_EQ(Extensions::ShiftLeft(GetParam().data, GetParam().shift), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtensionsShiftLeft,
    ::testing::Values(Shift{{0x80000000u}, 1, {0u, 1u}}, Shift{{1u}, 0, {1u}}, Shift{{1u}, 31, {0x80000000u}},
                      Shift{{1u}, 32, {0u, 1u}}, Shift{{0xFFFFFFFFu, 1u}, 4, {0xFFFFFFF0u, 0x1Fu}},
                      Shift{{3u}, 67, {0u, 0u, 24u}}, Shift{{5u, 0u}, 32, {0u, 5u}}, Shift{{0u, 0u}, 40, {0u, 0u}},
                      Shift{{}, 5, {}}, Shift{{0x12345678u, 0x9ABCDEF0u}, 36, {0u, 0x23456780u, 0xABCDEF01u, 0x9u}}));

TEST(Extensions, ShiftLeftByANegativeCountRaises) {
    try {
        Extensions::ShiftLeft({1u}, -1);
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "shiftVal");
    }
}

// Equal items cancel under XOR: in {5, 9, 5} both fives vanish and the hash of 9 remains. The
// order of the items therefore has no effect.
TEST(Extensions, ItemsHashCodeCombinesByXor) {
    EXPECT_EQ(Extensions::GetItemsHashCode(std::vector<int>{}), 0u);
    EXPECT_EQ(Extensions::GetItemsHashCode(std::vector<int>{42}), std::hash<int>{}(42));
    EXPECT_EQ(Extensions::GetItemsHashCode(std::vector<int>{5, 9, 5}), std::hash<int>{}(9));
}

TEST(Extensions, SumStartsFromZero) {
    EXPECT_EQ(Extensions::Sum(std::vector<double>{}), 0.0);
    EXPECT_EQ(Extensions::Sum(std::vector<double>{1.5, 2.5}), 4.0);
    EXPECT_EQ(Extensions::Sum(std::vector<int>{1, 2, 3}, [](int x) { return x * x; }), 14);
}

TEST(Extensions, BitReinterpretationRoundTrips) {
    EXPECT_EQ(Extensions::ToInt64(1.0), 0x3FF0000000000000);
    EXPECT_EQ(Extensions::ToDouble(0x3FF0000000000000), 1.0);
    // Negative zero has just the sign bit set, which read as a signed integer is the smallest
    // value.
    EXPECT_EQ(Extensions::ToInt64(-0.0), std::numeric_limits<std::int64_t>::min());
}

// The parts satisfy value = mantissa * 2^exponent, for example 6 = 3 * 2^1 and -0.75 = -3 * 2^-2.
struct Segments {
    double value;
    std::int64_t mantissa;
    int exponent;
};

class ExtensionsGetSegments : public ::testing::TestWithParam<Segments> {};

TEST_P(ExtensionsGetSegments, GivesAnOddSignedMantissa) {
    // Starting at 99, a value that none of the cases expects, reveals an output that was never
    // written.
    std::int64_t mantissa = 99;
    int exponent = 99;
    Extensions::GetSegments(GetParam().value, mantissa, exponent);
    EXPECT_EQ(mantissa, GetParam().mantissa);
    EXPECT_EQ(exponent, GetParam().exponent);
}

// Zero has no odd mantissa; it gives 0 with exponent -1074, the same exponent as the smallest
// denormal.
INSTANTIATE_TEST_SUITE_P(Cases, ExtensionsGetSegments,
                         ::testing::Values(Segments{6.0, 3, 1}, Segments{-0.75, -3, -2}, Segments{1.0, 1, 0},
                                           Segments{0.0, 0, -1074},
                                           Segments{std::numeric_limits<double>::denorm_min(), 1, -1074},
                                           Segments{0.1, 3602879701896397, -55}));

}  // namespace
