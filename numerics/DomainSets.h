#pragma once

namespace Mervane::Numerics {

// Number domains; each contains those with smaller values.
enum class DomainSets { NaturalWithoutZero = -4, Natural = -3, Integer = -2, Rational = -1, Real = 0, Complex = 1 };

}  // namespace Mervane::Numerics
