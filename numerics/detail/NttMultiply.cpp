#include "numerics/detail/NttMultiply.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Assert.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/NttPrime.h"
#include "numerics/detail/Scratch.h"

namespace Mervane::Numerics::Detail {
namespace {

// Three primes c·2^k + 1 just below 2^62; their product (about 2^186) exceeds every coefficient
// of a convolution of up to 2^57 limbs, each below 2^128 · length.
constexpr std::size_t PrimeCount = 3;
constexpr NttPrime Primes[PrimeCount] = {
    NttPrime(0x3FFFC00000000001ull, 11, 46),
    NttPrime(0x3FFFBE0000000001ull, 3, 41),
    NttPrime(0x3FFF840000000001ull, 19, 42),
};

// Transforms of up to this many elements run level by level; longer ones split in halves first,
// so that each half is transformed while it is still in the cache.
constexpr std::size_t IterativeLength = 4096;

// roots[h + j] = ω_{2h}^j (Montgomery form) for every level h = 1, 2, …, n/2 and j < h.
void FillRoots(const NttPrime& prime, Limb* roots, std::size_t n) {
    const std::size_t half = n / 2;
    const Limb step = prime.RootOfUnity(n);
    Limb w = prime.ToMontgomery(1);
    for (std::size_t j = 0; j < half; ++j) {
        roots[half + j] = w;
        w = prime.Mul(w, step);
    }
    for (std::size_t h = half / 2; h >= 1; h /= 2)
        for (std::size_t j = 0; j < h; ++j) roots[h + j] = roots[2 * h + 2 * j];
}

// Root tables are kept per thread for transforms of up to this length (3 MiB for the three primes).
constexpr std::size_t KeptRootsLength = std::size_t{1} << 17;

// The roots of prime k for transforms of length n: from the thread's table, which holds those of every shorter
// length too (the levels do not depend on n), or filled into `spare` (n limbs) beyond KeptRootsLength.
const Limb* Roots(std::size_t k, std::size_t n, Limb* spare) {
    if (n > KeptRootsLength) {
        FillRoots(Primes[k], spare, n);
        return spare;
    }
    thread_local std::vector<Limb> tables[PrimeCount];
    std::vector<Limb>& table = tables[k];
    if (table.size() < n) {
        table.resize(n);
        FillRoots(Primes[k], table.data(), n);
    }
    return table.data();
}

// Limbs of scratch per prime that Roots may need.
std::size_t SpareRootsLimbs(std::size_t n) { return n > KeptRootsLength ? n : 0; }

// Decimation in frequency: natural order in, bit-reversed order out; values in [0, 2p).
void Forward(const NttPrime& prime, Limb* x, std::size_t n, const Limb* roots) {
    const Limb twoP = 2 * prime.Modulus();
    const std::size_t stopAt = n > IterativeLength ? n / 2 : 1;
    for (std::size_t length = n; length > stopAt; length /= 2) {
        const std::size_t h = length / 2;
        const Limb* w = roots + h;
        for (Limb* block = x; block != x + n; block += length)
            for (std::size_t j = 0; j < h; ++j) {
                const Limb u = block[j], v = block[j + h];
                block[j] = prime.FoldBelow2p(u + v);
                block[j + h] = prime.MulLazy(u - v + twoP, w[j]);
            }
    }
    if (stopAt > 1) {
        Forward(prime, x, n / 2, roots);
        Forward(prime, x + n / 2, n / 2, roots);
    }
}

// Decimation in time with the inverse roots ω^−j = −ω^(h−j): bit-reversed order in, natural order
// out, multiplied by n; values in [0, 2p).
void Inverse(const NttPrime& prime, Limb* x, std::size_t n, const Limb* roots) {
    const Limb twoP = 2 * prime.Modulus();
    std::size_t length = 2;
    if (n > IterativeLength) {
        Inverse(prime, x, n / 2, roots);
        Inverse(prime, x + n / 2, n / 2, roots);
        length = n;
    }
    for (; length <= n; length *= 2) {
        const std::size_t h = length / 2;
        const Limb* w = roots + h;
        for (Limb* block = x; block != x + n; block += length) {
            const Limb u0 = block[0], v0 = block[h];
            block[0] = prime.FoldBelow2p(u0 + v0);
            block[h] = prime.FoldBelow2p(u0 - v0 + twoP);
            for (std::size_t j = 1; j < h; ++j) {
                const Limb u = block[j], t = prime.MulLazy(block[j + h], w[h - j]);
                block[j] = prime.FoldBelow2p(u - t + twoP);
                block[j + h] = prime.FoldBelow2p(u + t);
            }
        }
    }
}

// The residues of the limbs, zero-padded to n, transformed.
void Transform(const NttPrime& prime, Limb* x, const Limb* limbs, std::size_t count, std::size_t n, const Limb* roots) {
    for (std::size_t i = 0; i < count; ++i) x[i] = prime.Reduce(limbs[i]);
    std::fill(x + count, x + n, Limb{0});
    Forward(prime, x, n, roots);
}

// Constants of Garner's reconstruction x = v0 + v1·p0 + v2·p0·p1 from residues modulo p0, p1, p2.
struct Garner {
    Garner()
        : inverseP0ModP1(Primes[1].ToMontgomery(Primes[1].Inverse(Primes[0].Modulus()))),
          p0ModP2(Primes[2].ToMontgomery(Primes[2].Reduce(Primes[0].Modulus()))),
          inverseP0P1ModP2(Primes[2].ToMontgomery(Primes[2].Inverse(Primes[2].Mul(
              Primes[2].ToMontgomery(Primes[2].Reduce(Primes[0].Modulus())), Primes[2].Reduce(Primes[1].Modulus()))))) {
        const DoubleLimb p0p1 = static_cast<DoubleLimb>(Primes[0].Modulus()) * Primes[1].Modulus();
        p0p1Low = static_cast<Limb>(p0p1);
        p0p1High = static_cast<Limb>(p0p1 >> 64);
    }

    // The coefficient from its residues (each below twice its prime), as three limbs.
    void Join(Limb r0, Limb r1, Limb r2, Limb out[3]) const {
        const NttPrime& q1 = Primes[1];
        const NttPrime& q2 = Primes[2];
        r0 = Primes[0].Reduce(r0);
        r1 = q1.Reduce(r1);
        r2 = q2.Reduce(r2);
        const Limb v1 = q1.Mul(q1.Sub(r1, q1.Reduce(r0)), inverseP0ModP1);
        Limb t = q2.Sub(r2, q2.Reduce(r0));
        t = q2.Sub(t, q2.Mul(q2.Reduce(v1), p0ModP2));
        const Limb v2 = q2.Mul(t, inverseP0P1ModP2);
        // v0 + v1·p0 + v2·(p0·p1)
        const DoubleLimb low = static_cast<DoubleLimb>(v1) * Primes[0].Modulus() + r0;
        const DoubleLimb t0 = static_cast<DoubleLimb>(v2) * p0p1Low + static_cast<Limb>(low);
        const DoubleLimb t1 =
            static_cast<DoubleLimb>(v2) * p0p1High + static_cast<Limb>(low >> 64) + static_cast<Limb>(t0 >> 64);
        out[0] = static_cast<Limb>(t0);
        out[1] = static_cast<Limb>(t1);
        out[2] = static_cast<Limb>(t1 >> 64);
    }

    Limb inverseP0ModP1;    // Montgomery form
    Limb p0ModP2;           // Montgomery form
    Limb inverseP0P1ModP2;  // Montgomery form
    Limb p0p1Low, p0p1High;
};

// Adds the convolution given by its residues (count ≤ rn coefficients) to r[0, rn), propagating the
// carry to the end of r; returns what carries out of r (below B², in two limbs).
std::array<Limb, 2> AddConvolution(Limb* r, std::size_t rn, const Limb* const residues[PrimeCount], std::size_t count) {
    static const Garner garner;
    Limb c0 = 0, c1 = 0, c2 = 0;  // running sum above the limbs written so far
    std::size_t i = 0;
    for (; i < count; ++i) {
        Limb x[3];
        garner.Join(residues[0][i], residues[1][i], residues[2][i], x);
        Limb k = __builtin_add_overflow(c0, x[0], &c0);
        k = __builtin_add_overflow(c0, r[i], &c0) + k;
        Limb k2 = __builtin_add_overflow(c1, x[1], &c1);
        k2 += __builtin_add_overflow(c1, k, &c1);
        c2 += x[2] + k2;
        r[i] = c0;
        c0 = c1;
        c1 = c2;
        c2 = 0;
    }
    for (; i < rn && (c0 | c1) != 0; ++i) {
        const Limb k = __builtin_add_overflow(c0, r[i], &c0);
        r[i] = c0;
        c0 = c1 + k;
        c1 = 0;
    }
    return {c0, c1};
}

// The factor R²/n: a transform scaled by it (Montgomery product) and multiplied pointwise by another
// (Montgomery product) gives the plain product divided by n, which the inverse transform multiplies
// back by n.
Limb ProductScale(const NttPrime& prime, std::size_t n) {
    const Limb inverseN = prime.Modulus() - (prime.Modulus() - 1) / n;  // p ≡ 1 (mod n)
    return prime.ToMontgomery(prime.ToMontgomery(inverseN));
}

// Every prime has roots of unity of order n.
[[maybe_unused]] bool LengthFits(std::size_t n) {
    return std::all_of(std::begin(Primes), std::end(Primes), [n](const NttPrime& prime) {
        return std::countr_zero(n) <= static_cast<int>(prime.TwoAdicity());
    });
}

// Relative cost of transforms of length n.
std::size_t TransformCost(std::size_t n) { return n * static_cast<std::size_t>(std::bit_width(n)); }

}  // namespace

void NttMultiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    AC_ASSERT(an >= bn && bn >= 1, "NttMultiply needs an >= bn >= 1");
    const bool square = a == b && an == bn;
    // One product of length n ≥ an + bn − 1, or pieces of a of n − bn + 1 limbs with a shorter n,
    // whichever transforms fewer elements.
    std::size_t n = std::bit_ceil(an + bn - 1);
    std::size_t piece = an;
    if (!square) {
        std::size_t bestCost = 3 * TransformCost(n);
        for (std::size_t shorter = n / 2; shorter > bn; shorter /= 2) {
            const std::size_t length = shorter - bn + 1;
            const std::size_t pieces = (an + length - 1) / length;
            const std::size_t cost = (1 + 2 * pieces) * TransformCost(shorter);
            if (cost < bestCost) {
                bestCost = cost;
                n = shorter;
                piece = length;
            }
        }
    }
    AC_ASSERT(LengthFits(n), "NttMultiply operands too long");

    // Per prime: b's transform, a piece's transform and perhaps the roots.
    const std::size_t perPrime = 2 * n + SpareRootsLimbs(n);
    Scratch memory(PrimeCount * perPrime);
    const Limb* roots[PrimeCount];
    Limb* bTransform[PrimeCount];
    Limb* work[PrimeCount];
    for (std::size_t k = 0; k < PrimeCount; ++k) {
        bTransform[k] = memory.data() + k * perPrime;
        work[k] = bTransform[k] + n;
        roots[k] = Roots(k, n, work[k] + n);
        if (!square) {
            Transform(Primes[k], bTransform[k], b, bn, n, roots[k]);
            const Limb scale = ProductScale(Primes[k], n);
            for (std::size_t i = 0; i < n; ++i) bTransform[k][i] = Primes[k].Mul(bTransform[k][i], scale);
        }
    }

    std::fill(r, r + an + bn, Limb{0});
    for (std::size_t offset = 0; offset < an; offset += piece) {
        const std::size_t length = std::min(piece, an - offset);
        for (std::size_t k = 0; k < PrimeCount; ++k) {
            const NttPrime& prime = Primes[k];
            Limb* x = work[k];
            Transform(prime, x, a + offset, length, n, roots[k]);
            if (square) {
                const Limb scale = ProductScale(prime, n);
                for (std::size_t i = 0; i < n; ++i) x[i] = prime.MulLazy(prime.MulLazy(x[i], x[i]), scale);
            } else {
                const Limb* y = bTransform[k];
                for (std::size_t i = 0; i < n; ++i) x[i] = prime.MulLazy(x[i], y[i]);
            }
            Inverse(prime, x, n, roots[k]);
        }
        const std::array<Limb, 2> out = AddConvolution(r + offset, an + bn - offset, work, length + bn - 1);
        AC_ASSERT((out[0] | out[1]) == 0, "a convolution overflows its result");
    }
}

void NttMultiplyCyclic(Limb* r, std::size_t n, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    AC_ASSERT(n >= 2 && std::has_single_bit(n), "NttMultiplyCyclic needs a power of two of at least two limbs");
    AC_ASSERT(an >= 1 && an <= n && bn >= 1 && bn <= n, "NttMultiplyCyclic needs operands of 1 to n limbs");
    AC_ASSERT(LengthFits(n), "NttMultiplyCyclic length too long");
    const bool square = a == b && an == bn;
    // Per prime: a's transform, b's transform and perhaps the roots.
    const std::size_t perPrime = 2 * n + SpareRootsLimbs(n);
    Scratch memory(PrimeCount * perPrime);
    Limb* work[PrimeCount];
    for (std::size_t k = 0; k < PrimeCount; ++k) {
        const NttPrime& prime = Primes[k];
        Limb* x = memory.data() + k * perPrime;
        Limb* y = square ? x : x + n;
        work[k] = x;
        const Limb* roots = Roots(k, n, x + 2 * n);
        Transform(prime, x, a, an, n, roots);
        if (!square) Transform(prime, y, b, bn, n, roots);
        const Limb scale = ProductScale(prime, n);
        for (std::size_t i = 0; i < n; ++i) x[i] = prime.MulLazy(prime.MulLazy(x[i], y[i]), scale);
        Inverse(prime, x, n, roots);
    }
    // The convolution is cyclic: what carries out of the top limb is worth as much at the bottom (B^n ≡ 1).
    std::fill(r, r + n, Limb{0});
    const std::array<Limb, 2> out = AddConvolution(r, n, work, n);
    Limb carry = Add(r, r, n, out.data(), 2);
    while (carry != 0) carry = Add1(r, r, n, carry);
}

}  // namespace Mervane::Numerics::Detail
