#pragma once
// What a frame's update of one pooled tween reads and writes (see TweenRunner).
#include <cstdint>

#include "engine/core/ObjectLife.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

enum class TweenMotion : std::uint8_t {
    Lerp,   // from the start value to the end value
    Punch,  // about the start value, by up to the end value
};

struct TweenState {
    // Read first by every update.
    bool active = false;
    bool started = false;
    bool hasUpdateCallback = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    TweenMotion motion = TweenMotion::Lerp;
    bool relative = false;
    bool speedBased = false;
    bool shortestAngles = false;
    std::int32_t loops = 1;                  // -1: forever
    float duration = 0.0f;                   // a speed until started, when speed-based
    const ObjectLife* targetLife = nullptr;  // of the target, also its identity
    double runStart = 0.0;                   // game time at which the run begins: when made plus the delay
    double endTime = 0.0;                    // when a finite tween ends; known once started
    TweenValue start;
    TweenValue end;  // the target value, or the offset when relative, or the punch strength
    TweenProperty property;
    float elasticity = 0.0f;
    std::int32_t vibrato = 0;
    std::uint32_t generation = 1;
};

}  // namespace Engine
