// BigInteger against GMP on seeded random operands of 1 to 5,000 decimal digits, both signs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "numerics/BigInteger.h"
#include "numerics/detail/Thresholds.h"
#include "tests/numerics/biginteger/GmpPeer.h"

namespace Mervane::Numerics {
namespace {

using Testing::Mpz;
using Testing::PatternedLimbs;
using Testing::ToBigInteger;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Operands whose limbs mix random words with runs of zeros and ones, which drive the rare
// correction paths of division and the carries of addition.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    Mpz Next(std::size_t maxDigits = 5000) {
        // Sizes spread evenly over the digit count's logarithm.
        const double logDigits = std::uniform_real_distribution<double>(0.0, std::log(double(maxDigits)))(random_);
        const auto digits = static_cast<std::size_t>(std::exp(logDigits));
        const std::size_t words = std::max<std::size_t>(1, digits * 10 / 96);
        std::vector<std::uint32_t> data(words);
        const int pattern = Pick(4);
        for (auto& w : data) {
            switch (pattern) {
                case 0: w = static_cast<std::uint32_t>(random_()); break;
                case 1: w = Pick(3) == 0 ? 0 : 0xFFFFFFFFu; break;
                default: w = Pick(4) == 0 ? (Pick(2) ? 0u : 0xFFFFFFFFu) : static_cast<std::uint32_t>(random_()); break;
            }
        }
        if (data.front() == 0) data.front() = 1;
        Mpz x;
        mpz_import(x.get(), data.size(), 1, sizeof(std::uint32_t), 0, 0, data.data());
        if (Pick(2) == 0) mpz_neg(x.get(), x.get());
        return x;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::mt19937_64 random_;
};

std::string Describe(const Mpz& a, const Mpz& b) { return "a = " + a.ToString(16) + "\nb = " + b.ToString(16); }

TEST(BigIntegerDifferential, ArithmeticComparisonAndBitwiseMatchGmp) {
    OperandSource source(20240611);
    for (int round = 0; round < 1500; ++round) {
        const Mpz a = source.Next();
        Mpz b = source.Next();
        const BigInteger x = ToBigInteger(a), y = ToBigInteger(b);
        SCOPED_TRACE(Describe(a, b));
        Mpz expected;

        mpz_add(expected.get(), a.get(), b.get());
        ASSERT_EQ(x + y, ToBigInteger(expected));
        mpz_sub(expected.get(), a.get(), b.get());
        ASSERT_EQ(x - y, ToBigInteger(expected));
        mpz_mul(expected.get(), a.get(), b.get());
        ASSERT_EQ(x * y, ToBigInteger(expected));
        mpz_tdiv_q(expected.get(), a.get(), b.get());
        ASSERT_EQ(x / y, ToBigInteger(expected));
        mpz_tdiv_r(expected.get(), a.get(), b.get());
        ASSERT_EQ(x % y, ToBigInteger(expected));
        mpz_and(expected.get(), a.get(), b.get());
        ASSERT_EQ(x & y, ToBigInteger(expected));
        mpz_ior(expected.get(), a.get(), b.get());
        ASSERT_EQ(x | y, ToBigInteger(expected));
        mpz_xor(expected.get(), a.get(), b.get());
        ASSERT_EQ(x ^ y, ToBigInteger(expected));
        mpz_com(expected.get(), a.get());
        ASSERT_EQ(~x, ToBigInteger(expected));
        mpz_gcd(expected.get(), a.get(), b.get());
        ASSERT_EQ(BigInteger::GreatestCommonDivisor(x, y), ToBigInteger(expected));

        const int order = mpz_cmp(a.get(), b.get());
        ASSERT_EQ(x < y, order < 0);
        ASSERT_EQ(x > y, order > 0);
        ASSERT_EQ(x == y, order == 0);
        ASSERT_EQ(x.CompareTo(y), order < 0 ? -1 : order > 0 ? 1 : 0);
        ASSERT_TRUE(x == x && x <= x && x >= x && !(x < x));

        const int shift = source.Pick(300);
        mpz_mul_2exp(expected.get(), a.get(), static_cast<mp_bitcnt_t>(shift));
        ASSERT_EQ(x << shift, ToBigInteger(expected));
        mpz_fdiv_q_2exp(expected.get(), a.get(), static_cast<mp_bitcnt_t>(shift));
        ASSERT_EQ(x >> shift, ToBigInteger(expected));
    }
}

TEST(BigIntegerDifferential, QuotientsOfCloseOperandsMatchGmp) {
    // Divisors just below and above a factor of the dividend stress the quotient estimate.
    OperandSource source(77);
    for (int round = 0; round < 600; ++round) {
        const Mpz d = source.Next(2500);
        const Mpz q = source.Next(2500);
        Mpz a;
        mpz_mul(a.get(), d.get(), q.get());
        mpz_add_ui(a.get(), a.get(), static_cast<unsigned long>(source.Pick(3)));
        mpz_sub_ui(a.get(), a.get(), 1);
        SCOPED_TRACE(Describe(a, d));
        const BigInteger x = ToBigInteger(a), y = ToBigInteger(d);
        Mpz expected;
        mpz_tdiv_q(expected.get(), a.get(), d.get());
        ASSERT_EQ(x / y, ToBigInteger(expected));
        mpz_tdiv_r(expected.get(), a.get(), d.get());
        ASSERT_EQ(x % y, ToBigInteger(expected));
    }
}

TEST(BigIntegerDifferential, TextInSeveralRadicesMatchesGmp) {
    OperandSource source(4242);
    for (int round = 0; round < 800; ++round) {
        const Mpz a = source.Next();
        const BigInteger x = ToBigInteger(a);
        const std::string decimal = a.ToString(10), hex = Upper(a.ToString(16));
        ASSERT_EQ(x.ToString(), decimal);
        ASSERT_EQ(x.ToString(16), hex);
        ASSERT_EQ(BigInteger::Parse(decimal), x) << decimal;
        ASSERT_EQ(BigInteger::Parse(hex, 16), x) << hex;
        ASSERT_EQ(BigInteger::Parse(a.ToString(16), 16), x) << "lower-case digits";
        // Radices that are not powers of ten or two go through their own chunk powers.
        const int radix = std::array{3, 7, 36}[static_cast<std::size_t>(round % 3)];
        const std::string other = Upper(a.ToString(radix));
        ASSERT_EQ(x.ToString(radix), other) << "radix " << radix;
        ASSERT_EQ(BigInteger::Parse(other, radix), x) << "radix " << radix;
    }
}

TEST(BigIntegerDifferential, PowersMatchGmp) {
    OperandSource source(99);
    for (int round = 0; round < 200; ++round) {
        const Mpz a = source.Next(60);
        const unsigned long e = static_cast<unsigned long>(source.Pick(120));
        Mpz expected;
        mpz_pow_ui(expected.get(), a.get(), e);
        ASSERT_EQ(BigInteger::Pow(ToBigInteger(a), BigInteger(e)), ToBigInteger(expected))
            << a.ToString(10) << "^" << e;
    }
}

TEST(BigIntegerDifferential, InPlaceProductsBySmallFactorsMatchGmp) {
    // One-limb factors of both signs, including the largest, grow the value in place; a product
    // by zero, by a longer value or by itself leaves the in-place path.
    OperandSource source(31337);
    for (int round = 0; round < 40; ++round) {
        Mpz expected = source.Next(40);
        BigInteger value = ToBigInteger(expected);
        for (int step = 0; step < 300; ++step) {
            Mpz factor;
            switch (source.Pick(8)) {
                case 0: mpz_set_str(factor.get(), "18446744073709551615", 10); break;
                case 1: mpz_set_si(factor.get(), -source.Pick(1000) - 1); break;
                case 2: factor = source.Next(60); break;
                default: mpz_set_ui(factor.get(), static_cast<unsigned long>(source.Pick(1 << 20) + 1)); break;
            }
            mpz_mul(expected.get(), expected.get(), factor.get());
            value *= ToBigInteger(factor);
            ASSERT_EQ(value, ToBigInteger(expected)) << "round " << round << " step " << step;
        }
    }
    BigInteger small(-3);
    small *= small;
    EXPECT_EQ(small, BigInteger(9));
    small *= BigInteger();
    EXPECT_TRUE(small.IsZero());
    BigInteger infinite = BigInteger::PositiveInfinity();
    infinite *= BigInteger(-2);
    EXPECT_EQ(infinite.SpecialValue(), SpecialValues::NegativeInfinity);
    BigInteger finite(5);
    finite *= BigInteger::NaN();
    EXPECT_EQ(finite.SpecialValue(), SpecialValues::NaN);
}

TEST(BigIntegerDifferential, VeryLargeProductsQuotientsAndTextMatchGmp) {
    // A few operands well above the thresholds of every divide-and-conquer algorithm.
    std::mt19937_64 random(5);
    for (const std::size_t words : {9000u, 24000u}) {
        std::vector<std::uint32_t> data(words);
        for (auto& w : data) w = static_cast<std::uint32_t>(random());
        Mpz a, b, expected;
        mpz_import(a.get(), words, 1, 4, 0, 0, data.data());
        mpz_import(b.get(), words / 3, 1, 4, 0, 0, data.data() + 7);
        const BigInteger x = ToBigInteger(a), y = ToBigInteger(b);
        mpz_mul(expected.get(), a.get(), a.get());
        ASSERT_EQ(x * x, ToBigInteger(expected));
        mpz_mul(expected.get(), a.get(), b.get());
        ASSERT_EQ(x * y, ToBigInteger(expected));
        mpz_tdiv_q(expected.get(), a.get(), b.get());
        ASSERT_EQ(x / y, ToBigInteger(expected));
        const std::string decimal = a.ToString(10);
        ASSERT_EQ(x.ToString(), decimal);
        ASSERT_EQ(BigInteger::Parse(decimal), x);
    }
}

Mpz RandomLimbs(std::mt19937_64& random, std::size_t limbs) {
    std::vector<std::uint64_t> data(limbs);
    for (auto& limb : data) limb = random();
    data.front() |= std::uint64_t{1} << 63;
    Mpz x;
    mpz_import(x.get(), limbs, 1, sizeof(std::uint64_t), 0, 0, data.data());
    return x;
}

// Decimal text switches to divide and conquer at ToDigitsThreshold limbs (printing) and
// FromDigitsThreshold digits (parsing): sizes just below, at and above both, and their doubles,
// with runs of zeros that the recursion must pad.
TEST(BigIntegerDifferential, DecimalTextAroundTheRadixThresholdsMatchesGmp) {
    using Detail::FromDigitsThreshold;
    using Detail::ToDigitsThreshold;
    std::mt19937_64 random(13);
    for (const std::size_t limbs :
         {ToDigitsThreshold - 1, ToDigitsThreshold, ToDigitsThreshold + 1, 2 * ToDigitsThreshold - 1,
          2 * ToDigitsThreshold, 2 * ToDigitsThreshold + 1, std::size_t{1000}, std::size_t{1001}}) {
        const Mpz a = RandomLimbs(random, limbs);
        ASSERT_EQ(ToBigInteger(a).ToString(), a.ToString(10)) << limbs << " limbs";
        Mpz padded, power;
        mpz_ui_pow_ui(power.get(), 10, limbs * 10);
        mpz_mul(padded.get(), a.get(), power.get());
        mpz_add_ui(padded.get(), padded.get(), 7);
        ASSERT_EQ(ToBigInteger(padded).ToString(), padded.ToString(10)) << limbs << " limbs with zeros";
    }
    for (const std::size_t digits :
         {FromDigitsThreshold - 1, FromDigitsThreshold, FromDigitsThreshold + 1, 2 * FromDigitsThreshold - 1,
          2 * FromDigitsThreshold, 2 * FromDigitsThreshold + 1, std::size_t{38000}}) {
        std::string text(digits, '0');
        for (char& c : text) c = static_cast<char>('0' + random() % 10);
        text[0] = '9';
        for (std::size_t i = digits / 3; i < digits / 2; ++i) text[i] = '0';
        Mpz expected;
        mpz_set_str(expected.get(), text.c_str(), 10);
        ASSERT_EQ(BigInteger::Parse(text), ToBigInteger(expected)) << digits << " digits";
    }
}

// Divisors switch to divide and conquer at DivideRecursiveThreshold limbs, whose quotients alone come from the top
// limbs with a guard limb, and to a Newton reciprocal at NewtonDivideThreshold (NewtonQuotientThreshold for
// quotients alone): divisors just below, at and above each (a random one only at the last), the smallest and largest
// normalised divisors (2^(64n−1) and 2^(64n) − 1), remainders of d − 1, quotients of all ones (whose partial remainders
// reach the divisor's top limbs), and dividends of one short or several blocks.
TEST(BigIntegerDifferential, QuotientsAroundTheDivisionThresholdsMatchGmp) {
    std::mt19937_64 random(12);
    const auto check = [](const Mpz& a, const Mpz& d, const char* kind) {
        Mpz q, r;
        mpz_tdiv_qr(q.get(), r.get(), a.get(), d.get());
        const BigInteger x = ToBigInteger(a), y = ToBigInteger(d);
        ASSERT_EQ(x / y, ToBigInteger(q)) << kind << ": " << mpz_size(a.get()) << " by " << mpz_size(d.get());
        ASSERT_EQ(x % y, ToBigInteger(r)) << kind << ": " << mpz_size(a.get()) << " by " << mpz_size(d.get());
    };
    for (const std::size_t limbs : {79u, 80u, 81u, 163u, 5999u, 6000u, 6001u, 19999u, 20000u, 20001u}) {
        const bool randomOnly = limbs > 10000;
        Mpz smallest, largest, one;
        mpz_set_ui(one.get(), 1);
        mpz_mul_2exp(smallest.get(), one.get(), 64 * limbs - 1);
        mpz_mul_2exp(largest.get(), one.get(), 64 * limbs);
        mpz_sub_ui(largest.get(), largest.get(), 1);
        Mpz shifted = RandomLimbs(random, limbs);
        Mpz unnormalised;
        mpz_tdiv_q_2exp(unnormalised.get(), shifted.get(), 17);
        for (const Mpz* d : {&shifted, &smallest, &largest, &unnormalised}) {
            if (randomOnly && d != &shifted) break;
            for (const std::size_t quotientLimbs : {limbs - 1, limbs, 2 * limbs + 3}) {
                Mpz q = RandomLimbs(random, quotientLimbs);
                if (quotientLimbs == limbs) {
                    mpz_set_ui(q.get(), 1);
                    mpz_mul_2exp(q.get(), q.get(), 64 * limbs);
                    mpz_sub_ui(q.get(), q.get(), 1);
                }
                Mpz a;
                mpz_mul(a.get(), q.get(), d->get());
                check(a, *d, "exact");
                Mpz top;
                mpz_sub_ui(top.get(), d->get(), 1);
                mpz_add(a.get(), a.get(), top.get());
                check(a, *d, "remainder d - 1");
            }
            Mpz ones;
            mpz_mul_2exp(ones.get(), one.get(), 2 * 64 * limbs);
            mpz_sub_ui(ones.get(), ones.get(), 1);
            check(ones, *d, "all ones");
        }
    }
}

void CheckGcd(const Mpz& a, const Mpz& b, const char* kind) {
    Mpz expected;
    mpz_gcd(expected.get(), a.get(), b.get());
    ASSERT_EQ(BigInteger::GreatestCommonDivisor(ToBigInteger(a), ToBigInteger(b)), ToBigInteger(expected))
        << kind << " of " << mpz_size(a.get()) << " and " << mpz_size(b.get()) << " limbs";
}

// The half-gcd takes over from Lehmer's algorithm at HalfGcdThreshold limbs: operands just below,
// at and above it, with large common factors, Euclid's worst case (consecutive Fibonacci numbers),
// multiples and very unequal lengths.
TEST(BigIntegerDifferential, GreatestCommonDivisorsAroundTheHalfGcdThresholdMatchGmp) {
    using Detail::HalfGcdThreshold;
    std::mt19937_64 random(11);
    const auto check = CheckGcd;
    for (const std::size_t limbs : {HalfGcdThreshold - 1, HalfGcdThreshold, HalfGcdThreshold + 1, HalfGcdThreshold + 2,
                                    2 * HalfGcdThreshold + 1, 2500ul}) {
        const Mpz a = RandomLimbs(random, limbs), b = RandomLimbs(random, limbs);
        check(a, b, "random");
        for (const std::size_t factorLimbs : {std::size_t{1}, limbs / 3, limbs - 2}) {
            const Mpz g = RandomLimbs(random, factorLimbs);
            Mpz x, y;
            mpz_mul(x.get(), a.get(), g.get());
            mpz_mul(y.get(), b.get(), g.get());
            check(x, y, "common factor");
        }
        Mpz multiple;
        mpz_mul(multiple.get(), a.get(), b.get());
        check(multiple, b, "multiple");
        check(a, a, "equal");
        const Mpz shortOperand = RandomLimbs(random, 3);
        check(a, shortOperand, "unequal lengths");
        Mpz fibonacci, previous;
        mpz_fib2_ui(fibonacci.get(), previous.get(), limbs * 64 * 100 / 69);
        check(fibonacci, previous, "consecutive Fibonacci numbers");
    }
}

// The half-gcd's recursion at random sizes of one to sixteen thresholds, on operands with runs of
// zero and one bits, where the signed sums of its matrix products cancel and borrow.
TEST(BigIntegerDifferential, GreatestCommonDivisorsOfPatternedOperandsMatchGmp) {
    std::mt19937_64 random(14);
    for (int round = 0; round < 24; ++round) {
        const std::size_t limbs = Detail::HalfGcdThreshold * (1 + random() % 16) + random() % 64;
        const Mpz a = PatternedLimbs(random, 40, limbs), b = PatternedLimbs(random, 40, limbs - random() % 3);
        CheckGcd(a, b, "patterned");
        const Mpz g = PatternedLimbs(random, 40, 1 + random() % limbs);
        Mpz x, y;
        mpz_mul(x.get(), a.get(), g.get());
        mpz_mul(y.get(), b.get(), g.get());
        CheckGcd(x, y, "patterned with a common factor");
    }
}

// Lehmer's steps take Euclid's quotients from leading bits: numbers built from chosen quotients (of 1 to
// 130 bits) and a common factor, so that the steps meet quotients near every bound of
// the leading bits.
TEST(BigIntegerDifferential, GreatestCommonDivisorsOfChosenQuotientsMatchGmp) {
    std::mt19937_64 random(17);
    for (int round = 0; round < 40; ++round) {
        const unsigned maxBits = std::array{2u, 33u, 62u, 66u, 130u}[static_cast<std::size_t>(round % 5)];
        const std::size_t count = 20 + random() % (round < 20 ? 200 : 3000);
        Mpz x, y;
        mpz_set_ui(x.get(), 1);
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned bits = 1 + static_cast<unsigned>(random() % maxBits);
            Mpz q = RandomLimbs(random, (bits + 63) / 64);
            mpz_tdiv_r_2exp(q.get(), q.get(), bits);
            mpz_add_ui(q.get(), q.get(), 1);
            mpz_addmul(y.get(), q.get(), x.get());
            mpz_swap(x.get(), y.get());
        }
        CheckGcd(x, y, "chosen quotients");
        const Mpz g = RandomLimbs(random, 1 + random() % 50);
        mpz_mul(x.get(), x.get(), g.get());
        mpz_mul(y.get(), y.get(), g.get());
        CheckGcd(x, y, "chosen quotients with a common factor");
    }
}

// Radix conversion divides and multiplies by chunk powers without their low zero limbs (radices with
// a factor two have them): long numbers with runs of zero and one bits, in radices with and without.
TEST(BigIntegerDifferential, TextOfLongPatternedNumbersMatchesGmp) {
    std::mt19937_64 random(16);
    for (const int radix : {10, 12, 3, 36}) {
        for (const std::size_t limbs : {30u, 700u, 3100u}) {
            const Mpz a = PatternedLimbs(random, 40, limbs);
            const BigInteger x = ToBigInteger(a);
            const std::string text = Upper(a.ToString(radix));
            ASSERT_EQ(x.ToString(radix), text) << "radix " << radix << ", " << limbs << " limbs";
            ASSERT_EQ(BigInteger::Parse(text, radix), x) << "radix " << radix << ", " << limbs << " limbs";
            std::string zeros = text;
            std::fill(zeros.begin() + zeros.size() / 3, zeros.begin() + zeros.size() * 9 / 10, '0');
            Mpz expected;
            mpz_set_str(expected.get(), zeros.c_str(), radix);
            ASSERT_EQ(BigInteger::Parse(zeros, radix), ToBigInteger(expected)) << "radix " << radix << " with zeros";
            ASSERT_EQ(ToBigInteger(expected).ToString(radix), zeros) << "radix " << radix << " with zeros";
        }
    }
}

}  // namespace
}  // namespace Mervane::Numerics
