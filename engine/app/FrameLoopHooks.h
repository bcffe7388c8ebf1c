#pragma once
// Hooks of the frame loop, headless or in a window: frame times given in advance (a replay) and
// work between frames (live reload).
#include <functional>
#include <span>

namespace Engine {

struct FrameLoopHooks {
    // With replayDeltas, frame i takes deltas[i] seconds instead of the fixed or measured time,
    // and the loop ends after the last.
    bool replayDeltas = false;
    std::span<const float> deltas;
    // Called after every frame, outside it.
    std::function<void()> betweenFrames;
};

}  // namespace Engine
