/*
 * Connects one Rigidbody to one Bullet body for as long as the binding lives, carrying poses in
 * both directions. Synchronize brings Bullet up to date, by a full rebuild when settings or the
 * set of solids changed and otherwise by copying just the poses that moved; WriteBack takes a
 * dynamic body's pose to the transform. seenChange_ records the transform's change count at the
 * last exchange, so that the binding does not mistake its own write for a move by game code.
 */
#include "engine/physics/detail/BodyBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderBinding.h"

namespace Engine::PhysicsDetail {

namespace {

// Drag d removes d × dt of the velocity per step; Bullet's damping c keeps (1 - c)^dt of it.
btScalar BulletDamping(float drag) {
    const float dt = Time::FixedDeltaTime();
    const float keptPerStep = 1.0f - std::max(drag, 0.0f) * dt;
    if (keptPerStep <= 0.0f) {
        return 1.0f;
    }
    // At drag 2 and a step of 0.02 the kept share is 0.96, so the damping is 1 - 0.96^50, about
    // 0.87.
    return 1.0f - std::pow(keptPerStep, 1.0f / dt);
}

bool SamePose(const btTransform& a, const btTransform& b) {
    constexpr btScalar tolerance = 1e-6f;
    // A quaternion and its negative describe the same rotation, so only the magnitude of the dot
    // product counts.
    return (a.getOrigin() - b.getOrigin()).length2() <= tolerance * tolerance &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) <= tolerance;
}

}  // namespace

BodyBinding::BodyBinding(Rigidbody& owner, btDiscreteDynamicsWorld& world)
    : owner_(owner), transform_(owner.Transform()), world_(world), compound_(false) {
    info_.body = this;
    body_ = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(owner.EffectiveMass(), nullptr, &emptyShape_));
    body_->setUserPointer(&info_);
    // Bullet does not move sleeping bodies, and nothing here wakes one before applying a force, so
    // sleeping is turned off.
    body_->setActivationState(DISABLE_DEACTIVATION);
    body_->setLinearVelocity(ToBullet(owner.velocity_));
    body_->setAngularVelocity(ToBullet(owner.angularVelocity_));
    owner_.binding_ = this;
}

BodyBinding::~BodyBinding() {
    if (body_->isInWorld()) {
        world_.removeRigidBody(body_.get());
    }
    owner_.velocity_ = FromBullet(body_->getLinearVelocity());
    owner_.angularVelocity_ = FromBullet(body_->getAngularVelocity());
    owner_.binding_ = nullptr;
}

BodyBinding* BodyBinding::Of(const Rigidbody& body) { return body.binding_; }

bool BodyBinding::IsDynamic() const { return !body_->isStaticOrKinematicObject(); }

Collider* BodyBinding::SolidAt(int childIndex) const {
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= solids_.size()) {
        return nullptr;
    }
    return &solids_[static_cast<std::size_t>(childIndex)]->Owner();
}

void BodyBinding::AddSolid(ColliderBinding& collider) {
    solids_.push_back(&collider);
    shapeChanged_ = true;
}

void BodyBinding::RemoveSolid(ColliderBinding& collider) {
    // Out of the compound at once: the collider's shape may go before the next rebuild.
    compound_.removeChildShape(&collider.Shape());
    // Bullet fills the gap with its last child while erase shifts the later entries down, so the
    // indices of solids_ and compound_ are sure to agree again only after the rebuild requested
    // next.
    std::erase(solids_, &collider);
    shapeChanged_ = true;
}

void BodyBinding::Synchronize() {
    if (settingsChanged_ || shapeChanged_) {
        Rebuild();
        return;
    }
    PushPose();
    UpdateChildPoses();
}

void BodyBinding::WriteBack() {
    if (!IsDynamic() || !body_->isInWorld()) {
        return;
    }
    const btTransform& pose = body_->getWorldTransform();
    transform_.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()).Normalized());
    seenChange_ = transform_.ChangeCount();
}

void BodyBinding::Rebuild() {
    // Bullet sorts a body into its lists and gives it gravity when it is added, going by its flags
    // at that moment. The body therefore comes out before they change and goes back in at the end.
    if (body_->isInWorld()) {
        world_.removeRigidBody(body_.get());
    }
    const btTransform pose = TransformPose();
    while (compound_.getNumChildShapes() > 0) {
        compound_.removeChildShapeByIndex(compound_.getNumChildShapes() - 1);
    }
    for (ColliderBinding* solid : solids_) {
        compound_.addChildShape(pose.inverse() * solid->WorldPose(), &solid->Shape());
        solid->MarkSeen();
    }
    body_->setCollisionShape(solids_.empty() ? static_cast<btCollisionShape*>(&emptyShape_) : &compound_);

    const bool kinematic = owner_.IsKinematic();
    int flags =
        body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body_->setCollisionFlags(flags);

    const btScalar mass = kinematic ? 0.0f : owner_.EffectiveMass();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (mass > 0.0f) {
        if (solids_.empty()) {
            // A solid ball of radius 0.5 stands in for a body without solid colliders.
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
        } else {
            compound_.calculateLocalInertia(mass, inertia);
        }
    }
    body_->setMassProps(mass, inertia);
    const btScalar turning = owner_.FreezeRotation() ? 0.0f : 1.0f;
    body_->setAngularFactor(btVector3(turning, turning, turning));
    // The zero angular factor stops new turning but not the spin the body already has, so that is
    // cleared too.
    if (owner_.FreezeRotation()) {
        body_->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    body_->setDamping(BulletDamping(owner_.Drag()), BulletDamping(owner_.AngularDrag()));

    if (owner_.UseGravity()) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        // The flag keeps addRigidBody below from applying the world's gravity, and the zero clears
        // what an earlier insertion stored in the body.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }

    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    if (kinematic) {
        body_->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body_->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    body_->setInterpolationLinearVelocity(body_->getLinearVelocity());
    body_->setInterpolationAngularVelocity(body_->getAngularVelocity());
    body_->updateInertiaTensor();
    world_.addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    seenChange_ = transform_.ChangeCount();
    shapeChanged_ = false;
    settingsChanged_ = false;
}

void BodyBinding::PushPose() {
    if (transform_.ChangeCount() == seenChange_) {
        return;
    }
    const btTransform pose = TransformPose();
    body_->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between its interpolation
    // pose and its world pose. Leaving the old interpolation pose there lets the move push other
    // bodies, while a dynamic body is simply placed anew.
    if (IsDynamic()) {
        body_->setInterpolationWorldTransform(pose);
    }
    world_.updateSingleAabb(body_.get());
    seenChange_ = transform_.ChangeCount();
}

void BodyBinding::UpdateChildPoses() {
    bool changed = false;
    for (std::size_t i = 0; i < solids_.size(); ++i) {
        ColliderBinding& solid = *solids_[i];
        if (!solid.Moved()) {
            continue;
        }
        const btTransform pose = ChildPose(solid);
        const int index = static_cast<int>(i);
        // When the body and the solid moved together, their relative pose is unchanged and the
        // compound can stay as it is.
        if (!SamePose(pose, compound_.getChildTransform(index))) {
            // Passing false postpones the compound's bounds, which are recalculated once after the
            // loop instead of for each moved solid.
            compound_.updateChildTransform(index, pose, false);
            changed = true;
        }
        solid.MarkSeen();
    }
    if (changed) {
        compound_.recalculateLocalAabb();
        world_.updateSingleAabb(body_.get());
    }
}

btTransform BodyBinding::TransformPose() const { return ToBullet(transform_.Position(), transform_.Rotation()); }

btTransform BodyBinding::ChildPose(const ColliderBinding& collider) const {
    return TransformPose().inverse() * collider.WorldPose();
}

}  // namespace Engine::PhysicsDetail
