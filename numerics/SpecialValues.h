#pragma once

namespace Mervane::Numerics {

// The special values a number may take instead of a finite value.
enum class SpecialValues { None = 0, NaN = 1, PositiveInfinity = 2, NegativeInfinity = 3 };

}  // namespace Mervane::Numerics
