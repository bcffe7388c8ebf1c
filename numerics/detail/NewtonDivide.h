#pragma once
// Division by a reciprocal from Newton's iteration, for long divisors: the reciprocal of the
// divisor is computed once (about two and a half products of the divisor's length) and each block
// of quotient limbs then costs two products.
#include <cstddef>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// V with B^(2n) / d − c ≤ V ≤ B^(2n) / d for a small c (B = 2^64), n + 1 limbs (the top one 1 or 2
// at most), for a normalised d of n limbs.
LimbVector Reciprocal(const Limb* d, std::size_t n);

// w (2n limbs, its top n limbs below d) ÷ d for a normalised d of n limbs with v = Reciprocal(d, n):
// n quotient limbs to q, the remainder to w[0, n) and zeros to w[n, 2n).
void DivideByReciprocal(Limb* q, Limb* w, const Limb* d, std::size_t n, const LimbVector& v);

}  // namespace Mervane::Numerics::Detail
