/*
 * Passes a velocity to the rigid body and tweens the model's yaw to match it, while pitch and roll
 * keep their current values. Awake must run first, since it looks up the body and the animator.
 */
#include "helper/tps/WorldCharacter.h"

#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::TPS {

void WorldCharacter::Describe(Engine::FieldTable& fields) {
    fields.Add("_modelTransform", &WorldCharacter::_modelTransform)
        .Add("_rotateSpeed", &WorldCharacter::_rotateSpeed)
        .Add("_rotateEnabled", &WorldCharacter::_rotateEnabled);
}

void WorldCharacter::Awake() {
    _animator = GetComponent<IWorldCharacterAnimator>();
    // The interface is not a Component, so a cross-cast gets the object to track; without an
    // animator it gives null and animation requests are dropped.
    animatorComponent_ = dynamic_cast<Engine::Component*>(_animator);
    _rigidbody = GetComponent<Engine::Rigidbody>();
}

void WorldCharacter::ProcessVelocity(Engine::Vector3 velocity) {
    _rigidbody->SetVelocity(velocity);
    const float heading = GameUtility::GetLookAtEulerAngles(Engine::Vector3::Zero(), velocity).y;
    if (_rotateEnabled) {
        Engine::Transform& model = *_modelTransform;
        const Engine::Vector3 current = model.EulerAngles();
        // Speed-based, so a 90 degree turn at _rotateSpeed 100 takes 0.9 s.
        Engine::Tweens::Rotate(model, {current.x, heading, current.z}, _rotateSpeed).SetSpeedBased();
    }
}

void WorldCharacter::PlayAnimationState(std::string_view state) {
    if (IWorldCharacterAnimator* animator = Animator()) {
        animator->PlayAnimationState(state);
    }
}

void WorldCharacter::SetRotationEnabled(bool enabled) {
    _rotateEnabled = enabled;
    if (!enabled) {
        Engine::Tweens::Kill(*_modelTransform);
    }
}

}  // namespace Vesk::Helper::TPS
