/*
 * Splits an integer into primes by recursion: factors of two come off first, the primality test
 * stops at a prime, and a cycle search cuts a remaining odd composite into two parts that are
 * factored in turn. Test and search each have a machine-word form and a BigInteger form, chosen by
 * whether n fits 64 bits. The test has to run before the search, which would never return for a
 * prime.
 */
#include "numerics/detail/Primality.h"

#include <cstdint>
#include <numeric>
#include <string>

#include "numerics/detail/LimbArithmetic.h"

namespace Mervane::Numerics::Detail {
namespace {

constexpr std::uint64_t SmallPrimes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,
                                         41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89};
constexpr std::size_t DeterministicBases = 12;  // the first 12 primes decide every n < 3.3·10^24

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    // The product is widened to 128 bits before the reduction, since two 64-bit residues can
    // overflow a word.
    return static_cast<std::uint64_t>(static_cast<DoubleLimb>(a) * b % m);
}

std::uint64_t PowMod(std::uint64_t base, std::uint64_t e, std::uint64_t m) {
    std::uint64_t result = 1 % m;
    for (base %= m; e != 0; e >>= 1) {
        if (e & 1) result = MulMod(result, base, m);
        base = MulMod(base, base, m);
    }
    return result;
}

// Needs n ≥ 2, as n = 1 would leave d at 0 and the halving loop would not end. For n = 97, d = 3
// and s = 5; base 2 gives 8, then squares to 64, 22 and 96 = n − 1, so that base passes.
bool IsPrime64(std::uint64_t n) {
    for (const std::uint64_t p : SmallPrimes) {
        // Equality comes before divisibility, or the small primes would be rejected as multiples
        // of themselves.
        if (n == p) return true;
        if (n % p == 0) return false;
    }
    std::uint64_t d = n - 1;
    unsigned s = 0;
    for (; d % 2 == 0; d /= 2) ++s;
    for (std::size_t i = 0; i < DeterministicBases; ++i) {
        std::uint64_t x = PowMod(SmallPrimes[i], d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (unsigned r = 1; r < s && composite; ++r) {
            x = MulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite) return false;
    }
    return true;
}

// A nontrivial factor of an odd composite n.
std::uint64_t Rho64(std::uint64_t n) {
    for (std::uint64_t c = 1;; ++c) {
        const auto f = [&](std::uint64_t x) { return (MulMod(x, x, n) + c) % n; };
        std::uint64_t y = 2, x = 2, g = 1, q = 1, saved = 2;
        for (std::uint64_t r = 1; g == 1; r *= 2) {
            x = y;
            for (std::uint64_t i = 0; i < r; ++i) y = f(y);
            for (std::uint64_t k = 0; k < r && g == 1; k += 64) {
                // x stays fixed during a batch, so this start point is enough to replay it.
                saved = y;
                for (std::uint64_t i = 0; i < std::min<std::uint64_t>(64, r - k); ++i) {
                    y = f(y);
                    // Differences are multiplied together so that one gcd serves up to 64 steps;
                    // once q reaches 0 it stays 0 and the gcd is n.
                    q = MulMod(q, x > y ? x - y : y - x, n);
                }
                g = std::gcd(q, n);
            }
        }
        if (g == n) {
            // The batch overshot: step again one at a time.
            do {
                saved = f(saved);
                g = std::gcd(x > saved ? x - saved : saved - x, n);
            } while (g == 1);
        }
        // For n = 25, c = 1 cycles through 2, 5, 1 and ends with g = n; c = 2 then finds 5.
        if (g != n) return g;
    }
}

BigInteger PowMod(const BigInteger& base, const BigInteger& e, const BigInteger& m) {
    BigInteger result(1);
    // Bits are taken from the most significant down, so each step squares before it multiplies: e
    // = 5 (101) passes through base, base² and base⁵.
    for (const char c : e.ToString(2)) {
        result = result * result % m;
        if (c == '1') result = result * base % m;
    }
    return result;
}

bool IsPrimeLarge(const BigInteger& n) {
    // No equality check is needed here, because IsPrime sends only n above 64 bits, larger than
    // all these primes.
    for (const std::uint64_t p : SmallPrimes)
        if ((n % BigInteger(p)).IsZero()) return false;
    const BigInteger one(1), nMinusOne = n - one;
    BigInteger d = nMinusOne;
    std::int64_t s = 0;
    for (; d.IsEven(); d = d >> 1) ++s;
    static const BigInteger limit = BigInteger::Parse("3317044064679887385961981");
    const std::size_t bases = n < limit ? DeterministicBases : std::size(SmallPrimes);
    for (std::size_t i = 0; i < bases; ++i) {
        BigInteger x = PowMod(BigInteger(SmallPrimes[i]), d, n);
        if (x == one || x == nMinusOne) continue;
        bool composite = true;
        for (std::int64_t r = 1; r < s && composite; ++r) {
            x = x * x % n;
            composite = x != nMinusOne;
        }
        if (composite) return false;
    }
    return true;
}

BigInteger RhoLarge(const BigInteger& n) {
    for (std::uint64_t c = 1;; ++c) {
        const BigInteger increment(c);
        const auto f = [&](const BigInteger& x) { return (x * x + increment) % n; };
        BigInteger y(2), x(2), g(1), q(1), saved(2);
        for (std::uint64_t r = 1; g == BigInteger(1); r *= 2) {
            x = y;
            for (std::uint64_t i = 0; i < r; ++i) y = f(y);
            for (std::uint64_t k = 0; k < r && g == BigInteger(1); k += 64) {
                saved = y;
                for (std::uint64_t i = 0; i < std::min<std::uint64_t>(64, r - k); ++i) {
                    y = f(y);
                    q = q * BigInteger::Abs(x - y) % n;
                }
                g = BigInteger::GreatestCommonDivisor(q, n);
            }
        }
        if (g == n) {
            do {
                saved = f(saved);
                g = BigInteger::GreatestCommonDivisor(BigInteger::Abs(x - saved), n);
            } while (g == BigInteger(1));
        }
        if (g != n) return g;
    }
}

bool FitsWord(const BigInteger& n) { return n <= BigInteger(~std::uint64_t{0}); }

}  // namespace

bool IsPrime(const BigInteger& n) { return FitsWord(n) ? IsPrime64(static_cast<std::uint64_t>(n)) : IsPrimeLarge(n); }

void Factor(const BigInteger& n, std::vector<BigInteger>& factors) {
    if (n.IsEven()) {
        factors.emplace_back(2);
        // Stops at 2 itself, so the recursion never receives 1. For 60 the factors appended are 2,
        // 2, 3, 5.
        if (n != BigInteger(2)) Factor(n >> 1, factors);
        return;
    }
    if (IsPrime(n)) {
        factors.push_back(n);
        return;
    }
    const BigInteger divisor = FitsWord(n) ? BigInteger(Rho64(static_cast<std::uint64_t>(n))) : RhoLarge(n);
    Factor(divisor, factors);
    Factor(n / divisor, factors);
}

}  // namespace Mervane::Numerics::Detail
