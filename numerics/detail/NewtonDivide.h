#pragma once
// Division by a reciprocal from Newton's iteration, for long divisors: the reciprocal of the
// divisor is computed once (about two and a half products of the divisor's length) and each block
// of quotient limbs then costs a product and a product modulo B^N − 1, or a product alone when only the quotient is
// wanted.
#include <cstddef>
#include <span>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// V with B^(2n) / d − c ≤ V ≤ B^(2n) / d for a small c (B = 2^64), n + 1 limbs (the top one 1 or 2
// at most), for a normalised d of n limbs.
LimbVector Reciprocal(const Limb* d, std::size_t n);

// w (2n limbs, its top n limbs below d) ÷ d for a normalised d of n limbs with v = Reciprocal(d, n):
// n quotient limbs to q, the remainder to w[0, n) and zeros to w[n, 2n).
void DivideByReciprocal(Limb* q, Limb* w, const Limb* d, std::size_t n, std::span<const Limb> v);

// The n quotient limbs of w ÷ d as DivideByReciprocal, without the remainder, from one product of w's top n + 1
// limbs by V = Reciprocal(d·B, n + 1): the quotient with one more limb, below the true one by a few units. Returns
// false, leaving q unchanged, when that extra limb is too close to its maximum to round down safely (with
// probability about 2^−32); then the remainder has to decide.
bool QuotientByReciprocal(Limb* q, const Limb* w, std::size_t n, std::span<const Limb> extendedReciprocal);

}  // namespace Mervane::Numerics::Detail
