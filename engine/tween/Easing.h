#pragma once
// The standard (Penner) easing equations on normalised time.
#include "engine/tween/Ease.h"

namespace Engine {

class Easing {
public:
    Easing() = delete;

    // Eased progress at time fraction t in [0, 1]: 0 at t = 0 and 1 at t = 1 for every curve;
    // back and elastic curves leave [0, 1] in between.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
