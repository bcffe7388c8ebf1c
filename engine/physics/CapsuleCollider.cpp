/*
 * Keeps a capsule's radius, height and axis, and packs them with the inherited centre into a
 * ColliderGeometry. Each setter stores its value before calling GeometryChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "base/Exceptions.h"

namespace Engine {

void CapsuleCollider::Describe(FieldTable& table) {
    Collider::Describe(table);
    // The limits mirror the setters: lengths are not negative and the direction is an axis index
    // from 0 to 2.
    table.Add("radius", &CapsuleCollider::radius_, FieldLimit::Between(0, 1e6))
        .Add("height", &CapsuleCollider::height_, FieldLimit::Between(0, 1e6))
        .Add("direction", &CapsuleCollider::direction_, FieldLimit::Between(0, 2));
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::fabs(height);
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Checked before anything is stored, so a rejected direction leaves the capsule as it was.
    if (direction < 0 || direction > 2) {
        throw Base::ArgumentOutOfRangeException("A capsule's direction is 0 (X), 1 (Y) or 2 (Z).", "direction");
    }
    direction_ = direction;
    GeometryChanged();
}

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.shape = ColliderShape::Capsule;
    geometry.center = Center();
    geometry.radius = radius_;
    // Passed on as set, even when below twice the radius; nothing is clamped here.
    geometry.height = height_;
    geometry.direction = direction_;
    return geometry;
}

}  // namespace Engine
