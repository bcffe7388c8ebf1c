/*
 * Stores a box's edge lengths, reports changes through GeometryChanged and builds its shape
 * description on request.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace Engine {

void BoxCollider::Describe(FieldTable& table) {
    Collider::Describe(table);
    table.Add("size", &BoxCollider::size_, FieldLimit::Between(0, 1e6));
}

void BoxCollider::SetSize(Vector3 size) {
    // Taking magnitudes keeps the lengths non-negative, matching the lower limit given in
    // Describe.
    size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    GeometryChanged();
}

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.shape = ColliderShape::Box;
    geometry.center = Center();
    geometry.size = size_;
    return geometry;
}

}  // namespace Engine
