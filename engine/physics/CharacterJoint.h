#pragma once
// A twist-and-swing joint holding this object's rigid body to the connected body (or to its
// place in the world when there is none), for ragdolls and ropes. The anchor is a point in this
// object's local space; the twist turns about Axis, the two swings about SwingAxis and about
// the axis perpendicular to both. Needs a Rigidbody on the same object.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Rigidbody;

namespace PhysicsDetail {
class JointBinding;
}

class CharacterJoint : public Component {
public:
    Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    Vector3 Axis() const { return axis_; }
    void SetAxis(Vector3 axis);
    Vector3 SwingAxis() const { return swingAxis_; }
    void SetSwingAxis(Vector3 swingAxis);
    // Twist limits in degrees; the joint allows the larger magnitude of the two both ways.
    float LowTwistLimit() const { return lowTwistLimit_; }
    float HighTwistLimit() const { return highTwistLimit_; }
    void SetTwistLimits(float low, float high);
    // Swing limits in degrees about SwingAxis (1) and the third axis (2).
    float Swing1Limit() const { return swing1Limit_; }
    float Swing2Limit() const { return swing2Limit_; }
    void SetSwingLimits(float swing1, float swing2);
    // Whether the two connected bodies collide with each other (off by default).
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    // Projection pulls the body back onto its anchor after a step that stretched the joint by
    // more than ProjectionDistance, so that chains never drift apart.
    bool EnableProjection() const { return enableProjection_; }
    void SetEnableProjection(bool enable);
    float ProjectionDistance() const { return projectionDistance_; }
    void SetProjectionDistance(float distance);

    static void Describe(FieldTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SettingsChanged();

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::Right();
    Vector3 swingAxis_ = Vector3::Up();
    float lowTwistLimit_ = -20.0f;
    float highTwistLimit_ = 70.0f;
    float swing1Limit_ = 40.0f;
    float swing2Limit_ = 40.0f;
    bool enableCollision_ = false;
    bool enableProjection_ = false;
    float projectionDistance_ = 0.1f;
    PhysicsDetail::JointBinding* binding_ = nullptr;

    friend class PhysicsDetail::JointBinding;
};

}  // namespace Engine
