/*
 * Adds a radius to the common collider fields and describes the sphere to the physics from them.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace Engine {

void SphereCollider::Describe(FieldTable& table) {
    Collider::Describe(table);
    table.Add("radius", &SphereCollider::radius_, FieldLimit::Between(0, 1e6));
}

void SphereCollider::SetRadius(float radius) {
    // A negative radius is taken by its magnitude, so -2 is stored as 2.
    radius_ = std::fabs(radius);
    GeometryChanged();
}

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.shape = ColliderShape::Sphere;
    geometry.center = Center();
    geometry.radius = radius_;
    return geometry;
}

}  // namespace Engine
