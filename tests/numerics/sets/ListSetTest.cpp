/*
 * Tests a list-backed set that keeps insertion order and refuses duplicates by default. The tests
 * go from changing the items through equality and text to set algebra, where the domain of each
 * operand decides which of its items take part. Order matters for indexing and for the results of
 * Union and Intersect, but not for equality or hash.
 */
#include "numerics/ListSet.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"
#include "numerics/IMathEqualComparison.h"
#include "numerics/INumber.h"
#include "numerics/ISet.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

static_assert(ISet<ListSet<int>, int> && NumberValue<ListSet<int>> && IMathEqualComparison<ListSet<int>>);

TEST(ListSetItems, DuplicatesAreRefusedUnlessAccepted) {
    try {
        // The constructor has to throw at the second 2, and the message must be the catalogue
        // text, so it is fetched by key rather than repeated here.
        ListSet<int>{1, 2, 2};
        ADD_FAILURE() << "no error";
    } catch (const ArgumentDoubleException& error) {
        EXPECT_EQ(error.Message(), Resources::ResourceManager::GetMessage("ArgDbl_Set"));
    }
    // The leading true switches the duplicate check off; the repeated 2 then counts twice, in
    // Cardinality as well.
    const ListSet<int> accepting(true, {1, 2, 2});
    EXPECT_EQ(accepting.Count(), 3u);
    EXPECT_EQ(accepting.Cardinality(), 3u);

    // The two refused calls must leave the set unchanged. From {1, 2}, inserting 0 at the front
    // gives {0, 1, 2}, and replacing index 2 gives {0, 1, 0}.
    ListSet<int> set{1, 2};
    EXPECT_THROW(set.Add(1), ArgumentDoubleException);
    EXPECT_THROW(set.Insert(0, 2), ArgumentDoubleException);
    set.Insert(0, 0);
    set[2] = 0;  // replacing does not check for duplicates
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{0, 1, 0}));
}

// The steps build on each other: {5, 6, 7} loses 6, then index 0, leaving {7} for the copy and
// range checks, and is finally cleared.
TEST(ListSetItems, ListOperations) {
    ListSet<int> set{5, 6, 7};
    EXPECT_EQ(set.IndexOf(6), 1);
    EXPECT_EQ(set.IndexOf(9), -1);
    EXPECT_TRUE(set.IsInSet(7));
    EXPECT_FALSE(set.IsInSet(8));
    EXPECT_TRUE(set.Remove(6));
    EXPECT_FALSE(set.Remove(6));
    set.RemoveAt(0);
    EXPECT_EQ(set[0], 7);
    std::array<int, 3> target{};
    // One item fits exactly at offset 2 of an array of three; offset 3 leaves no room and must
    // throw.
    set.CopyTo(target, 2);
    EXPECT_EQ(target, (std::array<int, 3>{0, 0, 7}));
    EXPECT_THROW(set.CopyTo(target, 3), Base::ArgumentException);
    EXPECT_THROW((void)set[1], Base::ArgumentOutOfRangeException);
    EXPECT_THROW(set.Insert(5, 1), Base::ArgumentOutOfRangeException);
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_THROW((void)set[0], Base::ArgumentOutOfRangeException);
    EXPECT_FALSE(set.IsReadOnly());
    EXPECT_FALSE(set.IsInDomain(DomainSets::Complex));
}

// Sets equal in any order need equal hashes as well, or the unordered_set at the end would keep
// both {1, 2} and {2, 1}.
TEST(ListSetEquality, SameItemsInAnyOrder) {
    EXPECT_EQ((ListSet<int>{1, 2}), (ListSet<int>{2, 1}));
    EXPECT_NE((ListSet<int>{1, 2}), (ListSet<int>{1, 3}));
    EXPECT_NE((ListSet<int>{1, 2}), (ListSet<int>{1, 2, 3}));
    EXPECT_TRUE((ListSet<int>{1, 2}).IsNotEqual(ListSet<int>{1}));
    EXPECT_EQ((ListSet<int>{1, 2}).GetHashCode(), (ListSet<int>{2, 1}).GetHashCode());
    EXPECT_EQ(ListSet<int>::Empty().GetHashCode(), 0u);
    std::unordered_set<ListSet<int>> sets{ListSet<int>{1, 2}, ListSet<int>{2, 1}};
    EXPECT_EQ(sets.size(), 1u);
}

TEST(ListSetText, ItemsBetweenBraces) {
    EXPECT_EQ((ListSet<int>{1, 2}).ToString(), "{1 | 2}");
    EXPECT_EQ(ListSet<int>::Empty().ToString(), "{}");
    EXPECT_EQ((ListSet<std::string>{"a", "b c"}).ToString(), "{a | b c}");
    EXPECT_EQ((ListSet<BigInteger>{BigInteger(-3), BigInteger(10)}).ToString(), "{-3 | 10}");
    Base::ScopedCulture german("de-DE");
    // Items follow the current culture, hence the decimal comma; the bar between items keeps the
    // two apart.
    EXPECT_EQ((ListSet<double>{1.5, -2}).ToString(), "{1,5 | -2}");
    EXPECT_EQ(fmt::format("{}", ListSet<int>{7}), "{7}");
}

TEST(ListSetSpecial, StaticSets) {
    EXPECT_TRUE(ListSet<int>::Empty().IsEmpty());
    EXPECT_EQ(ListSet<int>::Empty().SpecialValue(), SpecialValues::None);
    // The NaN set holds no items either, so IsEmpty cannot tell it from Empty(); only SpecialValue
    // can.
    EXPECT_TRUE(ListSet<int>::NaN().IsEmpty());
    EXPECT_EQ(ListSet<int>::NaN().SpecialValue(), SpecialValues::NaN);
    EXPECT_EQ(ListSet<int>().DomainSet(), DomainSet(DomainSets::Real));
}

// Results follow the left operand's order: the union lists a first and then adds the 4 that is new
// in b, and the intersection is {1, 3} although b holds 3 before 1.
TEST(ListSetAlgebra, UnionTakesSharedItemsOnce) {
    const ListSet<int> a{1, 2, 3};
    const ListSet<int> b{3, 4, 1};
    const ListSet<int> united = a.Union(b);
    EXPECT_EQ(std::vector<int>(united.begin(), united.end()), (std::vector<int>{1, 2, 3, 4}));
    const ListSet<int> common = a.Intersect(b);
    EXPECT_EQ(std::vector<int>(common.begin(), common.end()), (std::vector<int>{1, 3}));
    EXPECT_TRUE(a.Intersect(ListSet<int>{7}).IsEmpty());
    EXPECT_EQ(a.Union(ListSet<int>::Empty()), a);
}

TEST(ListSetAlgebra, DomainsFilterTheItems) {
    // Narrowing the domain afterwards does not throw for the -2 already stored; such items are
    // left out when sets are combined.
    ListSet<BigInteger> naturals{BigInteger(-2), BigInteger(0), BigInteger(5)};
    naturals.SetDomainSet(DomainSets::Natural);
    ListSet<BigInteger> integers{BigInteger(-2), BigInteger(7)};
    integers.SetDomainSet(DomainSets::Integer);

    // The naturals contribute 0 and 5 without their -2. The integers then add their own -2 and 7,
    // which is why -2 comes third. The wider domain, Integer, is kept.
    const auto united = naturals.Union(integers);
    EXPECT_EQ(united.DomainSet(), DomainSet(DomainSets::Integer));
    EXPECT_EQ(std::vector<BigInteger>(united.begin(), united.end()),
              (std::vector<BigInteger>{BigInteger(0), BigInteger(5), BigInteger(-2), BigInteger(7)}));
    const auto common = naturals.Intersect(integers);
    EXPECT_EQ(common.DomainSet(), DomainSet(DomainSets::Natural));
    EXPECT_TRUE(common.IsEmpty()) << "-2 is no natural number";

    // Each operand is filtered by its own domain: 0.5 is dropped as no integer, even though the
    // empty set beside it has the default domain Real.
    ListSet<double> wholes{0.5, 2.0, -1.0};
    wholes.SetDomainSet(DomainSets::Integer);
    const auto onlyWholes = wholes.Union(ListSet<double>{});
    EXPECT_EQ(std::vector<double>(onlyWholes.begin(), onlyWholes.end()), (std::vector<double>{2.0, -1.0}));
}

}  // namespace
}  // namespace Mervane::Numerics
