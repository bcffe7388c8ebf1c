#pragma once
// Plugs the engine's tween pool into the frame loop: tweens advance once per frame, after Update
// and the routines that resume after it, on scaled game time; a world reset ends them all. The
// engine context owns it.
#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

class TweenSystem final : public EngineSystem {
public:
    TweenRunner& Runner() { return runner_; }

    void AdvanceTweens() override;
    void WorldReset() override;

private:
    TweenRunner runner_;
};

}  // namespace Engine
