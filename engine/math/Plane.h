#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalised.
    Plane(Vector3 inNormal, float inDistance);
    // The plane through `point` facing along inNormal (normalised).
    Plane(Vector3 inNormal, Vector3 point);
    // The plane through three points, facing so that a, b, c turn clockwise when seen from the
    // side the normal points to.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the side the normal points to.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    Plane Flipped() const;

    // Intersects a ray with the plane. On a hit ahead of the origin, sets enter to the distance
    // along the ray and returns true. A ray parallel to the plane sets enter to 0; a plane behind
    // the origin sets enter to its (negative) distance; both return false.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace Engine
