/*
 * Runs tweens out of reusable slots. The Add functions go through Allocate, which fills a slot and
 * appends a handle to order_; Update walks that list and lets Advance start, write or finish each
 * tween. Every ending passes through Release, which raises the slot's generation so that existing
 * handles stop matching. Free then clears the slot for reuse, at once or, during an update, after
 * the pass.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Punch.h"

namespace Engine {
namespace {

// Fixes the run's start, end and duration, on the first update after the delay or on an early
// Complete. The order matters: a relative end becomes absolute first, then angles take the short
// way, and only then is the distance measured for the speed. From 350 to 10 degrees the end
// becomes 370, so a speed of 10 gives 2 seconds rather than 34.
void Start(TweenState& state) {
    state.property.Read(state.start);
    if (state.motion == TweenMotion::Lerp) {
        if (state.relative) {
            state.end = state.start + state.end;
        }
        if (state.shortestAngles) {
            for (std::size_t i = 0; i < state.end.components.size(); ++i) {
                state.end[i] = state.start[i] + Mathf::DeltaAngle(state.start[i], state.end[i]);
            }
        }
        if (state.speedBased) {
            const float speed = state.duration;
            state.duration = speed > 0.0f ? (state.end - state.start).Length() / speed : 0.0f;
        }
    }
    // Based on runStart, not on the current time, so a late first update does not lengthen the
    // run. With loops at -1 the result is meaningless, and Advance does not consult it.
    state.endTime = state.runStart + static_cast<double>(state.duration) * state.loops;
    state.started = true;
}

// Splits the elapsed loops into a whole number and a fraction. With a duration of 2 and a run time
// of 2.5, 1.25 loops are done: loop 1 at fraction 0.25, which Yoyo plays backwards as 0.75. The
// clamp to 0 covers the slightly negative run time that Advance tolerates.
float EasedProgress(const TweenState& state, double runTime) {
    // Avoids dividing by zero for an endless tween without duration, which simply holds its end
    // value.
    if (state.duration <= 0.0f) {
        return 1.0f;
    }
    const double loopsDone = std::max(runTime, 0.0) / state.duration;
    const double loop = std::floor(loopsDone);
    float fraction = static_cast<float>(loopsDone - loop);
    if (state.loopType == LoopType::Yoyo && static_cast<std::int64_t>(loop) % 2 == 1) {
        fraction = 1.0f - fraction;
    }
    return Easing::Evaluate(state.ease, fraction);
}

void ValueAt(const TweenState& state, float easedProgress, TweenValue& out) {
    // Written in place: returning the four floats by value costs a store-forwarding stall.
    if (state.motion == TweenMotion::Punch) {
        // For a punch, `end` holds the strength, an offset rather than a destination.
        out = state.start + state.end * Punch::Offset(easedProgress, state.vibrato, state.elasticity);
    } else {
        out = state.start + (state.end - state.start) * easedProgress;
    }
}

// A punch returns to its start, and so does a Yoyo with an even loop count, whose last loop runs
// backwards. Expects a finite loop count.
TweenValue FinalValue(const TweenState& state) {
    const bool endsBackwards = state.loopType == LoopType::Yoyo && state.loops % 2 == 0;
    return state.motion == TweenMotion::Punch || endsBackwards ? state.start : state.end;
}

}  // namespace

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

Tween TweenRunner::Add(TweenProperty property, const TweenValue& end, float duration) {
    return Allocate(std::move(property), end, duration, TweenMotion::Lerp);
}

Tween TweenRunner::AddPunch(TweenProperty property, const TweenValue& strength, float duration, int vibrato,
                            float elasticity) {
    // Checked before Allocate, so a refused punch takes no slot.
    if (vibrato < 1) {
        throw Base::ArgumentOutOfRangeException("A punch needs at least one swing.", "vibrato");
    }
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        throw Base::ArgumentOutOfRangeException("Elasticity must lie in [0, 1].", "elasticity");
    }
    const Tween tween = Allocate(std::move(property), strength, duration, TweenMotion::Punch);
    State& state = StateAt(tween.index_);
    state.vibrato = vibrato;
    state.elasticity = elasticity;
    return tween;
}

Tween TweenRunner::AddAngles(TweenProperty property, const TweenValue& endDegrees, float duration, bool shortest) {
    const Tween tween = Allocate(std::move(property), endDegrees, duration, TweenMotion::Lerp);
    // Setting this after Allocate is early enough, because Start reads it no sooner than the first
    // update.
    StateAt(tween.index_).shortestAngles = shortest;
    return tween;
}

Tween TweenRunner::Allocate(TweenProperty property, const TweenValue& end, float duration, TweenMotion motion) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        throw Base::ArgumentOutOfRangeException("A tween duration must be a finite number >= 0.", "duration");
    }
    if (!property) {
        throw Base::ArgumentNullException("A tween needs a property to animate.", "property");
    }
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        // Every slot of the existing chunks has been used, as when the count reaches 1024 or 2048.
        if (slotCount_ == chunks_.size() * kChunkSize) {
            chunks_.push_back(std::make_unique<Chunk>());
            // Room for every slot, so that ending tweens never allocates.
            freeSlots_.reserve(chunks_.size() * kChunkSize);
            pendingFree_.reserve(chunks_.size() * kChunkSize);
        }
        index = slotCount_++;
    }
    State& state = StateAt(index);
    // Carried across the reset: starting over would let handles to the slot's earlier tweens match
    // again.
    const std::uint32_t generation = state.generation;
    state = State{};
    state.generation = generation;
    state.property = std::move(property);
    state.end = end;
    state.duration = duration;
    state.motion = motion;
    state.runStart = Time::GameTimeAsDouble();
    state.active = true;
    ExtrasAt(index).madeAt = state.runStart;
    ++activeCount_;
    const Tween tween(index, generation);
    Append(tween);
    return tween;
}

// During an update the list only grows, because Update walks it by position and removing entries
// would shift those still to be visited.
void TweenRunner::Append(Tween tween) {
    // Entries of tweens ended outside an update linger until the next one; drop them before
    // growing, so that making and killing tweens without updates stays bounded.
    if (order_.size() == order_.capacity() && !updating_) {
        std::erase_if(order_, [this](Tween entry) { return Find(entry) == nullptr; });
    }
    order_.push_back(tween);
}

// A slot index alone proves nothing, as slots are reused; the generation must match too.
// Generation 0 belongs to default-constructed handles.
TweenRunner::State* TweenRunner::Find(Tween tween) {
    if (tween.generation_ == 0 || tween.index_ >= slotCount_) {
        return nullptr;
    }
    State& state = StateAt(tween.index_);
    return state.active && state.generation == tween.generation_ ? &state : nullptr;
}

// Advances the tweens and compacts order_ in the same pass: survivors slide down to position
// `kept`, which preserves their order. If the second of three entries ends, the third moves into
// its place.
void TweenRunner::Update() {
    const double now = Time::GameTimeAsDouble();
    updating_ = true;
    // Tweens made during the pass are appended and wait for the next update.
    const std::size_t count = order_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since a callback that makes a tween can reallocate order_.
        const Tween entry = order_[i];
        State& state = StateAt(entry.index_);
        // Ended before its turn, either between updates or by an earlier tween's callback.
        if (state.generation != entry.generation_) {
            continue;
        }
        AdvanceGuarded(entry.index_, state, now);
        if (state.generation == entry.generation_) {
            if (kept != i) {
                order_[kept] = entry;
            }
            ++kept;
        }
    }
    // Removes only the gap left by ended tweens; entries appended during the pass lie beyond
    // `count` and move down behind the survivors.
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept),
                 order_.begin() + static_cast<std::ptrdiff_t>(count));
    updating_ = false;
    // Freeing waits until here so that no accessor is destroyed while it is running and no slot
    // changes hands in mid-pass.
    for (const std::uint32_t index : pendingFree_) {
        Free(index);
    }
    pendingFree_.clear();
}

void TweenRunner::AdvanceGuarded(std::uint32_t index, State& state, double now) {
    // A property that throws (a getter or setter reaching a vanished object) ends its tween
    // only.
    try {
        Advance(index, state, now);
    } catch (const std::exception& error) {
        Debug::LogException(error, "Tween stopped");
        // A setter may have killed its own tween before throwing, and a second Release would lower
        // activeCount_ twice.
        if (state.active) {
            Release(index);
        }
    }
}

// The target is checked first, so that a tween of a destroyed object never reaches its accessor.
// Start must come before the end test, which needs the endTime it computes.
void TweenRunner::Advance(std::uint32_t index, State& state, double now) {
    if (state.targetLife && !state.targetLife->alive) {
        Release(index);
        return;
    }
    const double runTime = now - state.runStart;
    if (runTime < -Time::kClockTolerance) {
        return;
    }
    if (!state.started) {
        Start(state);
    }
    // The last update goes to Finish instead of the normal write, so the value lands exactly on
    // its end. With a run start of 10, a duration of 0.5 and 3 loops, that happens at 11.5.
    if (state.loops >= 0 && now + Time::kClockTolerance >= state.endTime) {
        Finish(index);
        return;
    }
    TweenValue value;
    ValueAt(state, EasedProgress(state, runTime), value);
    state.property.Write(value);
    if (state.hasUpdateCallback) {
        RunUpdateCallback(index);
    }
}

void TweenRunner::RunUpdateCallback(std::uint32_t index) {
    // The callback runs from a local copy: it may kill its own tween, which clears the slot.
    Extras& extras = ExtrasAt(index);
    const std::uint32_t generation = StateAt(index).generation;
    std::function<void()> callback = std::move(extras.onUpdate);
    Invoke(callback);
    const State& state = StateAt(index);
    // Put back only if the same tween is still running and the callback has not installed a
    // successor through OnUpdate.
    if (state.active && state.generation == generation && !extras.onUpdate) {
        extras.onUpdate = std::move(callback);
    }
}

// Serves both the natural end and Complete. The latter can come before the first update, so the
// tween may still have to be started here to know its end value.
void TweenRunner::Finish(std::uint32_t index) {
    State& state = StateAt(index);
    const bool targetDestroyed = state.targetLife && !state.targetLife->alive;
    if (targetDestroyed || state.loops < 0) {
        Release(index);
        return;
    }
    if (!state.started) {
        Start(state);
    }
    state.property.Write(FinalValue(state));
    Extras& extras = ExtrasAt(index);
    // Both callbacks are taken out and the slot released before either runs: Release may clear
    // Extras, and the callbacks then see an inactive tween and may freely make new ones.
    std::function<void()> onUpdate = std::move(extras.onUpdate);
    std::function<void()> onComplete = std::move(extras.onComplete);
    Release(index);
    Invoke(onUpdate);
    Invoke(onComplete);
}

// Call only for an active tween. The generation wraps to 1, not 0, because 0 marks a handle
// without a tween.
void TweenRunner::Release(std::uint32_t index) {
    State& state = StateAt(index);
    state.active = false;
    state.generation = state.generation == UINT32_MAX ? 1 : state.generation + 1;
    --activeCount_;
    if (Completion* completion = ExtrasAt(index).completion.get()) {
        completion->Complete();
    }
    if (updating_) {
        pendingFree_.push_back(index);
    } else {
        Free(index);
    }
}

// Drops the accessor, the callbacks and the share in the target's life, but leaves the generation
// alone.
void TweenRunner::Free(std::uint32_t index) {
    StateAt(index).property.Reset();
    ExtrasAt(index) = Extras{};
    freeSlots_.push_back(index);
}

// A standard exception is logged and goes no further, so a failing update callback does not keep
// the completion callback from running.
void TweenRunner::Invoke(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        Debug::LogException(error, "Tween callback");
    }
}

void TweenRunner::KillTween(Tween tween) {
    if (Find(tween) != nullptr) {
        Release(tween.index_);
    }
}

void TweenRunner::CompleteTween(Tween tween) {
    if (Find(tween) != nullptr) {
        Finish(tween.index_);
    }
}

int TweenRunner::Kill(const Object& target, bool complete) {
    // Collected first: completion callbacks may start new tweens on the same target.
    scratch_.clear();
    for (const Tween entry : order_) {
        if (const State* state = Find(entry); state && state->targetLife == target.Life().get()) {
            scratch_.push_back(entry);
        }
    }
    // Moved into a local so that a callback calling Kill again fills its own list; the storage is
    // handed back afterwards for reuse.
    std::vector<Tween> matches = std::move(scratch_);
    for (const Tween tween : matches) {
        // Both calls look the handle up again, so a match already ended by an earlier callback is
        // skipped, though it still counts in the result.
        complete ? CompleteTween(tween) : KillTween(tween);
    }
    scratch_ = std::move(matches);
    return static_cast<int>(scratch_.size());
}

// Ended tweens share one completion that is already done, since their slot may by now belong to
// another tween.
Completion& TweenRunner::CompletionOf(Tween tween) {
    static Completion ended;
    if (Find(tween) == nullptr) {
        ended.Complete();
        return ended;
    }
    std::unique_ptr<Completion>& completion = ExtrasAt(tween.index_).completion;
    if (!completion) {
        completion = std::make_unique<Completion>();
    }
    return *completion;
}

void TweenRunner::Clear() {
    for (const Tween entry : order_) {
        if (Find(entry) != nullptr) {
            Release(entry.index_);
        }
    }
    // During an update the entries must stay, as Update is still indexing them; it drops them
    // itself by their outdated generation.
    if (!updating_) {
        order_.clear();
    }
}

}  // namespace Engine
