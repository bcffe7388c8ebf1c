/*
 * Coordinate arithmetic on plain spans, so that points of different dimensions can share it.
 * Distance also serves the circular range test, while PlaneAngle and FromPolar convert between
 * plane and polar form in a chosen unit. Mismatched sizes raise exceptions in CheckCoordinateCount
 * and Move only.
 */
#include "numerics/IPoint.h"

#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "numerics/ArgumentDifferentException.h"
#include "numerics/Calculator.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics::PointMath {

using Resources::ResourceManager;

double Distance(std::span<const double> p1, std::span<const double> p2) {
    double sum = 0.0;
    // The length comes from p1 alone, so p2 must have at least as many coordinates.
    for (std::size_t i = 0; i < p1.size(); ++i) sum += (p1[i] - p2[i]) * (p1[i] - p2[i]);
    return Calculator::Sqrt(sum);
}

bool IsInRange(std::span<const double> p1, std::span<const double> p2, double accuracy,
               PointInRangeMatchOptions rangeType) {
    switch (rangeType) {
        case PointInRangeMatchOptions::Sqare:
            for (std::size_t i = 0; i < p1.size(); ++i) {
                // The negated test makes a NaN coordinate count as out of range.
                if (!(p1[i] - accuracy <= p2[i] && p2[i] <= p1[i] + accuracy)) return false;
            }
            return true;
        case PointInRangeMatchOptions::Circle: return Distance(p1, p2) <= accuracy;
    }
    throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_WrongEnumValue"), "rangeType");
}

void CheckCoordinateCount(std::span<const double> value, int dimension) {
    if (value.size() != static_cast<std::size_t>(dimension)) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ArraySize", "value", std::to_string(dimension)), "value");
    }
}

std::vector<double> Move(std::span<const double> point, const Vector& vector, double sign) {
    const int dimension = static_cast<int>(point.size());
    if (vector.Dimension() != dimension) {
        throw ArgumentDifferentException(ResourceManager::GetMessage("ArgDiff_Dimension", "point", "vector"), "vector",
                                         "point", dimension, vector.Dimension());
    }
    std::vector<double> moved(point.begin(), point.end());
    for (int i = 0; i < dimension; ++i) moved[static_cast<std::size_t>(i)] += sign * vector.Item(i);
    return moved;
}

double PlaneAngle(double x, double y, AngleUnits unit) {
    const double circle = Calculator::Circle(unit);
    // Atan covers only the half turn around +X, so points on the left are turned by half a circle:
    // (-1, -1) in degrees gives 45 + 180 = 225.
    if (x < 0.0) return Calculator::Atan(y / x, unit) + circle / 2.0;
    if (x > 0.0) {
        const double angle = Calculator::Atan(y / x, unit);
        // Below the X axis the angle is negative, and a full turn brings it into range: (1, -1)
        // gives -45 + 360 = 315.
        return y < 0.0 ? angle + circle : angle;
    }
    // Here x is zero and y / x has no use, so the sign of y picks three quarters, one quarter or,
    // at the origin, zero.
    if (y < 0.0) return circle * 3.0 / 4.0;
    return y > 0.0 ? circle / 4.0 : 0.0;
}

std::pair<double, double> FromPolar(double radius, double angle, AngleUnits unit) {
    return {radius * Calculator::Cos(angle, unit), radius * Calculator::Sin(angle, unit)};
}

}  // namespace Mervane::Numerics::PointMath
