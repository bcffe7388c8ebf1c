#pragma once
// The world character's animation: plays named states and sets boolean parameters of an
// animation state machine.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "helper/tps/IWorldCharacterAnimator.h"

namespace Vesk::Helper::TPS {

class WorldCharacterAnimator : public Engine::Component, public IWorldCharacterAnimator {
public:
    static void Describe(Engine::FieldTable& fields);

    void PlayAnimationState(std::string_view state) override { _animator->Play(state); }
    void SetBool(std::string_view parameterName, bool value) { _animator->SetBool(parameterName, value); }

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Vesk::Helper::TPS
