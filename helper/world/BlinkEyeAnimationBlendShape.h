#pragma once
// Makes a character's eyes blink at random intervals: every 1 to 3 s the eyelid blend shapes head
// for the closed weight for 0.3 s and then back to the open weight, approaching the target
// exponentially at the blink speed (so a short blink may not close the eyes completely).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Vesk::Helper::World {

class BlinkEyeAnimationBlendShape : public Engine::Component {
public:
    static constexpr float MinBlinkWait = 1.0f;
    static constexpr float MaxBlinkWait = 3.0f;
    static constexpr float ClosedTime = 0.3f;

    static void Describe(Engine::FieldTable& fields);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine BlinkLoopProcess();
    void CloseEyes();
    void OpenEyes();

    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::vector<std::string> _eyeBSNames;
    float _closeEyeWeight = 100.0f;
    float _openEyeWeight = 0.0f;
    float _blinkSpeed = 5.0f;
    float _currentWeight = 0.0f;
    float _targetWeight = 0.0f;
    bool _opened = true;
};

}  // namespace Vesk::Helper::World
