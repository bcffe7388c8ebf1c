#pragma once
// Greatest common divisor of magnitudes: half-gcd reductions from HalfGcdThreshold limbs, Lehmer's
// algorithm below.
#include <span>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// gcd(a, b) of nonzero trimmed magnitudes; trimmed.
void Gcd(LimbVector& result, std::span<const Limb> a, std::span<const Limb> b);

}  // namespace Mervane::Numerics::Detail
