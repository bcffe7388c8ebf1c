#pragma once
// Division by invariant integers with precomputed reciprocals (Möller and Granlund): 2-by-1 and
// 3-by-2 limb divisions by a normalised divisor without a hardware division.
#include "numerics/detail/LimbArithmetic.h"

namespace Mervane::Numerics::Detail {

// ⌊(B² − 1) / d⌋ − B for a normalised d (top bit set).
inline Limb Reciprocal2By1(Limb d) noexcept {
    return static_cast<Limb>(~static_cast<DoubleLimb>(0) / d);  // the quotient lies in [B, 2B)
}

// ⌊(B³ − 1) / (d1·B + d0)⌋ − B for a normalised d1.
inline Limb Reciprocal3By2(Limb d1, Limb d0) noexcept {
    Limb v = Reciprocal2By1(d1);
    Limb p = d1 * v + d0;
    if (p < d0) {
        --v;
        if (p >= d1) {
            --v;
            p -= d1;
        }
        p -= d1;
    }
    const DoubleLimb t = static_cast<DoubleLimb>(v) * d0;
    const Limb t1 = static_cast<Limb>(t >> 64), t0 = static_cast<Limb>(t);
    p += t1;
    if (p < t1) {
        --v;
        if (p > d1 || (p == d1 && t0 >= d0)) --v;
    }
    return v;
}

// (u1·B + u0) ÷ d with u1 < d, d normalised, v = Reciprocal2By1(d); the remainder goes to r.
inline Limb Divide2By1(Limb u1, Limb u0, Limb d, Limb v, Limb& r) noexcept {
    DoubleLimb q = static_cast<DoubleLimb>(v) * u1;
    q += (static_cast<DoubleLimb>(u1 + 1) << 64) | u0;
    Limb q1 = static_cast<Limb>(q >> 64);
    const Limb q0 = static_cast<Limb>(q);
    Limb rem = u0 - q1 * d;
    if (rem > q0) {
        --q1;
        rem += d;
    }
    if (rem >= d) {
        ++q1;
        rem -= d;
    }
    r = rem;
    return q1;
}

// (u2·B² + u1·B + u0) ÷ (d1·B + d0) with (u2, u1) < (d1, d0), d1 normalised,
// v = Reciprocal3By2(d1, d0); the two-limb remainder goes to (r1, r0).
inline Limb Divide3By2(Limb u2, Limb u1, Limb u0, Limb d1, Limb d0, Limb v, Limb& r1, Limb& r0) noexcept {
    DoubleLimb q = static_cast<DoubleLimb>(v) * u2;
    q += (static_cast<DoubleLimb>(u2) << 64) | u1;
    Limb q1 = static_cast<Limb>(q >> 64);
    const Limb q0 = static_cast<Limb>(q);
    const DoubleLimb d = (static_cast<DoubleLimb>(d1) << 64) | d0;
    const Limb rTop = u1 - q1 * d1;
    DoubleLimb rem = ((static_cast<DoubleLimb>(rTop) << 64) | u0) - static_cast<DoubleLimb>(d0) * q1 - d;
    ++q1;
    if (static_cast<Limb>(rem >> 64) >= q0) {
        --q1;
        rem += d;
    }
    if (rem >= d) {
        ++q1;
        rem -= d;
    }
    r1 = static_cast<Limb>(rem >> 64);
    r0 = static_cast<Limb>(rem);
    return q1;
}

}  // namespace Mervane::Numerics::Detail
