#pragma once
// Division of limb arrays: by one limb with a precomputed reciprocal, Knuth's algorithm D below
// a threshold, Burnikel–Ziegler divide and conquer above it, and blocks of long divisors by the
// divisor's reciprocal from Newton's iteration (NewtonDivide.h).
#include <cstddef>
#include <span>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// q = a ÷ d over n limbs (q may equal a); returns a mod d. d ≠ 0.
Limb DivRem1(Limb* q, const Limb* a, std::size_t n, Limb d);
// a mod d without the quotient.
Limb Mod1(const Limb* a, std::size_t n, Limb d);

// q = a ÷ d and r = a mod d for an ≥ dn ≥ 1 with a nonzero top divisor limb. q has an − dn + 1
// limbs and r has dn limbs; either may be null when not wanted. Neither overlaps the operands.
void DivRem(Limb* q, Limb* r, const Limb* a, std::size_t an, const Limb* d, std::size_t dn);

// Quotient and remainder of trimmed magnitudes (d not empty); either output may be null. The
// outputs are trimmed and overlap neither operand.
void DivRem(LimbVector* q, LimbVector* r, std::span<const Limb> a, std::span<const Limb> d);

}  // namespace Mervane::Numerics::Detail
