#pragma once
// Multiplication of huge limb arrays by number-theoretic transforms: the limbs are the
// coefficients of a cyclic convolution computed modulo three primes below 2^62 and joined by the
// Chinese remainder theorem. A much longer operand is cut into pieces that share the shorter
// operand's transforms; the same array passed twice is squared with one transform per prime. A product
// modulo B^n − 1 is the cyclic convolution itself, at half the length of the full product's.
#include <cstddef>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// r = a × b with an ≥ bn ≥ 1; r has an + bn limbs and overlaps neither operand.
void NttMultiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

// r ≡ a × b (mod B^n − 1) by one cyclic convolution of length n, a power of two; r has n limbs and may be
// B^n − 1 for a zero residue. 1 ≤ an, bn ≤ n; r overlaps neither operand.
void NttMultiplyCyclic(Limb* r, std::size_t n, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

}  // namespace Mervane::Numerics::Detail
