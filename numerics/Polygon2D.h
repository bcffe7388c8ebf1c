#pragma once
// A plane polygon: points in drawing order, closed by the edge from the last point back to the
// first. Regular polygons are laid out on a screen-style axis where Y grows downwards.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "numerics/Point2D.h"

namespace Mervane::Numerics {

class Polygon2D {
public:
    enum class TouchTestMode { IncludeBorder = 0, WithoutBorder = 1 };

    Polygon2D() = default;
    explicit Polygon2D(std::span<const Point2D> points) : points_(points.begin(), points.end()) {}
    // `count` vertices at distance `size` from `center`, the first at `degree` (plus half a step)
    // clockwise from up. count < 3, degree outside [0, 360) or size < 1 raise
    // ArgumentOutOfRangeException.
    Polygon2D(int count, const Point2D& center, double size, int degree);

    const std::vector<Point2D>& Points() const { return points_; }
    std::vector<Point2D>& Points() { return points_; }

    // The point at distance r from center, d degrees clockwise from up (Y down); the offsets are
    // rounded to single precision.
    static Point2D GetRegularPoint(const Point2D& center, double d, double r);

    // A vertex, or a point on an edge between its end points.
    bool IsPointAffected(const Point2D& point) const;
    // Inside by the crossing rule; points on the border count as inside with IncludeBorder and
    // as outside with WithoutBorder. An empty polygon contains nothing.
    bool IsPointInPolygon(const Point2D& point, TouchTestMode mode) const;

    double Perimeter() const;
    void FlipX();
    void FlipY();
    void FlipXY();

    // The same points, in any order.
    friend bool operator==(const Polygon2D& a, const Polygon2D& b);
    bool Equals(const Polygon2D& other) const { return *this == other; }
    // XOR of the points' hashes (independent of their order).
    std::size_t GetHashCode() const;
    // "Points: " and the number of points.
    std::string ToString() const;

private:
    template <class Transform>
    void TransformPoints(Transform transform);

    std::vector<Point2D> points_;
};

std::ostream& operator<<(std::ostream& out, const Polygon2D& polygon);

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::Polygon2D> {
    std::size_t operator()(const Mervane::Numerics::Polygon2D& polygon) const noexcept { return polygon.GetHashCode(); }
};
