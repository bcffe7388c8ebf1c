#pragma once
// One finger on the screen in the current frame. Positions are screen pixels from the bottom left.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase : std::uint8_t {
    Began,       // touched down this frame
    Moved,       // moved this frame
    Stationary,  // down, and did not move this frame
    Ended,       // lifted this frame (listed for this frame only)
};

struct Touch {
    // The smallest number no other listed finger has, kept while the finger is down.
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
