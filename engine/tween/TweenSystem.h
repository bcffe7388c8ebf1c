#pragma once
// Plugs the engine's tween pool into the frame loop: tweens advance once per frame, after Update
// and the routines that resume after it, on scaled game time; a world reset ends them all.
#include "engine/core/EngineSystem.h"

namespace Engine {

class TweenSystem final : public EngineSystem {
public:
    // Adds the system to the frame loop once; later calls do nothing. Making the first tween
    // does it.
    static void Install();

    void AdvanceTweens() override;
    void WorldReset() override;
};

}  // namespace Engine
