#pragma once
// A point in space, with spherical (polar) and cylindrical coordinates read and written in the
// point's angle unit.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "numerics/AngleUnits.h"
#include "numerics/PointInRangeMatchOptions.h"
#include "numerics/Vector.h"

namespace Mervane::Numerics {

class Point3D {
public:
    Point3D() = default;
    Point3D(double x, double y, double z) : x_(x), y_(y), z_(z) {}

    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }
    void SetX(double x) { x_ = x; }
    void SetY(double y) { y_ = y; }
    void SetZ(double z) { z_ = z; }
    AngleUnits AngleUnit() const { return angleUnit_; }
    void SetAngleUnit(AngleUnits angleUnit) { angleUnit_ = angleUnit; }

    int Dimension() const { return 3; }
    std::vector<double> Coordinates() const { return {x_, y_, z_}; }
    // Three values, else ArgumentOutOfRangeException.
    void SetCoordinates(std::span<const double> value);
    Vector ToVector() const { return Vector{x_, y_, z_}; }

    double Distance(const Point3D& p2) const;
    bool IsInRangeOf(const Point3D& point2, double accuracy, PointInRangeMatchOptions rangeType) const;

    // Spherical coordinates: radius √(X² + Y² + Z²), polar angle θ = acos(Z / radius) from +Z, and
    // φ = atan(Y / X) (which folds the left half-plane onto the right one). Angles are in the
    // point's unit.
    double PolarRadius() const;
    double PolarAngleTheta() const;
    double PolarAnglePhi() const;
    // Cylindrical coordinates: √(X² + Y²) and the angle of (X, Y) from +X in [0, one full turn).
    double CylindricalRadius() const;
    double CylindricalAnglePhi() const;

    // The setters convert the whole point at once: the new component replaces its old value, the
    // other components of the same system keep theirs (the azimuth taken over the full turn, the
    // origin's angles as 0), and the point is rebuilt from them.
    void SetPolarRadius(double radius);
    void SetPolarAngleTheta(double angle);
    void SetPolarAnglePhi(double angle);
    void SetCylindricalRadius(double radius);
    void SetCylindricalAnglePhi(double angle);

    // Moved by a vector of dimension 3 (else ArgumentDifferentException); the result is in radians.
    friend Point3D operator+(const Point3D& point, const Vector& vector);
    friend Point3D operator-(const Point3D& point, const Vector& vector);
    // The vector that leads from point1 to point2 (point2 − point1).
    friend Vector operator-(const Point3D& point1, const Point3D& point2);
    static Point3D Add(const Point3D& point, const Vector& vector) { return point + vector; }
    static Point3D Subtract(const Point3D& point, const Vector& vector) { return point - vector; }
    static Vector Subtract(const Point3D& point1, const Point3D& point2) { return point1 - point2; }

    // Equal coordinates; the angle unit is not compared.
    friend bool operator==(const Point3D& a, const Point3D& b) { return a.x_ == b.x_ && a.y_ == b.y_ && a.z_ == b.z_; }
    bool Equals(const Point3D& other) const { return *this == other; }
    std::size_t GetHashCode() const;
    // "(X|Y|Z)" in the invariant culture.
    std::string ToString() const;

private:
    struct Spherical {
        double radius, theta, phi;  // radians, phi over the full turn
    };
    Spherical ToSpherical() const;
    void SetSpherical(const Spherical& spherical);

    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
    AngleUnits angleUnit_ = AngleUnits::Radian;
};

std::ostream& operator<<(std::ostream& out, const Point3D& point);

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::Point3D> {
    std::size_t operator()(const Mervane::Numerics::Point3D& point) const noexcept { return point.GetHashCode(); }
};

template <>
struct fmt::formatter<Mervane::Numerics::Point3D> : fmt::formatter<std::string_view> {
    auto format(const Mervane::Numerics::Point3D& point, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(point.ToString(), ctx);
    }
};
