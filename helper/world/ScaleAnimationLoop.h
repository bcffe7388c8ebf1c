#pragma once
// Pulses the object's scale up and down while enabled: a start delay once, then a pause before
// each pulse. Disabling puts back the scale of the first frame.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"

namespace Vesk::Helper::World {

class ScaleAnimationLoop : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Launches a loop (without stopping a running one).
    void StartAnimation();
    // Stops the loop and the scale tweens and restores the first scale.
    void StopAnimation();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine AnimationProcess();

    float startDelay_ = 0.0f;
    float preDelay_ = 0.0f;
    float scaleMultiplier_ = 1.1f;
    float duration_ = 0.7f;
    Engine::RoutineHandle animationCo_;
    Engine::Vector3 firstScale_ = Engine::Vector3::One();
    bool firstScaleRecorded_ = false;
};

}  // namespace Vesk::Helper::World
