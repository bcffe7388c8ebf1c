#pragma once
// A point in the plane, with polar coordinates read and written in the point's angle unit.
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

class Point2D {
public:
    Point2D() = default;
    Point2D(double x, double y) : x_(x), y_(y) {}

    double X() const { return x_; }
    double Y() const { return y_; }
    void SetX(double x) { x_ = x; }
    void SetY(double y) { y_ = y; }
    AngleUnits AngleUnit() const { return angleUnit_; }
    void SetAngleUnit(AngleUnits angleUnit) { angleUnit_ = angleUnit; }

    int Dimension() const { return 2; }
    std::vector<double> Coordinates() const { return {x_, y_}; }
    // Two values, else ArgumentOutOfRangeException.
    void SetCoordinates(std::span<const double> value);
    Vector ToVector() const { return Vector{x_, y_}; }

    double Distance(const Point2D& p2) const;
    bool IsInRangeOf(const Point2D& point2, double accuracy, PointInRangeMatchOptions rangeType) const;

    // √(X² + Y²), and the angle from +X in [0, one full turn). The setters convert the whole point:
    // the radius keeps the angle, the angle keeps the radius (the origin keeps angle 0).
    double PolarRadius() const;
    void SetPolarRadius(double radius);
    double PolarAnglePhi() const;
    void SetPolarAnglePhi(double angle);

    // On the straight line through p1 and p2 (exact collinearity of the three points, which holds
    // for horizontal and vertical lines too); p1 equal to p2 raises ArgumentException.
    bool IsPointOnLine(const Point2D& p1, const Point2D& p2) const;
    // On the line and between the end points, the end points themselves excluded.
    bool IsPointOnLineSegment(const Point2D& p1, const Point2D& p2) const;

    // Moved by a vector of dimension 2 (else ArgumentDifferentException); the result is in radians.
    friend Point2D operator+(const Point2D& point, const Vector& vector);
    friend Point2D operator-(const Point2D& point, const Vector& vector);
    // The vector that leads from point1 to point2 (point2 − point1).
    friend Vector operator-(const Point2D& point1, const Point2D& point2);
    static Point2D Add(const Point2D& point, const Vector& vector) { return point + vector; }
    static Point2D Subtract(const Point2D& point, const Vector& vector) { return point - vector; }
    static Vector Subtract(const Point2D& point1, const Point2D& point2) { return point1 - point2; }

    // Equal coordinates; the angle unit is not compared.
    friend bool operator==(const Point2D& a, const Point2D& b) { return a.x_ == b.x_ && a.y_ == b.y_; }
    bool Equals(const Point2D& other) const { return *this == other; }
    std::size_t GetHashCode() const;
    // "(X|Y)" in the invariant culture.
    std::string ToString() const;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    AngleUnits angleUnit_ = AngleUnits::Radian;
};

std::ostream& operator<<(std::ostream& out, const Point2D& point);

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::Point2D> {
    std::size_t operator()(const Mervane::Numerics::Point2D& point) const noexcept { return point.GetHashCode(); }
};

template <>
struct fmt::formatter<Mervane::Numerics::Point2D> : fmt::formatter<std::string_view> {
    auto format(const Mervane::Numerics::Point2D& point, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(point.ToString(), ctx);
    }
};
