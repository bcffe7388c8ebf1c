/*
 * Answers questions about the other side of a contact by asking the stored collider at call time.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

Rigidbody* Collision::Rigidbody() const { return other_->AttachedRigidbody(); }

GameObject& Collision::GameObject() const { return other_->GameObject(); }

Transform& Collision::Transform() const { return other_->Transform(); }

}  // namespace Engine
