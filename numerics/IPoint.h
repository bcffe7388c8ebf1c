#pragma once
// The interface of the point types, and the coordinate arithmetic they share.
#include <concepts>
#include <span>
#include <utility>
#include <vector>

#include "numerics/AngleUnits.h"
#include "numerics/PointInRangeMatchOptions.h"
#include "numerics/Vector.h"

namespace Mervane::Numerics {

template <class T>
concept IPoint = requires(const T& point, T& target, const T& point2, std::span<const double> coordinates,
                          double accuracy, PointInRangeMatchOptions rangeType) {
    { point.Distance(point2) } -> std::convertible_to<double>;
    { point.Dimension() } -> std::convertible_to<int>;
    { point.Coordinates() } -> std::convertible_to<std::vector<double>>;
    target.SetCoordinates(coordinates);
    { point.IsInRangeOf(point2, accuracy, rangeType) } -> std::convertible_to<bool>;
    { point.ToVector() } -> std::same_as<Vector>;
};

namespace PointMath {

// Euclidean distance of two coordinate lists of the same length.
double Distance(std::span<const double> p1, std::span<const double> p2);

// Sqare: every coordinate of p2 within [p1 − accuracy, p1 + accuracy]; Circle: distance ≤ accuracy.
// Another option raises ArgumentOutOfRangeException.
bool IsInRange(std::span<const double> p1, std::span<const double> p2, double accuracy,
               PointInRangeMatchOptions rangeType);

// New coordinates for a point of `dimension` coordinates: ArgumentOutOfRangeException for
// another length.
void CheckCoordinateCount(std::span<const double> value, int dimension);

// The coordinates moved by the vector (sign +1) or against it (sign −1); a vector of another
// dimension raises ArgumentDifferentException.
std::vector<double> Move(std::span<const double> point, const Vector& vector, double sign);

// The angle of (x, y) about the origin, counter-clockwise from +X, in [0, one full turn) of
// `unit`; 0 for the origin.
double PlaneAngle(double x, double y, AngleUnits unit);

// The plane point at `radius` from the origin and `angle` (in `unit`) from +X.
std::pair<double, double> FromPolar(double radius, double angle, AngleUnits unit);

}  // namespace PointMath

}  // namespace Mervane::Numerics
