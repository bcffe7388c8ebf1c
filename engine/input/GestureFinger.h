#pragma once
// One touching finger as the gesture service reports it once per frame.
#include "engine/math/Vector2.h"

namespace Engine {

struct GestureFinger {
    // The touch's finger id, or -1 for the mouse standing in for a finger.
    int index = 0;
    Vector2 screenPosition;
    // Movement since the previous frame in pixels.
    Vector2 screenDelta;
    // The same movement independent of the screen's resolution: pixels × 1920 ÷ screen height.
    Vector2 scaledDelta;
    // Touched down this frame.
    bool began = false;
};

}  // namespace Engine
