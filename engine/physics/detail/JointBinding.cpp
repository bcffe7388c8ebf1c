/*
 * Turns a character joint into a Bullet cone-twist constraint and corrects its drift after a step.
 * Synchronize discards the old constraint and builds a new one from the current poses whenever the
 * joint is marked changed; Release takes it out of the world and marks the joint again. The
 * constraint refers to both rigid bodies directly, so it has to be released before either of them
 * is destroyed.
 */
#include "engine/physics/detail/JointBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyBinding.h"
#include "engine/physics/detail/BulletMath.h"

namespace Engine::PhysicsDetail {

namespace {

// The joint's axes as the columns of a basis: twist along X, first swing about Y.
btMatrix3x3 JointBasis(Vector3 axis, Vector3 swingAxis) {
    // A zero axis falls back to X, because normalising it would divide by zero.
    btVector3 x = ToBullet(axis);
    if (x.length2() < 1e-12f) {
        x.setValue(1.0f, 0.0f, 0.0f);
    }
    x.normalize();
    btVector3 y = ToBullet(swingAxis);
    // Removing the part along x makes the axes perpendicular: axis (1,0,0) with swing axis (1,1,0)
    // gives y = (0,1,0) and z = (0,0,1). If nothing is left, the two were parallel and some
    // perpendicular is picked instead.
    y -= x * x.dot(y);
    if (y.length2() < 1e-12f) {
        btVector3 unused;
        btPlaneSpace1(x, y, unused);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // The constructor takes its values row by row, so listing all x components first puts each
    // axis in a column.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

btScalar Radians(float degrees) { return degrees * Mathf::Deg2Rad; }

}  // namespace

JointBinding::JointBinding(CharacterJoint& owner, btDiscreteDynamicsWorld& world) : owner_(owner), world_(world) {
    owner_.binding_ = this;
}

JointBinding::~JointBinding() {
    Release();
    owner_.binding_ = nullptr;
}

void JointBinding::Release() {
    if (constraint_) {
        world_.removeConstraint(constraint_.get());
        constraint_.reset();
    }
    own_ = nullptr;
    connected_ = nullptr;
    changed_ = true;
}

void JointBinding::Synchronize() {
    if (!changed_) {
        return;
    }
    Release();
    // This has to follow Release, which sets the flag.
    changed_ = false;
    Rigidbody* ownBody = owner_.GetComponent<Rigidbody>();
    Rigidbody* connectedBody = owner_.ConnectedBody();
    BodyBinding* own = ownBody != nullptr ? BodyBinding::Of(*ownBody) : nullptr;
    BodyBinding* connected = connectedBody != nullptr ? BodyBinding::Of(*connectedBody) : nullptr;
    // No constraint is made while a body is unregistered or when both ends are the same body. The
    // flag is already cleared, so another attempt waits until the joint is marked again, as
    // happens when a body is added.
    if (own == nullptr || (connectedBody != nullptr && connected == nullptr) || own == connected) {
        return;
    }
    own_ = own;
    connected_ = connected;

    const btTransform& ownPose = own_->Body().getWorldTransform();
    const Vector3 anchorWorld = owner_.Transform().TransformPoint(owner_.Anchor());
    const btTransform frameA(JointBasis(owner_.Axis(), owner_.SwingAxis()), ownPose.inverse() * ToBullet(anchorWorld));
    btRigidBody& other = connected_ != nullptr ? connected_->Body() : btTypedConstraint::getFixedBody();
    // Both frames describe the same world pose at this moment, so the bodies' current relative
    // pose becomes the joint's rest pose.
    const btTransform frameB = other.getWorldTransform().inverse() * (ownPose * frameA);

    constraint_ = std::make_unique<btConeTwistConstraint>(own_->Body(), other, frameA, frameB);
    // The constraint takes a single twist span for both directions, so the larger limit wins: -20
    // and 70 degrees allow 70 either way.
    const float twist = std::max(std::fabs(owner_.LowTwistLimit()), std::fabs(owner_.HighTwistLimit()));
    constraint_->setLimit(Radians(owner_.Swing1Limit()), Radians(owner_.Swing2Limit()), Radians(twist));
    world_.addConstraint(constraint_.get(), !owner_.EnableCollision());
}

void JointBinding::Project() {
    if (!constraint_ || !owner_.EnableProjection() || !own_->IsDynamic()) {
        return;
    }
    btRigidBody& body = own_->Body();
    const btTransform otherPose =
        connected_ != nullptr ? connected_->Body().getWorldTransform() : btTransform::getIdentity();
    const btVector3 anchor = (body.getWorldTransform() * constraint_->getAFrame()).getOrigin();
    const btVector3 target = (otherPose * constraint_->getBFrame()).getOrigin();
    const btVector3 error = target - anchor;
    if (error.length() <= owner_.ProjectionDistance()) {
        return;
    }
    btTransform moved = body.getWorldTransform();
    // The whole gap is closed, not just the excess: with a distance of 0.1 and an error of 0.25
    // the body shifts by 0.25. Its rotation is kept.
    moved.setOrigin(moved.getOrigin() + error);
    body.setWorldTransform(moved);
    body.setInterpolationWorldTransform(moved);
}

}  // namespace Engine::PhysicsDetail
