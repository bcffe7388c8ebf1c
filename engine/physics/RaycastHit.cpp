/*
 * Resolves the body, object and transform behind a hit from its collider. The collider must be
 * set, so call these only on a hit that a successful ray cast filled.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* RaycastHit::Rigidbody() const { return collider->AttachedRigidbody(); }

GameObject& RaycastHit::GameObject() const {
    if (const Engine::Rigidbody* body = Rigidbody()) {
        return body->GameObject();
    }
    return collider->GameObject();
}

Transform& RaycastHit::Transform() const { return GameObject().Transform(); }

}  // namespace Engine
