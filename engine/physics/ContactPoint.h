#pragma once
// One point of a contact between two colliders, in world space.
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this one.
    Vector3 normal;
    // Negative when the colliders overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace Engine
