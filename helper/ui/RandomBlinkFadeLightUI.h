#pragma once
// Makes a UI graphic (image or text) blink or fade in and out endlessly, with fixed durations or,
// when randomised, durations drawn once in [0.3, 1] s when the loop starts.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace Vesk::Helper::UI {

class RandomBlinkFadeLightUI : public Engine::Component {
public:
    static constexpr float MinDuration = 0.3f;
    static constexpr float MaxDuration = 1.0f;

    static void Describe(Engine::FieldTable& fields);

    float FadeDuration() const { return fadeDuration_; }
    float WaitDuration() const { return waitDuration_; }

protected:
    void Start() override;

private:
    Engine::Routine Animation();

    bool instantChange_ = false;
    bool randomized_ = true;
    float fadeDuration_ = 0.3f;
    float waitDuration_ = 0.0f;
    Engine::Ref<Engine::Graphic> image_;
};

}  // namespace Vesk::Helper::UI
