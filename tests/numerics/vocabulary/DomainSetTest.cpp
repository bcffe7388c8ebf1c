/*
 * Tests the value type that wraps one number domain, from the naturals without zero up to the
 * complex numbers. The domains are nested, so membership, union and intersection all come down to
 * which of two is larger. Other elements are asked for their domain through IsInDomain. The rest
 * covers equality, hash, symbols and use as a boxed number.
 */
#include "numerics/DomainSet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unordered_set>

#include <fmt/format.h>

#include "numerics/INumber.h"
#include "numerics/ISet.h"

namespace {

using Mervane::Numerics::DomainSet;
using Mervane::Numerics::DomainSets;

// A domain is itself a set, whose elements are domains, and also a number value; the boxing test
// at the end relies on the latter.
static_assert(Mervane::Numerics::ISet<DomainSet, DomainSets>);
static_assert(Mervane::Numerics::NumberValue<DomainSet>);

struct Membership {
    DomainSets set;
    DomainSets element;
    bool expected;
};

class DomainSetMembership : public ::testing::TestWithParam<Membership> {};

// Containment includes the domain itself, as Natural in Natural shows, but never runs from smaller
// to larger: Natural has the zero that NaturalWithoutZero lacks.
TEST_P(DomainSetMembership, ContainsSmallerDomains) {
    EXPECT_EQ(DomainSet(GetParam().set).IsInSet(GetParam().element), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DomainSetMembership,
                         ::testing::Values(Membership{DomainSets::Real, DomainSets::Integer, true},
                                           Membership{DomainSets::Integer, DomainSets::Real, false},
                                           Membership{DomainSets::Natural, DomainSets::Natural, true},
                                           Membership{DomainSets::Complex, DomainSets::NaturalWithoutZero, true},
                                           Membership{DomainSets::NaturalWithoutZero, DomainSets::Natural, false}));

// With nested domains the union is simply the larger and the intersection the smaller operand.
// Both call orders are tested so that the result cannot depend on which side is asked.
TEST(DomainSet, UnionIsTheLargerAndIntersectTheSmaller) {
    const DomainSet natural(DomainSets::Natural), rational(DomainSets::Rational);
    EXPECT_EQ(natural.Union(rational).Set(), DomainSets::Rational);
    EXPECT_EQ(rational.Union(natural).Set(), DomainSets::Rational);
    EXPECT_EQ(natural.Intersect(rational).Set(), DomainSets::Natural);
    EXPECT_EQ(rational.Intersect(natural).Set(), DomainSets::Natural);
}

TEST(DomainSet, DefaultsToRealAndIsANeverEmptyPlainNumber) {
    const DomainSet domain;
    EXPECT_EQ(domain.Set(), DomainSets::Real);
    EXPECT_FALSE(domain.IsEmpty());
    EXPECT_EQ(domain.SpecialValue(), Mervane::Numerics::SpecialValues::None);
    // Comparing addresses proves that Result returns the object itself and not a copy.
    EXPECT_EQ(&domain.Result(), &domain);
}

// Minimal element type: IsInDomain is its whole interface. It accepts Integer and nothing else,
// even though the integers are part of Real, so a true for Real below would mean that the
// element's own answer was overruled.
struct NumberInDomain {
    bool IsInDomain(DomainSet domain) const { return domain.Set() == DomainSets::Integer; }
};

TEST(DomainSet, AsksTheElementForItsDomain) {
    EXPECT_TRUE(DomainSet(DomainSets::Integer).IsInSet(NumberInDomain{}));
    EXPECT_FALSE(DomainSet(DomainSets::Real).IsInSet(NumberInDomain{}));
}

TEST(DomainSet, EqualityAndHashFollowTheDomain) {
    EXPECT_EQ(DomainSet(DomainSets::Integer), DomainSet(DomainSets::Integer));
    EXPECT_NE(DomainSet(DomainSets::Integer), DomainSet(DomainSets::Natural));
    EXPECT_TRUE(DomainSet(DomainSets::Complex).Equals(DomainSets::Complex));
    // The hash is signed and fixed to an exact value, so a change of scheme shows up here.
    EXPECT_EQ(DomainSet(DomainSets::Natural).GetHashCode(), -3);
    // The enumerators convert implicitly, and the repeated Real collapses, leaving two entries.
    std::unordered_set<DomainSet> domains{DomainSets::Real, DomainSets::Real, DomainSets::Integer};
    EXPECT_EQ(domains.size(), 2u);
}

struct DomainText {
    DomainSets set;
    const char* text;
};

class DomainSetText : public ::testing::TestWithParam<DomainText> {};

// ToString, stream output and fmt must agree on the same symbol.
TEST_P(DomainSetText, UsesTheDomainSymbol) {
    const DomainSet domain(GetParam().set);
    EXPECT_EQ(domain.ToString(), GetParam().text);
    std::ostringstream out;
    out << domain;
    EXPECT_EQ(out.str(), GetParam().text);
    EXPECT_EQ(fmt::format("{}", domain), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, DomainSetText,
                         ::testing::Values(DomainText{DomainSets::NaturalWithoutZero, "\u2115\u22160"},
                                           DomainText{DomainSets::Natural, "\u2115"},
                                           DomainText{DomainSets::Integer, "\u2124"},
                                           DomainText{DomainSets::Rational, "\u211A"},
                                           DomainText{DomainSets::Real, "\u211D"}, DomainText{DomainSets::Complex, "C"},
                                           DomainText{static_cast<DomainSets>(7), ""}));

TEST(BoxedNumber, HoldsAValueAsAPolymorphicNumber) {
    const Mervane::Numerics::BoxedNumber<DomainSet> boxed{DomainSet(DomainSets::Integer)};
    const Mervane::Numerics::INumber& number = boxed;
    EXPECT_EQ(number.SpecialValue(), Mervane::Numerics::SpecialValues::None);
    // Seen through the interface, Result must hand back the box itself.
    EXPECT_EQ(&number.Result(), &number);
    EXPECT_EQ(boxed.Value().Set(), DomainSets::Integer);
}

}  // namespace
