#pragma once
// Multiplication of huge limb arrays by number-theoretic transforms: the limbs are the
// coefficients of a cyclic convolution computed modulo three primes below 2^62 and joined by the
// Chinese remainder theorem. A much longer operand is cut into pieces that share the shorter
// operand's transforms; the same array passed twice is squared with one transform per prime.
#include <cstddef>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// r = a × b with an ≥ bn ≥ 1; r has an + bn limbs and overlaps neither operand.
void NttMultiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

}  // namespace Mervane::Numerics::Detail
