#pragma once
// A handle to one tween in the engine's tween pool. Copies refer to the same tween; once the tween
// has ended (completed, killed, or its target destroyed) every handle to it is inactive, even
// after its pool slot has been reused. A default-constructed handle is inactive.
//
// The option setters act on the running tween and return the handle, for chaining right after
// the tween is made:
//     Tween t = Tweens::Move(transform, end, 1.0f).SetEase(Ease::InOutSine).SetDelay(0.2f);
// Options that shape the run (relative, speed-based, loops, delay) take effect when the tween
// starts, at its first update after its delay. On an inactive handle they do nothing.
#include <cstdint>
#include <functional>

#include "engine/core/Completion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine {

class Object;

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Seconds of game time before the tween starts; >= 0.
    Tween& SetDelay(float seconds);
    // Plays `count` times (-1: forever); count >= 1 or -1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Reads the duration given when the tween was made as a speed in units per second; the
    // duration becomes the distance between start and end divided by that speed (a speed of 0
    // or less ends the tween at once). Punches ignore it.
    Tween& SetSpeedBased(bool speedBased = true);
    // Reads the end value as an offset from the start value. Punches ignore it.
    Tween& SetRelative(bool relative = true);
    // Tags the tween with a target: Tweens::Kill(target) reaches it, and it stops silently once
    // the target has been destroyed.
    Tween& SetTarget(const Object& target);
    // Called after every update that changed the value, including the last one.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once, after the end value has been written.
    Tween& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    // Stops the tween where it is, without its callbacks.
    void Kill();
    // Jumps to the end value, runs the update and completion callbacks and stops. A tween that
    // loops forever cannot end: it stops where it is, as Kill does.
    void Complete();

    // Awaited from a routine: resumes once the tween has ended, whether completed, killed or
    // stopped by the destruction of its target; at once when it has already ended.
    Completion::Awaiter operator co_await() const;

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenRunner;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween
};

}  // namespace Engine
