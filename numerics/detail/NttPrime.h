#pragma once
// Arithmetic modulo a prime p = c·2^k + 1 below 2^62, the modulus of a number-theoretic transform.
// Products are Montgomery products (R = 2^64); every value is kept reduced into [0, p).
#include "numerics/detail/LimbArithmetic.h"

namespace Mervane::Numerics::Detail {

class NttPrime {
public:
    // prime = c·2^twoAdicity + 1 < 2^62 with the primitive root `root`.
    constexpr NttPrime(Limb prime, Limb root, unsigned twoAdicity)
        : p_(prime), inverse_(InverseModB(prime)), rSquared_(RSquared(prime)), twoAdicity_(twoAdicity),
          rootMontgomery_(Mul(root, rSquared_)) {}

    constexpr Limb Modulus() const noexcept { return p_; }
    constexpr unsigned TwoAdicity() const noexcept { return twoAdicity_; }

    // x mod p for any limb x: x − ⌊x / 2^62⌋·p is below 2p because 2^62 − p is small.
    constexpr Limb Reduce(Limb x) const noexcept {
        const Limb r = x - (x >> 62) * p_;
        return r >= p_ ? r - p_ : r;
    }
    constexpr Limb Add(Limb a, Limb b) const noexcept {
        const Limb s = a + b;
        return s >= p_ ? s - p_ : s;
    }
    constexpr Limb Sub(Limb a, Limb b) const noexcept { return a >= b ? a - b : a - b + p_; }
    // a·b·R⁻¹ mod p for a, b < p.
    constexpr Limb Mul(Limb a, Limb b) const noexcept {
        const DoubleLimb t = static_cast<DoubleLimb>(a) * b;
        const Limb low = static_cast<Limb>(t), high = static_cast<Limb>(t >> 64);
        const Limb m = low * inverse_;
        const Limb mp = static_cast<Limb>((static_cast<DoubleLimb>(m) * p_) >> 64);
        return high >= mp ? high - mp : high - mp + p_;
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
    constexpr Limb Inverse(Limb x) const noexcept {
        return Mul(PowerMontgomery(ToMontgomery(Reduce(x)), p_ - 2), 1);
    }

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
