#pragma once
// The closest hit of a ray cast.
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Engine::Collider* collider = nullptr;

    // The collider's attached body, or null.
    Engine::Rigidbody* Rigidbody() const;
    // The object of the body that owns the collider, or else of the collider itself.
    Engine::GameObject& GameObject() const;
    Engine::Transform& Transform() const;
};

}  // namespace Engine
