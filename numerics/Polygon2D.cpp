/*
 * Builds regular polygons, then tests, measures, mirrors and compares polygons, all over one
 * ordered vertex list. Edges are not stored: the tests and the perimeter pair each vertex with its
 * neighbour and wrap round at the end. IsPointInPolygon settles the border through IsPointAffected
 * before it counts crossings.
 */
#include "numerics/Polygon2D.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "base/Exceptions.h"
#include "numerics/Constants.h"
#include "numerics/Extensions.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace {

using Resources::ResourceManager;

// Rounds to single precision. The volatile store keeps the rounding: g++ 12 at -O2 drops the
// float conversion of sin/cos products that it merges into one sincos call.
double Single(double value) {
    const volatile float rounded = static_cast<float>(value);
    return rounded;
}

}  // namespace

Polygon2D::Polygon2D(int count, const Point2D& center, double size, int degree) {
    if (count <= 2) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "count", "3"), "count");
    }
    if (degree < 0 || degree >= 360) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustInRangeWithoutRight", "degree", "0", "360"), "degree");
    }
    if (size < 1) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "size", "1"), "size");
    }
    // The start angle is brought below one step. With count 5 and degree 100, step is 72, degree
    // becomes 28 and offset is 36, so the vertices stand at 64, 136, 208, 280 and 352.
    const int step = 360 / count;
    while (degree >= step) degree -= step;
    const int offset = 180 / count;
    for (int i = 0; i < count; ++i) {
        double angle = degree + (360.0 / count) * i + offset;
        // The sum stays below 360 + offset, so one subtraction brings it into the range
        // GetRegularPoint handles.
        if (angle >= 360) angle -= 360;
        points_.push_back(GetRegularPoint(center, angle, size));
    }
}

Point2D Polygon2D::GetRegularPoint(const Point2D& center, double d, double r) {
    const double x = center.X();
    const double y = center.Y();
    // The axis directions are handled apart, so no sine or cosine residue shifts the centre's own
    // coordinate. Between them t is an acute angle to an axis: d = 30 and r = 10 give t = 60°,
    // about 5 right and 8.66 up.
    if (d == 0) return {x, Single(y - r)};
    if (d > 0 && d < 90) {
        const double t = (90 - d) / 180 * Constants::PI;
        return {x + Single(std::cos(t) * r), y - Single(std::sin(t) * r)};
    }
    if (d == 90) return {Single(x + r), y};
    if (d > 90 && d < 180) {
        const double t = (180 - d) / 180 * Constants::PI;
        return {x + Single(std::sin(t) * r), y + Single(std::cos(t) * r)};
    }
    if (d == 180) return {x, y + r};
    if (d > 180 && d < 270) {
        const double t = (270 - d) / 180 * Constants::PI;
        return {x - Single(std::cos(t) * r), y + Single(std::sin(t) * r)};
    }
    if (d == 270) return {Single(x - r), y};
    if (d > 270 && d < 360) {
        const double t = (360 - d) / 180 * Constants::PI;
        return {x - Single(std::sin(t) * r), y - Single(std::cos(t) * r)};
    }
    // Reached when d is outside [0, 360) or NaN; the centre is ignored.
    return {0, 0};
}

bool Polygon2D::IsPointAffected(const Point2D& point) const {
    if (std::find(points_.begin(), points_.end(), point) != points_.end()) return true;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point2D& next = points_[(i + 1) % points_.size()];
        // Equal neighbours, or a lone vertex paired with itself, form no edge.
        if (points_[i] != next && point.IsPointOnLineSegment(points_[i], next)) return true;
    }
    return false;
}

bool Polygon2D::IsPointInPolygon(const Point2D& point, TouchTestMode mode) const {
    switch (mode) {
        case TouchTestMode::IncludeBorder:
            if (IsPointAffected(point)) return true;
            break;
        case TouchTestMode::WithoutBorder:
            if (IsPointAffected(point)) return false;
            break;
    }
    bool inside = false;
    // j trails i and starts at the last vertex, which gives the closing edge. With no points
    // size() - 1 wraps, but the body never runs.
    for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        const Point2D& a = points_[i];
        const Point2D& b = points_[j];
        // Counts edges crossed by a ray towards +X. The paired > tests skip horizontal edges, so
        // the divisor is never zero. For (1,2) in the square (0,0), (4,0), (4,4), (0,4), only the
        // edge at X = 4 lies to the right: one flip, inside.
        if ((a.Y() > point.Y()) != (b.Y() > point.Y()) &&
            point.X() < (b.X() - a.X()) * (point.Y() - a.Y()) / (b.Y() - a.Y()) + a.X()) {
            inside = !inside;
        }
    }
    return inside;
}

double Polygon2D::Perimeter() const {
    double perimeter = 0.0;
    for (std::size_t i = 0; i < points_.size(); ++i)
        perimeter += points_[i].Distance(points_[(i + 1) % points_.size()]);
    return perimeter;
}

template <class Transform>
void Polygon2D::TransformPoints(Transform transform) {
    // The new list is built apart, so points_ stays unchanged if a transform or an allocation
    // throws.
    std::vector<Point2D> flipped;
    flipped.reserve(points_.size());
    for (const auto& point : points_) flipped.push_back(transform(point));
    points_ = std::move(flipped);
}

void Polygon2D::FlipX() {
    TransformPoints([](const Point2D& p) { return Point2D(-p.X(), p.Y()); });
}

void Polygon2D::FlipY() {
    TransformPoints([](const Point2D& p) { return Point2D(p.X(), -p.Y()); });
}

void Polygon2D::FlipXY() {
    TransformPoints([](const Point2D& p) { return Point2D(-p.X(), -p.Y()); });
}

bool operator==(const Polygon2D& a, const Polygon2D& b) {
    if (a.points_.size() != b.points_.size()) return false;
    // Sorts a copy, so both polygons keep their drawing order. Repeats count: {p, p, q} differs
    // from {p, q, q}.
    const auto sorted = [](std::vector<Point2D> points) {
        std::sort(points.begin(), points.end(), [](const Point2D& p, const Point2D& q) {
            return p.X() < q.X() || (p.X() == q.X() && p.Y() < q.Y());
        });
        return points;
    };
    return sorted(a.points_) == sorted(b.points_);
}

std::size_t Polygon2D::GetHashCode() const { return Extensions::GetItemsHashCode(points_); }

std::string Polygon2D::ToString() const { return "Points: " + std::to_string(points_.size()); }

std::ostream& operator<<(std::ostream& out, const Polygon2D& polygon) { return out << polygon.ToString(); }

}  // namespace Mervane::Numerics
