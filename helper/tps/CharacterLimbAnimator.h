#pragma once
// Moves a character's limbs by the state of its animation state machine: in the run state the
// limbs swing wide and fast about their local X axes (each pair in opposition) and the body bobs;
// in any other state (idle) they sway gently. Limb transforms are the joints (shoulders, hips).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"

namespace Vesk::Helper::TPS {

class CharacterLimbAnimator : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    // The swung joints, and for each the direction of its first swing (+1 or -1).
    std::vector<Engine::Ref<Engine::Transform>> _limbs;
    std::vector<float> _limbSigns;
    // Bobs up and down while running; optional.
    Engine::Ref<Engine::Transform> _body;
    std::string _runState = "run";
    // Degrees of swing and swings per second.
    float _runSwing = 50.0f;
    float _runCycles = 1.6f;
    float _runBob = 0.08f;
    float _idleSwing = 4.0f;
    float _idleCycles = 0.5f;

    std::vector<Engine::Quaternion> restRotations_;
    Engine::Vector3 bodyRest_;
};

}  // namespace Vesk::Helper::TPS
