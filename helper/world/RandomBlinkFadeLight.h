#pragma once
// Makes the object's sprite blink (instant change) or fade in and out endlessly. The fade and
// wait durations are drawn once, each in [0.3, 1] s, and then stay fixed.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace Vesk::Helper::World {

class RandomBlinkFadeLight : public Engine::Component {
public:
    static constexpr float MinDuration = 0.3f;
    static constexpr float MaxDuration = 1.0f;

    static void Describe(Engine::FieldTable& fields);

protected:
    void Start() override;

private:
    Engine::Routine Animation();

    bool instantChange_ = false;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace Vesk::Helper::World
