#pragma once
// Multiplication of limb arrays: schoolbook below a threshold, Karatsuba and Toom-3 above, number-theoretic
// transforms for huge operands (thresholds in Thresholds.h).
// Passing the same array twice squares it with the specialised squaring kernels.
#include <cstddef>
#include <span>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// r = a × b with an ≥ bn ≥ 1; r has an + bn limbs and overlaps neither operand.
void Multiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

// r = a × b for operands of any order and length (empty gives an empty r).
void Multiply(LimbVector& r, std::span<const Limb> a, std::span<const Limb> b);

}  // namespace Mervane::Numerics::Detail
