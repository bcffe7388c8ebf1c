#pragma once
// Puts its object under the physics: a dynamic body is moved by gravity, forces and contacts and
// its pose is written to the transform after each physics step; a kinematic body follows its
// transform (moved by game code) and pushes dynamic bodies, but nothing moves it. Colliders on
// the object and its descendants (down to another body) give the body its shape.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace Engine {

namespace PhysicsDetail {
class BodyBinding;
}

class Rigidbody : public Component {
public:
    float Mass() const { return mass_; }
    // Throws Base::ArgumentOutOfRangeException unless positive and finite.
    void SetMass(float mass);
    // Linear and angular drag: the fraction of the velocity lost per second (>= 0).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    // Contacts and torques never turn a body whose rotation is frozen (a walking character);
    // game code may still turn its transform.
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // World-space velocity (units per second) and angular velocity (radians per second).
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // World-space force or impulse through the centre of mass. Kinematic bodies ignore them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // World-space torque or angular impulse.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` of `force` scaled by 1 - distance / radius: full at the centre,
    // zero at and beyond the radius (a radius of 0 pushes with full force at any distance). The
    // push direction is taken from a centre lowered by upwardsModifier, which lifts the body.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    static void Describe(FieldTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SettingsChanged();
    // The mass the simulation uses: a value loaded from a file may be out of range.
    float EffectiveMass() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    // The velocities while the body is out of the simulation (disabled, inactive object).
    Vector3 velocity_;
    Vector3 angularVelocity_;
    PhysicsDetail::BodyBinding* binding_ = nullptr;

    friend class PhysicsDetail::BodyBinding;
};

}  // namespace Engine
