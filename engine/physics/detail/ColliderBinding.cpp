/*
 * Keeps one collider's Bullet shape in line with its geometry and scale, and wraps it in a
 * collision object of its own when the scene asks for one. Construction links the collider to this
 * binding and builds the first shape, so Shape() has something to return from then on.
 */
#include "engine/physics/detail/ColliderBinding.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace Engine::PhysicsDetail {

ColliderBinding::ColliderBinding(Collider& owner) : owner_(owner), transform_(owner.Transform()) {
    info_.collider = this;
    owner_.binding_ = this;
    RefreshShape();
}

ColliderBinding::~ColliderBinding() { owner_.binding_ = nullptr; }

ColliderBinding* ColliderBinding::Of(const Collider& collider) { return collider.binding_; }

btTransform ColliderBinding::WorldPose() const {
    return ToBullet(transform_.TransformPoint(owner_.Center()), transform_.Rotation());
}

bool ColliderBinding::Rebuild() {
    const Vector3 scale = transform_.LossyScale();
    // Moving or turning the object also leads here, but with equal scale the old shape still fits.
    if (shape_ && !geometryChanged_ && scale == builtScale_) {
        return false;
    }
    shape_ = MakeShape(owner_.Geometry(), scale);
    builtScale_ = scale;
    geometryChanged_ = false;
    if (standalone_) {
        standalone_->setCollisionShape(shape_.get());
    }
    return true;
}

btCollisionObject& ColliderBinding::MakeStandaloneObject() {
    standalone_ = std::make_unique<btCollisionObject>();
    standalone_->setCollisionShape(shape_.get());
    standalone_->setWorldTransform(WorldPose());
    standalone_->setUserPointer(&info_);
    // Bullet skips a pair whose objects are both inactive; staying active keeps contacts with a
    // sleeping body up to date.
    standalone_->setActivationState(DISABLE_DEACTIVATION);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (owner_.IsTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    standalone_->setCollisionFlags(flags);
    return *standalone_;
}

}  // namespace Engine::PhysicsDetail
