/*
 * Holds the settings of a joint with twist and swing limits and links it to the physics scene.
 * Enabling adds the joint to the scene and disabling removes it. Setters for the connected body,
 * anchor, axes, limits and collision store the value first and then go through SettingsChanged,
 * which notifies the scene only while binding_ is set.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace Engine {

void CharacterJoint::Describe(FieldTable& table) {
    table.Add("connectedBody", &CharacterJoint::connectedBody_)
        .Add("anchor", &CharacterJoint::anchor_)
        .Add("axis", &CharacterJoint::axis_)
        .Add("swingAxis", &CharacterJoint::swingAxis_)
        .Add("lowTwistLimit", &CharacterJoint::lowTwistLimit_, FieldLimit::Between(-180, 180))
        .Add("highTwistLimit", &CharacterJoint::highTwistLimit_, FieldLimit::Between(-180, 180))
        .Add("swing1Limit", &CharacterJoint::swing1Limit_, FieldLimit::Between(0, 180))
        .Add("swing2Limit", &CharacterJoint::swing2Limit_, FieldLimit::Between(0, 180))
        .Add("enableCollision", &CharacterJoint::enableCollision_)
        .Add("enableProjection", &CharacterJoint::enableProjection_)
        .Add("projectionDistance", &CharacterJoint::projectionDistance_, FieldLimit::Between(0, 1e6));
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = Ref<Rigidbody>(body);
    SettingsChanged();
}

void CharacterJoint::SetAnchor(Vector3 anchor) {
    anchor_ = anchor;
    SettingsChanged();
}

void CharacterJoint::SetAxis(Vector3 axis) {
    axis_ = axis;
    SettingsChanged();
}

void CharacterJoint::SetSwingAxis(Vector3 swingAxis) {
    swingAxis_ = swingAxis;
    SettingsChanged();
}

// Both ends are stored before the single notification, so the scene is not told of a new low
// paired with an old high.
void CharacterJoint::SetTwistLimits(float low, float high) {
    lowTwistLimit_ = low;
    highTwistLimit_ = high;
    SettingsChanged();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    swing1Limit_ = swing1;
    swing2Limit_ = swing2;
    SettingsChanged();
}

void CharacterJoint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    SettingsChanged();
}

void CharacterJoint::SetEnableProjection(bool enable) { enableProjection_ = enable; }

void CharacterJoint::SetProjectionDistance(float distance) { projectionDistance_ = distance; }

void CharacterJoint::OnEnable() { PhysicsWorld::Instance().Scene().Add(*this); }

void CharacterJoint::OnDisable() {
    // A null binding_ means the scene holds nothing to remove for this joint, so disabling it is
    // then a no-op.
    if (binding_ != nullptr) {
        PhysicsWorld::Instance().Scene().Remove(*this);
    }
}

void CharacterJoint::SettingsChanged() {
    // Without a binding the new values simply stay in the fields, which makes the setters usable
    // before the joint is enabled.
    if (binding_ != nullptr) {
        PhysicsWorld::Instance().Scene().SettingsChanged(*this);
    }
}

}  // namespace Engine
