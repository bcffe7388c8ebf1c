#pragma once
// Products modulo B^n − 1 (B = 2^64), for the products of which only the low limbs are unknown: a remainder
// known to be small, or a product known to lie just below a power of B. From WrappedNttThreshold limbs a
// power-of-two n takes one cyclic transform of length n, half the length of the full product's; other lengths
// fold the full product.
#include <cstddef>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// The length of at least `limbs` limbs for which WrappedMultiply is fastest.
std::size_t WrappedLength(std::size_t limbs);

// r = a × b mod (B^n − 1), in [0, B^n − 1), for 1 ≤ bn ≤ an ≤ n; r has n limbs and overlaps neither operand.
void WrappedMultiply(Limb* r, std::size_t n, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

// x mod (B^n − 1) in [0, B^n − 1) for x of xn ≥ n limbs, into r (n limbs, which may be x itself).
void FoldWrapped(Limb* r, std::size_t n, const Limb* x, std::size_t xn);

}  // namespace Mervane::Numerics::Detail
