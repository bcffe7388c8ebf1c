/*
 * Emits the triangles for the visible part of a partly filled rectangle. Write clamps the amount
 * and picks a shape: Linear cuts one quad along an axis, while Radial builds a fan around the
 * centre whose outer points lie on the rectangle's border. Positions are worked out in normalised
 * 0..1 coordinates, so one calculation serves rectangles of every proportion.
 */
#include "engine/ui/FillGeometry.h"

#include <cmath>

namespace Engine {
namespace {

// The point where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the
// square -1..1, in normalised rectangle coordinates (0..1).
Vector2 SquareEdgePoint(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component stretches the unit vector until it touches the square: 45
    // degrees gives (1, 1), which maps to the corner (1, 1). Sine and cosine are never both zero,
    // so the divisor is not zero.
    const Vector2 onEdge = direction / Mathf::Max(std::fabs(direction.x), std::fabs(direction.y));
    return {(onEdge.x + 1.0f) * 0.5f, (onEdge.y + 1.0f) * 0.5f};
}

}  // namespace

void FillGeometry::Write(UiMeshWriter& writer, FillMethod method, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) {
        return;
    }
    switch (method) {
        case FillMethod::Horizontal: Linear(writer, false, origin, amount); break;
        case FillMethod::Vertical: Linear(writer, true, origin, amount); break;
        case FillMethod::Radial360: Radial(writer, origin, clockwise, amount); break;
    }
}

void FillGeometry::Linear(UiMeshWriter& writer, bool vertical, int origin, float amount) {
    // Any origin other than 1 fills from the minimum side. From the maximum side, amount 0.25
    // covers 0.75 to 1.
    const bool fromMax = origin == 1;
    const float start = fromMax ? 1.0f - amount : 0.0f;
    const float end = fromMax ? 1.0f : amount;
    if (vertical) {
        writer.Quad({0.0f, start}, {1.0f, end});
    } else {
        writer.Quad({start, 0.0f}, {end, 1.0f});
    }
}

void FillGeometry::Radial(UiMeshWriter& writer, int origin, bool clockwise, float amount) {
    static constexpr float OriginDegrees[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    // The double modulo brings negative origins into 0..3 as well: -1 becomes 3.
    const float startDegrees = OriginDegrees[((origin % 4) + 4) % 4];
    const float sweep = amount * 360.0f;
    const float direction = clockwise ? -1.0f : 1.0f;
    const Rect& rect = writer.ElementRect();

    const std::uint32_t centre = writer.Add(rect.center());
    std::uint32_t previous = writer.Add(rect.NormalizedToPoint(SquareEdgePoint(startDegrees)));
    // Corners lie at 45 + 90k degrees; the fan turns at each one it passes.
    const float startOffset = std::fmod(clockwise ? startDegrees + 315.0f : 405.0f - startDegrees, 90.0f);
    // Degrees from the start to the first corner. A start exactly on a corner would give 0 and a
    // triangle without area, so the next corner is taken instead.
    float travelled = startOffset > 0.0f ? startOffset : 90.0f;
    // With amount 0.5 the sweep is 180: corners are added at 45 and 135, then the end point at
    // 180, making three triangles. The strict comparison leaves a corner that coincides with the
    // end to the final point, so it is not added twice.
    while (travelled < sweep) {
        const std::uint32_t corner =
            writer.Add(rect.NormalizedToPoint(SquareEdgePoint(startDegrees + direction * travelled)));
        writer.Triangle(centre, previous, corner);
        previous = corner;
        travelled += 90.0f;
    }
    const std::uint32_t last = writer.Add(rect.NormalizedToPoint(SquareEdgePoint(startDegrees + direction * sweep)));
    writer.Triangle(centre, previous, last);
}

}  // namespace Engine
