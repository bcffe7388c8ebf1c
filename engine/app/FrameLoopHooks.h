#pragma once
// Hooks of the frame loop, headless or in a window: frame times given in advance (a replay) and
// work between frames (live reload).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Engine {

struct FrameLoopHooks {
    // A replay's frame count: the loop runs that many frames at most, each taking the fixed frame
    // time, or deltas[i] seconds for frame i when deltas are given (as many as frames).
    std::optional<std::int64_t> replayFrames;
    std::span<const float> deltas;
    // Called after every frame, outside it.
    std::function<void()> betweenFrames;
};

}  // namespace Engine
