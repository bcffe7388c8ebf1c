/*
 * Constructs planes from a normal or three points, flips them and intersects them with rays.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace Engine {

Plane::Plane(Vector3 inNormal, float inDistance) : normal(inNormal.Normalized()), distance(inDistance) {}

// The distance reads the normalised member, which is initialised first because it is declared
// first.
Plane::Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point)) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

Plane Plane::Flipped() const {
    Plane flipped;
    flipped.normal = -normal;
    flipped.distance = -distance;
    return flipped;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float approach = Vector3::Dot(ray.direction, normal);
    const float height = GetDistanceToPoint(ray.origin);
    if (std::fabs(approach) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // Height 5 and approach -0.5 give 10; an origin on the plane gives 0, not a hit.
    enter = -height / approach;
    return enter > 0.0f;
}

}  // namespace Engine
