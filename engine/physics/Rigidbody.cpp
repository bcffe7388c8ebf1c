/*
 * Holds a body's settings and passes its motion to Bullet while it is in the simulation. binding_
 * decides where the velocities live: when it is set they are read from and written to the Bullet
 * body, and otherwise they stay in velocity_ and angularVelocity_, which seed the next binding.
 * Changed settings are stored here and announced to the scene, whereas forces go straight to the
 * Bullet body once it has been synchronized.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyBinding.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace Engine {

using PhysicsDetail::FromBullet;
using PhysicsDetail::ToBullet;

namespace {

float NonNegative(float value, const char* name) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw Base::ArgumentOutOfRangeException(std::string("A body's ") + name + " is zero or more.", name);
    }
    return value;
}

}  // namespace

void Rigidbody::Describe(FieldTable& table) {
    table.Add("mass", &Rigidbody::mass_, FieldLimit::Above(0, 1e9))
        .Add("drag", &Rigidbody::drag_, FieldLimit::Between(0, 1e6))
        .Add("angularDrag", &Rigidbody::angularDrag_, FieldLimit::Between(0, 1e6))
        .Add("useGravity", &Rigidbody::useGravity_)
        .Add("isKinematic", &Rigidbody::isKinematic_)
        .Add("freezeRotation", &Rigidbody::freezeRotation_);
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw Base::ArgumentOutOfRangeException("A body's mass is positive.", "mass");
    }
    mass_ = mass;
    SettingsChanged();
}

float Rigidbody::EffectiveMass() const {
    constexpr float smallest = 1e-7f;
    // A mass of 0 or NaN gives 1e-7, so callers can divide by the result, and a dynamic body is
    // not turned into a static one, which is how Bullet treats mass 0.
    return std::isfinite(mass_) && mass_ > smallest ? mass_ : smallest;
}

void Rigidbody::SetDrag(float drag) {
    // The check throws before the assignment, so a rejected value leaves the old drag in place.
    drag_ = NonNegative(drag, "drag");
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = NonNegative(angularDrag, "angularDrag");
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    SettingsChanged();
}

Vector3 Rigidbody::Velocity() const {
    return binding_ != nullptr ? FromBullet(binding_->Body().getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (binding_ != nullptr) {
        binding_->Body().setLinearVelocity(ToBullet(velocity));
    } else {
        velocity_ = velocity;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return binding_ != nullptr ? FromBullet(binding_->Body().getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (binding_ != nullptr) {
        binding_->Body().setAngularVelocity(ToBullet(angularVelocity));
    } else {
        angularVelocity_ = angularVelocity;
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    if (binding_ == nullptr) {
        // Out of the simulation only the immediate modes have an effect.
        if (mode == ForceMode::Impulse) {
            // With mass 2, an impulse of 10 changes the stored velocity by 5.
            velocity_ += force / EffectiveMass();
        } else if (mode == ForceMode::VelocityChange) {
            velocity_ += force;
        }
        return;
    }
    // Pending changes to the mass, flags and shape must reach the Bullet body first, since it
    // converts the force with its own inverse mass.
    binding_->Synchronize();
    btRigidBody& body = binding_->Body();
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(ToBullet(force)); break;
        // Bullet divides by the mass again, so multiplying here cancels it: an acceleration of 3
        // at mass 4 is passed on as a force of 12.
        case ForceMode::Acceleration: body.applyCentralForce(ToBullet(force * EffectiveMass())); break;
        case ForceMode::Impulse: body.applyCentralImpulse(ToBullet(force)); break;
        case ForceMode::VelocityChange: body.applyCentralImpulse(ToBullet(force * EffectiveMass())); break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_ || binding_ == nullptr) {
        return;
    }
    binding_->Synchronize();
    btRigidBody& body = binding_->Body();
    const btVector3 value = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(value); break;
        // Inverting the world-space inverse inertia gives the inertia itself, so the resulting
        // torque produces the requested angular acceleration whatever the body's shape.
        case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * value); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(value); break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + value); break;
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
    const Vector3 bodyPosition = Transform().Position();
    const float distance = Vector3::Distance(bodyPosition, position);
    float scale = 1.0f;
    if (radius > 0.0f) {
        if (distance >= radius) {
            return;
        }
        // At distance 4 and radius 10 the push keeps 1 - 0.4 = 0.6 of its strength.
        scale = 1.0f - distance / radius;
    }
    // Only the direction uses the lowered centre; the falloff above was measured from the given
    // position.
    const Vector3 centre = position - Vector3::Up() * upwardsModifier;
    const Vector3 direction = (bodyPosition - centre).Normalized();
    AddForce(direction * (force * scale), mode);
}

void Rigidbody::OnEnable() { PhysicsWorld::Instance().Scene().Add(*this); }

void Rigidbody::OnDisable() {
    if (binding_ != nullptr) {
        PhysicsWorld::Instance().Scene().Remove(*this);
    }
}

void Rigidbody::SettingsChanged() {
    if (binding_ != nullptr) {
        PhysicsWorld::Instance().Scene().SettingsChanged(*this);
    }
}

}  // namespace Engine
