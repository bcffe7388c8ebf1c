#pragma once
// The shape a collider describes, in its object's local units (before the object's scale).
#include "engine/math/Vector3.h"

namespace Engine {

enum class ColliderShape { Box, Sphere, Capsule };

struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    Vector3 center;
    Vector3 size = Vector3::One();  // box: full edge lengths
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule: end to end, caps included
    int direction = 1;              // capsule: axis 0 = X, 1 = Y, 2 = Z
};

}  // namespace Engine
