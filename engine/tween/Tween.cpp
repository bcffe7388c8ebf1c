/*
 * Forwards each call on a handle to the runner, which holds the tween's data. A setter first asks
 * Find for the live state; only a non-null result shows that index_ still refers to this tween, so
 * Extras are touched after that check alone. Arguments are validated before the lookup, so a bad
 * one throws even on an inactive handle.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <utility>

#include "base/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    // Accepted after the start too, since the curve is looked up at every update.
    if (auto* state = TweenRunner::Instance().Find(*this)) {
        state->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw Base::ArgumentOutOfRangeException("A tween delay must be a finite number >= 0.", "seconds");
    }
    TweenRunner& runner = TweenRunner::Instance();
    if (auto* state = runner.Find(*this); state != nullptr && !state->started) {
        // Counted from the moment of making, not from this call, so a second call replaces the
        // first delay. Once started, the end time has been derived from runStart and must not
        // shift.
        state->runStart = runner.ExtrasAt(index_).madeAt + seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (count < 1 && count != -1) {
        throw Base::ArgumentOutOfRangeException("Loops must be -1 (forever) or at least 1.", "count");
    }
    // Start multiplies the duration by the loop count, so a later change would not reach the end
    // time.
    if (auto* state = TweenRunner::Instance().Find(*this); state != nullptr && !state->started) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto* state = TweenRunner::Instance().Find(*this); state != nullptr && !state->started) {
        state->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* state = TweenRunner::Instance().Find(*this); state != nullptr && !state->started) {
        state->relative = relative;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    TweenRunner& runner = TweenRunner::Instance();
    if (auto* state = runner.Find(*this)) {
        // The update reads this raw pointer; the shared pointer in Extras keeps it valid.
        state->targetLife = target.Life().get();
        runner.ExtrasAt(index_).targetLife = target.Life();
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    TweenRunner& runner = TweenRunner::Instance();
    if (auto* state = runner.Find(*this)) {
        // Taken before the move empties the argument. The flag lets an update skip Extras when
        // there is nothing to call.
        state->hasUpdateCallback = static_cast<bool>(callback);
        runner.ExtrasAt(index_).onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    TweenRunner& runner = TweenRunner::Instance();
    if (runner.Find(*this) != nullptr) {
        runner.ExtrasAt(index_).onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsActive() const { return TweenRunner::Instance().IsTweenActive(*this); }

void Tween::Kill() { TweenRunner::Instance().KillTween(*this); }

void Tween::Complete() { TweenRunner::Instance().CompleteTween(*this); }

Completion::Awaiter Tween::operator co_await() const {
    return Completion::Awaiter(TweenRunner::Instance().CompletionOf(*this));
}

}  // namespace Engine
