#pragma once

namespace Mervane::Numerics {

// The unit in which an angle is given: a full turn is 2π radians, 360 degrees or 400 gradians.
enum class AngleUnits { Radian = 0, Degree = 1, Gradian = 2 };

}  // namespace Mervane::Numerics
