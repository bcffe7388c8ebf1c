/*
 * Keeps a collider's fields and the physics scene in step. The setters store the new value first
 * and then notify the scene, but only while binding_ is set; without a binding the fields alone
 * hold the state, until OnEnable hands the collider to the scene.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyBinding.h"
#include "engine/physics/detail/ColliderBinding.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace Engine {

void Collider::Describe(FieldTable& table) {
    table.Add("isTrigger", &Collider::isTrigger_).Add("center", &Collider::center_);
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) {
        return;
    }
    isTrigger_ = isTrigger;
    if (binding_ != nullptr) {
        PhysicsWorld::Instance().Scene().TriggerChanged(*this);
    }
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    GeometryChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // A binding that is up to date already knows its body. While it is stale or absent, the answer
    // comes from a search up the hierarchy instead.
    if (binding_ != nullptr && !binding_->attachmentStale) {
        return binding_->Body() != nullptr ? &binding_->Body()->Owner() : nullptr;
    }
    return GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() { PhysicsWorld::Instance().Scene().Add(*this); }

void Collider::OnDisable() {
    if (binding_ != nullptr) {
        PhysicsWorld::Instance().Scene().Remove(*this);
    }
}

void Collider::GeometryChanged() {
    if (binding_ != nullptr) {
        PhysicsWorld::Instance().Scene().GeometryChanged(*this);
    }
}

}  // namespace Engine
