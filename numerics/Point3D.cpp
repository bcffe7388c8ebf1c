/*
 * Implements a point in space that stores only x, y and z and derives spherical and cylindrical
 * values from them. The spherical setters convert the whole point to radius, theta and phi,
 * replace one value and convert back. The cylindrical setters rewrite x and y alone. Angles pass
 * in and out in the point's own unit, while the spherical record holds radians.
 */
#include "numerics/Point3D.h"

#include <array>
#include <cmath>
#include <ostream>
#include <tuple>

#include "base/Format.h"
#include "base/NumberText.h"
#include "numerics/Calculator.h"
#include "numerics/IPoint.h"

namespace Mervane::Numerics {

void Point3D::SetCoordinates(std::span<const double> value) {
    PointMath::CheckCoordinateCount(value, Dimension());
    x_ = value[0];
    y_ = value[1];
    z_ = value[2];
}

double Point3D::Distance(const Point3D& p2) const {
    return PointMath::Distance(std::array{x_, y_, z_}, std::array{p2.x_, p2.y_, p2.z_});
}

bool Point3D::IsInRangeOf(const Point3D& point2, double accuracy, PointInRangeMatchOptions rangeType) const {
    return PointMath::IsInRange(std::array{x_, y_, z_}, std::array{point2.x_, point2.y_, point2.z_}, accuracy,
                                rangeType);
}

double Point3D::PolarRadius() const { return Calculator::Sqrt(x_ * x_ + y_ * y_ + z_ * z_); }

double Point3D::PolarAngleTheta() const {
    // Theta is the angle from the +Z axis: (0, 3, 4) has radius 5 and cosine 4 / 5.
    return Calculator::Acos(z_ / Calculator::Sqrt(z_ * z_ + x_ * x_ + y_ * y_), angleUnit_);
}

double Point3D::PolarAnglePhi() const { return Calculator::Atan(y_ / x_, angleUnit_); }

double Point3D::CylindricalRadius() const { return Calculator::Sqrt(x_ * x_ + y_ * y_); }

double Point3D::CylindricalAnglePhi() const { return PointMath::PlaneAngle(x_, y_, angleUnit_); }

Point3D::Spherical Point3D::ToSpherical() const {
    const double radius = PolarRadius();
    // The origin would give 0 / 0, and the NaN would spread to the coordinates through
    // SetSpherical. With theta 0, setting radius 5 on the origin leads to (0, 0, 5).
    const double theta = radius == 0.0 ? 0.0 : Calculator::Acos(z_ / radius);
    return {radius, theta, PointMath::PlaneAngle(x_, y_, AngleUnits::Radian)};
}

void Point3D::SetSpherical(const Spherical& spherical) {
    // Radius times sin(theta) is the length of the projection onto the XY plane, which phi then
    // turns; the rest of the radius goes into z.
    std::tie(x_, y_) =
        PointMath::FromPolar(spherical.radius * Calculator::Sin(spherical.theta), spherical.phi, AngleUnits::Radian);
    z_ = spherical.radius * Calculator::Cos(spherical.theta);
}

// Scales the point along its direction: radius 26 on (3, 4, 12), whose radius is 13, gives (6, 8,
// 24) up to rounding.
void Point3D::SetPolarRadius(double radius) {
    Spherical spherical = ToSpherical();
    spherical.radius = radius;
    SetSpherical(spherical);
}

// At the origin the radius is 0, so a new angle has no effect and is not remembered; set the
// radius first.
void Point3D::SetPolarAngleTheta(double angle) {
    Spherical spherical = ToSpherical();
    spherical.theta = Calculator::ToRadians(angle, angleUnit_);
    SetSpherical(spherical);
}

// On the Z axis the projection has length 0, so phi is lost there as well.
void Point3D::SetPolarAnglePhi(double angle) {
    Spherical spherical = ToSpherical();
    spherical.phi = Calculator::ToRadians(angle, angleUnit_);
    SetSpherical(spherical);
}

// Keeps z, unlike SetPolarRadius: radius 10 on (3, 4, 12) gives (6, 8, 12) up to rounding. The
// angle is read before x and y are overwritten.
void Point3D::SetCylindricalRadius(double radius) {
    std::tie(x_, y_) = PointMath::FromPolar(radius, CylindricalAnglePhi(), angleUnit_);
}

void Point3D::SetCylindricalAnglePhi(double angle) {
    std::tie(x_, y_) = PointMath::FromPolar(CylindricalRadius(), angle, angleUnit_);
}

namespace {

Point3D FromCoordinates(const std::vector<double>& c) { return Point3D(c[0], c[1], c[2]); }

}  // namespace

Point3D operator+(const Point3D& point, const Vector& vector) {
    return FromCoordinates(PointMath::Move(point.Coordinates(), vector, 1.0));
}

Point3D operator-(const Point3D& point, const Vector& vector) {
    return FromCoordinates(PointMath::Move(point.Coordinates(), vector, -1.0));
}

// Leads from point1 to point2: (1, 1, 1) minus (2, 3, 4) gives (1, 2, 3).
Vector operator-(const Point3D& point1, const Point3D& point2) {
    return Vector{point2.x_ - point1.x_, point2.y_ - point1.y_, point2.z_ - point1.z_};
}

// XOR ignores order, so points with the same coordinates in another order collide, and two equal
// coordinates cancel out.
std::size_t Point3D::GetHashCode() const {
    return std::hash<double>{}(x_) ^ std::hash<double>{}(y_) ^ std::hash<double>{}(z_);
}

std::string Point3D::ToString() const {
    const auto& invariant = Base::Culture::Invariant();
    return Base::Format("({0}|{1}|{2})", Base::ToString(x_, invariant), Base::ToString(y_, invariant),
                        Base::ToString(z_, invariant));
}

std::ostream& operator<<(std::ostream& out, const Point3D& point) { return out << point.ToString(); }

}  // namespace Mervane::Numerics
