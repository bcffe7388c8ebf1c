/*
 * Checks Prime, a growing list of primes that can be indexed and iterated, and its static
 * primality test. The list grows through its constructor, SetCount, ExtendList, IsPrimeExtendList
 * or, with auto-extension on, the indexer. Two subclasses override OnCheckNumber to choose which
 * of the primes found are public; indexing then sees just those, while Count covers all that were
 * found.
 */
#include "numerics/Prime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Resources::ResourceManager;

// Turns the primes into decimal text, so a failed comparison prints readable lists.
std::vector<std::string> Texts(const Prime& primes) {
    std::vector<std::string> texts;
    for (const BigInteger& p : primes) texts.push_back(p.ToString());
    return texts;
}

// Only primes of the form 4k + 1 become public.
class PythagoreanPrimes : public Prime {
public:
    // ExtendList is called here and not through the base constructor, because virtual calls made
    // while Prime is being constructed wouldn't reach the override below. The true turns
    // auto-extension on.
    explicit PythagoreanPrimes(int count) : Prime(true) { ExtendList(count); }

protected:
    // 5, 13 and 17 leave remainder 1 and pass; 2 leaves 2, while 3, 7 and 11 leave 3.
    bool OnCheckNumber(const BigInteger& num) const override { return (num % BigInteger(4)) == BigInteger(1); }
};

// Rejects every prime but 2, which once made the list wait forever for a second odd candidate.
class OddPrimesOnly : public Prime {
protected:
    // Lets through everything except 2, so 3 is the first public prime.
    bool OnCheckNumber(const BigInteger& num) const override { return num != BigInteger(2); }
};

TEST(Prime, FillsTheRequestedNumberOfPrimes) {
    EXPECT_EQ(Texts(Prime(5)), (std::vector<std::string>{"2", "3", "5", "7", "11"}));
    EXPECT_EQ(Texts(Prime(1)), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(Texts(Prime()).empty());
    Prime primes(false, 3);
    // The list starts with 3 primes and is brought to 6, so index 5 holds 13.
    primes.SetCount(6);
    EXPECT_EQ(primes.Count(), 6);
    EXPECT_EQ(primes[5].ToString(), "13");
    primes.ExtendList(2);  // never shrinks
    EXPECT_EQ(primes.Count(), 6);
    EXPECT_EQ(Prime(1000)[999].ToString(), "7919");
}

TEST(Prime, IndexerExtendsOnlyWhenAskedTo) {
    Prime growing(true);
    EXPECT_EQ(growing[3].ToString(), "7");
    EXPECT_TRUE(growing.AutoExtend());
    Prime fixed;
    try {
        (void)fixed[0];
        // FAIL also returns from the test, unlike ADD_FAILURE, so nothing after it runs.
        FAIL() << "expected an exception";
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()), ResourceManager::GetMessage("ArgOutRang_PrimeSetUpAutoExtendTrue"));
        EXPECT_EQ(e.ParamName(), "index");
    }
}

TEST(Prime, NegativeArgumentsNameTheirValue) {
    // Auto-extension is on, so the negative index below can't be rejected merely for a list that
    // may not grow.
    Prime primes(true);
    try {
        primes.ExtendList(-2);
        FAIL() << "expected an exception";
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()),
                  ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "to (-2)", "0"));
        EXPECT_EQ(e.ParamName(), "to");
    }
    try {
        (void)primes[-1];
        FAIL() << "expected an exception";
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()),
                  ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "index (-1)", "0"));
    }
}

TEST(Prime, FilterChoosesThePublicPrimes) {
    PythagoreanPrimes primes(3);
    EXPECT_EQ(primes[0].ToString(), "5");
    EXPECT_EQ(primes[2].ToString(), "17");
    EXPECT_EQ(primes.Count(), 7);  // 2, 3, 5, 7, 11, 13, 17 were all found
    EXPECT_TRUE(primes.IsPrimeExtendList(29));
    EXPECT_FALSE(primes.IsPrimeExtendList(23));  // prime, but not public

    OddPrimesOnly odd;
    odd.ExtendList(1);
    // The request is for one public prime, but 2 had to be found on the way to 3, and both count.
    EXPECT_EQ(odd.Count(), 2);
}

TEST(Prime, IsPrimeExtendListGrowsAsFarAsNeeded) {
    Prime primes;
    // The list starts empty and must grow up to 13, the sixth prime. 2 is then found among the
    // smaller entries, although the list already reaches further.
    EXPECT_TRUE(primes.IsPrimeExtendList(13));
    EXPECT_EQ(primes.Count(), 6);
    EXPECT_FALSE(primes.IsPrimeExtendList(15));
    EXPECT_TRUE(primes.IsPrimeExtendList(2));
    EXPECT_FALSE(primes.IsPrimeExtendList(1));
}

TEST(Prime, IsPrimeDecidesSmallAndLargeNumbers) {
    struct Case {
        BigInteger n;
        bool prime;
    };
    // 561 = 3 · 11 · 17 passes Fermat's test for every base coprime to it, and the next two
    // composites defeat strong tests limited to the bases named. 2^61 − 1 and 2^89 − 1 are prime,
    // 2^89 + 1 is divisible by 3, and the square has no factor small enough for short trial
    // division. NaN, infinity, zero and negative numbers give false instead of throwing.
    const Case cases[] = {
        {1, false},
        {2, true},
        {9, false},
        {97, true},
        {0, false},
        {-7, false},
        {BigInteger::NaN(), false},
        {BigInteger::PositiveInfinity(), false},
        {561, false},         // Carmichael number
        {2047, false},        // strong pseudoprime to base 2
        {3215031751, false},  // strong pseudoprime to bases 2, 3, 5 and 7
        {BigInteger::Parse("2305843009213693951"), true},
        {BigInteger::Parse("18446744073709551557"), true},  // largest prime below 2^64
        {BigInteger::Parse("618970019642690137449562111"), true},
        {BigInteger::Parse("618970019642690137449562113"), false},
        {BigInteger::Parse("5316911983139663487003542222693990401"), false},  // (2^61 − 1)²
    };
    for (const auto& c : cases) EXPECT_EQ(Prime::IsPrime(c.n), c.prime) << c.n;
}

}  // namespace
}  // namespace Mervane::Numerics
