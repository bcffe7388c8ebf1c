/*
 * Multiplies a sine of `vibrato` half-waves by the time left, shrinking the negative half-waves by
 * `elasticity`.
 */
#include "engine/tween/Punch.h"

#include <cmath>
#include <numbers>

namespace Engine {

float Punch::Offset(float t, int vibrato, float elasticity) {
    // Easing curves can overshoot 1, where the amplitude would turn negative.
    if (t >= 1.0f) {
        return 0.0f;
    }
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    const float amplitude = 1.0f - t;
    return amplitude * (swing >= 0.0f ? swing : swing * elasticity);
}

}  // namespace Engine
