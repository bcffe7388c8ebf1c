#pragma once
// Moves a character's rigid body at a given velocity and turns its visible model toward the
// direction of travel at a fixed angular speed; forwards animation requests to the animator
// component on the same object, if there is one.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "helper/tps/IWorldCharacter.h"
#include "helper/tps/IWorldCharacterAnimator.h"

namespace Vesk::Helper::TPS {

class WorldCharacter : public Engine::Component, public IWorldCharacter {
public:
    static void Describe(Engine::FieldTable& fields);

    // Replaces the body's velocity (the vertical part too) and starts turning the model toward
    // the heading of the velocity (heading 0 for a zero velocity).
    void ProcessVelocity(Engine::Vector3 velocity) override;
    void PlayAnimationState(std::string_view state) override;
    // Off: the model's turns stop where they are.
    void SetRotationEnabled(bool enabled);

protected:
    void Awake() override;

private:
    IWorldCharacterAnimator* Animator() const { return animatorComponent_ ? _animator : nullptr; }

    Engine::Ref<Engine::Transform> _modelTransform;
    float _rotateSpeed = 100.0f;
    IWorldCharacterAnimator* _animator = nullptr;
    // Keeps the animator's life: _animator is used only while this holds.
    Engine::Ref<Engine::Component> animatorComponent_;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    bool _rotateEnabled = true;
};

}  // namespace Vesk::Helper::TPS
