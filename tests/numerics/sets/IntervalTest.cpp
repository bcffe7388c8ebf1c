/*
 * Tests intervals over big integers, rationals and complex numbers: membership, emptiness,
 * intersection, equality, hash and text. Most cases are built with Between and run through tables
 * of expected results. An interval consists of two ends, a kind saying which ends belong to it,
 * and a domain that defaults to the reals; the tests vary these separately.
 */
#include "numerics/Interval.h"

#include <string>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"
#include "numerics/Complex.h"
#include "numerics/INumber.h"
#include "numerics/ISet.h"

namespace Mervane::Numerics {
namespace {

using IntegerInterval = Interval<BigInteger>;

// Fails at compile time if the interval stops meeting either concept, before any test runs.
static_assert(ISet<IntegerInterval, BigInteger> && NumberValue<IntegerInterval>);

IntegerInterval Between(int minimum, int maximum, Types type) {
    return {BigInteger(minimum), BigInteger(maximum), type};
}

TEST(IntervalMembership, EndsBelongByKind) {
    const struct {
        Types type;
        bool hasMinimum, hasMaximum;
    } cases[] = {
        {Types::Closed, true, true},
        {Types::Opened, false, false},
        {Types::LeftOpened, false, true},
        {Types::RightOpened, true, false},
    };
    // Only the ends 1 and 5 depend on the kind; 3 is inside and 0 and 6 are outside for all four.
    for (const auto& c : cases) {
        const auto interval = Between(1, 5, c.type);
        SCOPED_TRACE(interval.ToString());
        EXPECT_EQ(interval.IsInSet(BigInteger(1)), c.hasMinimum);
        EXPECT_EQ(interval.IsInSet(BigInteger(5)), c.hasMaximum);
        EXPECT_TRUE(interval.IsInSet(BigInteger(3)));
        EXPECT_FALSE(interval.IsInSet(BigInteger(0)));
        EXPECT_FALSE(interval.IsInSet(BigInteger(6)));
    }
    // Leaving out the kind gives an open interval, so neither end belongs to it.
    EXPECT_EQ(IntegerInterval(BigInteger(1), BigInteger(5)).IntervalType(), Types::Opened);
}

TEST(IntervalMembership, ElementsMustLieInTheDomain) {
    // The domain is still the default, so 5 is refused although it lies between 0 and 10.
    const Interval<Complex> complexes(Complex(0), Complex(10), Types::Closed);
    EXPECT_FALSE(complexes.IsInSet(Complex(5))) << "a complex number is not in the real domain";
    Interval<Complex> inComplexDomain = complexes;
    inComplexDomain.SetDomainSet(DomainSets::Complex);
    // The results fit a comparison by magnitude: |3+4i| = 5 lies within 10, whereas |8+8i| is
    // about 11.3 and does not, though both of its parts are below 10.
    EXPECT_TRUE(inComplexDomain.IsInSet(Complex(3, 4)));
    EXPECT_FALSE(inComplexDomain.IsInSet(Complex(8, 8)));
}

// With equal ends, [3|3] still holds the 3, but a single open end removes it. Reversed ends such
// as 4 and 3 are accepted and count as empty rather than raising an error.
TEST(IntervalEmptiness, EqualEndsOnlyWhenClosed) {
    EXPECT_FALSE(Between(3, 3, Types::Closed).IsEmpty());
    EXPECT_TRUE(Between(3, 3, Types::Opened).IsEmpty());
    EXPECT_TRUE(Between(3, 3, Types::LeftOpened).IsEmpty());
    EXPECT_TRUE(Between(3, 3, Types::RightOpened).IsEmpty());
    EXPECT_TRUE(Between(4, 3, Types::Closed).IsEmpty());
    EXPECT_FALSE(Between(1, 5, Types::Opened).IsEmpty());
    EXPECT_TRUE(IntegerInterval::Empty().IsEmpty());
}

// The result takes the larger minimum and the smaller maximum, each with its own openness; where
// both ends coincide, open wins. For example [1|5] and ]3|8[ give ]3|5]. Both call orders are
// checked because the operation must be symmetric.
TEST(IntervalIntersection, OverlapKeepsTheEndsOfBoth) {
    const struct {
        IntegerInterval a, b, overlap;
    } cases[] = {
        {Between(1, 5, Types::Closed), Between(3, 8, Types::Opened), Between(3, 5, Types::LeftOpened)},
        {Between(1, 5, Types::Closed), Between(1, 5, Types::Opened), Between(1, 5, Types::Opened)},
        {Between(1, 5, Types::RightOpened), Between(1, 5, Types::Closed), Between(1, 5, Types::RightOpened)},
        {Between(0, 10, Types::Opened), Between(2, 3, Types::Closed), Between(2, 3, Types::Closed)},
        {Between(1, 3, Types::Closed), Between(3, 6, Types::Closed), Between(3, 3, Types::Closed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " ∩ " + c.b.ToString());
        EXPECT_EQ(c.a.Intersect(c.b), c.overlap);
        EXPECT_EQ(c.b.Intersect(c.a), c.overlap);
    }
}

TEST(IntervalIntersection, DisjointEmptyAndNaNIntervals) {
    // The raw intersection of [1|3[ and [3|6] keeps the ends it computed, [3|3[, which is empty
    // but not equal to Empty(). Intersect turns such a result into Empty(), as the next check
    // shows.
    const auto touching = Between(1, 3, Types::RightOpened).IntersectWithoutSpecial(Between(3, 6, Types::Closed));
    EXPECT_EQ(touching, Between(3, 3, Types::RightOpened));
    EXPECT_TRUE(touching.IsEmpty());
    EXPECT_EQ(Between(1, 3, Types::RightOpened).Intersect(Between(3, 6, Types::Closed)), IntegerInterval::Empty());
    EXPECT_EQ(Between(1, 2, Types::Closed).Intersect(Between(5, 6, Types::Closed)), IntegerInterval::Empty());
    // A NaN end makes the whole intersection empty, even though [1|3] lies below the other end, 4.
    const IntegerInterval withNaN(BigInteger::NaN(), BigInteger(4), Types::Closed);
    EXPECT_EQ(withNaN.Intersect(Between(1, 3, Types::Closed)), IntegerInterval::Empty());

    // The result takes the narrower domain: Natural here, against the default Real of the other
    // operand.
    IntegerInterval naturals = Between(0, 10, Types::Closed);
    naturals.SetDomainSet(DomainSets::Natural);
    EXPECT_EQ(naturals.Intersect(Between(2, 20, Types::Closed)).DomainSet(), DomainSet(DomainSets::Natural));
}

TEST(IntervalIdentity, EqualityHashAndText) {
    EXPECT_EQ(Between(1, 5, Types::Closed), Between(1, 5, Types::Closed));
    EXPECT_NE(Between(1, 5, Types::Closed), Between(1, 5, Types::Opened));
    auto naturals = Between(1, 5, Types::Closed);
    naturals.SetDomainSet(DomainSets::Natural);
    // Same ends and same kind, yet unequal: the domain takes part in equality.
    EXPECT_NE(naturals, Between(1, 5, Types::Closed));
    EXPECT_EQ(std::hash<IntegerInterval>{}(Between(1, 5, Types::Closed)), Between(1, 5, Types::Closed).GetHashCode());

    // An open end is written with its bracket turned outwards, and the domain symbol follows the
    // second bar.
    const struct {
        IntegerInterval interval;
        const char* text;
    } cases[] = {
        {Between(1, 5, Types::Closed), "[1|5] | ℝ"},
        {Between(1, 5, Types::Opened), "]1|5[ | ℝ"},
        {Between(-1, 5, Types::LeftOpened), "]-1|5] | ℝ"},
        {Between(1, 5, Types::RightOpened), "[1|5[ | ℝ"},
        {naturals, "[1|5] | ℕ"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.interval.ToString(), c.text);

    Base::ScopedCulture german("de-DE");
    const Interval<BigRational> halves(BigRational(1, 2), BigRational(3, 2), Types::Closed);
    EXPECT_TRUE(halves.IsInSet(BigRational(1)));
    EXPECT_FALSE(halves.IsInSet(BigRational(2)));
    EXPECT_EQ(fmt::format("{}", Between(1, 5, Types::Closed)), "[1|5] | ℝ");
}

}  // namespace
}  // namespace Mervane::Numerics
