// BigInteger against GMP on random operands of up to ten million decimal digits: products,
// quotients, greatest common divisors and decimal text both ways. Slow (minutes), so ctest leaves
// it out: build and run tests_numerics_slow by hand after changing a kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "numerics/BigInteger.h"
#include "tests/numerics/biginteger/GmpPeer.h"

namespace Mervane::Numerics {
namespace {

using Testing::Mpz;
using Testing::ToBigInteger;

Mpz RandomDigits(std::mt19937_64& random, std::size_t digits) {
    const std::size_t limbs = std::max<std::size_t>(1, static_cast<std::size_t>(double(digits) * 3.3219 / 64));
    std::vector<std::uint64_t> data(limbs);
    for (auto& limb : data) limb = random();
    data.front() |= std::uint64_t{1} << 63;
    Mpz x;
    mpz_import(x.get(), limbs, 1, sizeof(std::uint64_t), 0, 0, data.data());
    return x;
}

// Sizes spread evenly over the logarithm from 1,000 to 10^7 digits.
std::size_t RandomSize(std::mt19937_64& random) {
    return static_cast<std::size_t>(
        std::exp(std::uniform_real_distribution<double>(std::log(1e3), std::log(1e7))(random)));
}

TEST(NumericsAtScale, ProductsAndQuotientsMatchGmp) {
    std::mt19937_64 random(101);
    for (int round = 0; round < 12; ++round) {
        const Mpz a = RandomDigits(random, RandomSize(random)), b = RandomDigits(random, RandomSize(random));
        SCOPED_TRACE(testing::Message() << mpz_size(a.get()) << " by " << mpz_size(b.get()) << " limbs");
        const BigInteger x = ToBigInteger(a), y = ToBigInteger(b);
        Mpz expected;
        mpz_mul(expected.get(), a.get(), b.get());
        ASSERT_EQ(x * y, ToBigInteger(expected));
        mpz_mul(expected.get(), a.get(), a.get());
        ASSERT_EQ(x * x, ToBigInteger(expected));
        Mpz product;
        mpz_mul(product.get(), a.get(), b.get());
        mpz_add(product.get(), product.get(), a.get());
        mpz_tdiv_q(expected.get(), product.get(), b.get());
        ASSERT_EQ(ToBigInteger(product) / y, ToBigInteger(expected));
        mpz_tdiv_r(expected.get(), product.get(), b.get());
        ASSERT_EQ(ToBigInteger(product) % y, ToBigInteger(expected));
    }
}

// Twice as long as the divisor, as the reciprocal's quotient without a remainder takes them: random dividends,
// exact multiples (whose quotient lies just above the estimate, so the remainder has to decide) and multiples
// plus the divisor less one.
TEST(NumericsAtScale, QuotientsOfTwiceTheDivisorsLengthMatchGmp) {
    std::mt19937_64 random(104);
    for (int round = 0; round < 8; ++round) {
        const std::size_t digits = RandomSize(random);
        const Mpz d = RandomDigits(random, digits), q = RandomDigits(random, digits);
        Mpz exact, below, randomDividend;
        mpz_mul(exact.get(), q.get(), d.get());
        mpz_add(below.get(), exact.get(), d.get());
        mpz_sub_ui(below.get(), below.get(), 1);
        mpz_set(randomDividend.get(), RandomDigits(random, 2 * digits).get());
        SCOPED_TRACE(testing::Message() << mpz_size(d.get()) << " divisor limbs");
        const BigInteger divisor = ToBigInteger(d);
        for (const Mpz* a : {&exact, &below, &randomDividend}) {
            Mpz expected;
            mpz_tdiv_q(expected.get(), a->get(), d.get());
            ASSERT_EQ(ToBigInteger(*a) / divisor, ToBigInteger(expected));
        }
    }
}

TEST(NumericsAtScale, GreatestCommonDivisorsMatchGmp) {
    std::mt19937_64 random(102);
    for (int round = 0; round < 6; ++round) {
        const std::size_t digits = RandomSize(random);
        const Mpz a = RandomDigits(random, digits), b = RandomDigits(random, digits * 9 / 10),
                  g = RandomDigits(random, digits / 4);
        Mpz x, y, expected;
        mpz_mul(x.get(), a.get(), g.get());
        mpz_mul(y.get(), b.get(), g.get());
        SCOPED_TRACE(testing::Message() << mpz_size(x.get()) << " and " << mpz_size(y.get()) << " limbs");
        mpz_gcd(expected.get(), x.get(), y.get());
        ASSERT_EQ(BigInteger::GreatestCommonDivisor(ToBigInteger(x), ToBigInteger(y)), ToBigInteger(expected));
    }
}

TEST(NumericsAtScale, DecimalTextBothWaysMatchesGmp) {
    std::mt19937_64 random(103);
    for (int round = 0; round < 8; ++round) {
        const Mpz a = RandomDigits(random, RandomSize(random));
        SCOPED_TRACE(testing::Message() << mpz_size(a.get()) << " limbs");
        const std::string decimal = a.ToString(10);
        const BigInteger x = ToBigInteger(a);
        ASSERT_EQ(x.ToString(), decimal);
        ASSERT_EQ(BigInteger::Parse(decimal), x);
    }
}

}  // namespace
}  // namespace Mervane::Numerics
