/*
 * Implements a plane point whose only position state is x and y. Polar values are computed from
 * them on each read, and a polar setter turns them into a new x and y at once. Distance, range and
 * angle work is passed to the PointMath helpers shared with the 3D point.
 */
#include "numerics/Point2D.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <tuple>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/NumberText.h"
#include "numerics/Calculator.h"
#include "numerics/IPoint.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

void Point2D::SetCoordinates(std::span<const double> value) {
    // Checked before any write, so a wrong count leaves the point unchanged.
    PointMath::CheckCoordinateCount(value, Dimension());
    x_ = value[0];
    y_ = value[1];
}

double Point2D::Distance(const Point2D& p2) const {
    return PointMath::Distance(std::array{x_, y_}, std::array{p2.x_, p2.y_});
}

bool Point2D::IsInRangeOf(const Point2D& point2, double accuracy, PointInRangeMatchOptions rangeType) const {
    return PointMath::IsInRange(std::array{x_, y_}, std::array{point2.x_, point2.y_}, accuracy, rangeType);
}

double Point2D::PolarRadius() const { return Calculator::Sqrt(x_ * x_ + y_ * y_); }

void Point2D::SetPolarRadius(double radius) {
    std::tie(x_, y_) = PointMath::FromPolar(radius, PointMath::PlaneAngle(x_, y_, angleUnit_), angleUnit_);
}

double Point2D::PolarAnglePhi() const { return PointMath::PlaneAngle(x_, y_, angleUnit_); }

// The angle is not stored: at the origin the radius is 0 and the given angle is lost. To place
// such a point, set the radius first, then the angle.
void Point2D::SetPolarAnglePhi(double angle) {
    std::tie(x_, y_) = PointMath::FromPolar(PolarRadius(), angle, angleUnit_);
}

bool Point2D::IsPointOnLine(const Point2D& p1, const Point2D& p2) const {
    if (p1 == p2) {
        throw Base::ArgumentException(Resources::ResourceManager::GetMessage("Arg_XCantEqualWithY", "p1", "p2"));
    }
    // Cross-multiplied slopes need no division, so vertical lines work: (1, 2) on the line from
    // (0, 0) to (2, 4) gives 1 * 4 == 2 * 2. The comparison has no tolerance for rounding.
    return (x_ - p1.x_) * (p2.y_ - p1.y_) == (y_ - p1.y_) * (p2.x_ - p1.x_);
}

bool Point2D::IsPointOnLineSegment(const Point2D& p1, const Point2D& p2) const {
    // The bounds are inclusive because a horizontal or vertical segment has equal minimum and
    // maximum on one axis; the end points are ruled out separately. Equal p1 and p2 raise the
    // exception of IsPointOnLine.
    return IsPointOnLine(p1, p2) && *this != p1 && *this != p2 && std::min(p1.x_, p2.x_) <= x_ &&
           x_ <= std::max(p1.x_, p2.x_) && std::min(p1.y_, p2.y_) <= y_ && y_ <= std::max(p1.y_, p2.y_);
}

namespace {

Point2D FromCoordinates(const std::vector<double>& coordinates) { return Point2D(coordinates[0], coordinates[1]); }

}  // namespace

Point2D operator+(const Point2D& point, const Vector& vector) {
    return FromCoordinates(PointMath::Move(point.Coordinates(), vector, 1.0));
}

Point2D operator-(const Point2D& point, const Vector& vector) {
    return FromCoordinates(PointMath::Move(point.Coordinates(), vector, -1.0));
}

// (1, 1) minus (4, 5) gives (3, 4), the reverse of ordinary subtraction.
Vector operator-(const Point2D& point1, const Point2D& point2) {
    return Vector{point2.x_ - point1.x_, point2.y_ - point1.y_};
}

// XOR ignores order, so (1, 2) and (2, 1) collide, and points with x equal to y hash to 0.
std::size_t Point2D::GetHashCode() const { return std::hash<double>{}(x_) ^ std::hash<double>{}(y_); }

std::string Point2D::ToString() const {
    const auto& invariant = Base::Culture::Invariant();
    return Base::Format("({0}|{1})", Base::ToString(x_, invariant), Base::ToString(y_, invariant));
}

std::ostream& operator<<(std::ostream& out, const Point2D& point) { return out << point.ToString(); }

}  // namespace Mervane::Numerics
