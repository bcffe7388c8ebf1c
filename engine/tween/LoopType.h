#pragma once

#include <cstdint>

namespace Engine {

// How a looping tween starts its next loop.
enum class LoopType : std::uint8_t {
    Restart,  // jump back to the start value and play forward again
    Yoyo,     // play the previous loop backwards
};

}  // namespace Engine
