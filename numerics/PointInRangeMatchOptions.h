#pragma once

namespace Mervane::Numerics {

// How near two points must be: within a square (per coordinate) or within a circle (by distance)
// of the given accuracy. The first name keeps its historical spelling.
enum class PointInRangeMatchOptions { Sqare = 0, Circle = 1 };

}  // namespace Mervane::Numerics
