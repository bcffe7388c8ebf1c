#pragma once
// Arithmetic modulo a prime p = c·2^k + 1 below 2^62, the modulus of a number-theoretic transform.
// Products are Montgomery products (R = 2^64); every value is kept reduced into [0, p).
#include "numerics/detail/LimbArithmetic.h"

namespace Mervane::Numerics::Detail {

class NttPrime {
public:
    // prime = c·2^twoAdicity + 1 < 2^62 with the primitive root `root`.
    constexpr NttPrime(Limb prime, Limb root, unsigned twoAdicity)
        : p_(prime),
          inverse_(InverseModB(prime)),
          rSquared_(RSquared(prime)),
          twoAdicity_(twoAdicity),
          rootMontgomery_(Mul(root, rSquared_)) {}

    constexpr Limb Modulus() const noexcept { return p_; }
    constexpr unsigned TwoAdicity() const noexcept { return twoAdicity_; }

    // x mod p for any limb x: x − ⌊x / 2^62⌋·p is below 2p because 2^62 − p is small.
    constexpr Limb Reduce(Limb x) const noexcept {
        const Limb r = x - (x >> 62) * p_;
        return r >= p_ ? r - p_ : r;
    }
    // The corrections are masks rather than branches, which random residues would mispredict.
    constexpr Limb Sub(Limb a, Limb b) const noexcept { return a - b + (p_ & (Limb{0} - Limb{a < b})); }
    // a·b·R⁻¹ mod p for a, b < p.
    constexpr Limb Mul(Limb a, Limb b) const noexcept {
        const DoubleLimb t = static_cast<DoubleLimb>(a) * b;
        const Limb low = static_cast<Limb>(t), high = static_cast<Limb>(t >> 64);
        const Limb m = low * inverse_;
        const Limb mp = static_cast<Limb>((static_cast<DoubleLimb>(m) * p_) >> 64);
        return high - mp + (p_ & (Limb{0} - Limb{high < mp}));
    }
    // The lazy forms of the transforms keep values in [0, 2p) and skip most corrections.
    // x mod p up to a multiple of p, into [0, 2p), for x < 4p.
    constexpr Limb FoldBelow2p(Limb x) const noexcept {
        const Limb s = x - 2 * p_;
        return s + ((2 * p_) & (Limb{0} - (s >> 63)));
    }
    // a·b·R⁻¹ mod p in [0, 2p) for a·b < p·2^64 (a < 4p and b < p, or both below 2p, as 4p < 2^64):
    // the Montgomery quotient then lies in (−p, p).
    constexpr Limb MulLazy(Limb a, Limb b) const noexcept {
        const DoubleLimb t = static_cast<DoubleLimb>(a) * b;
        const Limb m = static_cast<Limb>(t) * inverse_;
        const Limb mp = static_cast<Limb>((static_cast<DoubleLimb>(m) * p_) >> 64);
        return static_cast<Limb>(t >> 64) + p_ - mp;
    }
    // x·R mod p: Mul(ToMontgomery(x), y) = x·y mod p.
    constexpr Limb ToMontgomery(Limb x) const noexcept { return Mul(x, rSquared_); }
    // base^exponent for a base in Montgomery form; the result is in Montgomery form.
    constexpr Limb PowerMontgomery(Limb base, Limb exponent) const noexcept {
        Limb result = Mul(1, rSquared_);
        for (; exponent != 0; exponent >>= 1) {
            if (exponent & 1) result = Mul(result, base);
            base = Mul(base, base);
        }
        return result;
    }
    // A primitive n-th root of unity in Montgomery form (n a power of two up to 2^TwoAdicity).
    constexpr Limb RootOfUnity(Limb n) const noexcept { return PowerMontgomery(rootMontgomery_, (p_ - 1) / n); }
    // x⁻¹ mod p for x ≢ 0 (Fermat), plain in and out.
    constexpr Limb Inverse(Limb x) const noexcept { return Mul(PowerMontgomery(ToMontgomery(Reduce(x)), p_ - 2), 1); }

private:
    static constexpr Limb InverseModB(Limb p) noexcept {
        Limb x = p;  // correct to 3 bits for odd p; each step doubles the correct bits
        for (int i = 0; i < 5; ++i) x *= 2 - p * x;
        return x;
    }
    static constexpr Limb RSquared(Limb p) noexcept {
        const Limb r = static_cast<Limb>((~Limb{0} % p) + 1) % p;
        return static_cast<Limb>(static_cast<DoubleLimb>(r) * r % p);
    }

    Limb p_;
    Limb inverse_;   // p⁻¹ mod 2^64
    Limb rSquared_;  // R² mod p
    unsigned twoAdicity_;
    Limb rootMontgomery_;
};

}  // namespace Mervane::Numerics::Detail
