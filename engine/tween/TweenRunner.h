#pragma once
// The pool of running tweens and their per-frame update.
//
// Tweens live in fixed-size chunks of slots that are never moved, so handles, callbacks and
// accessors stay valid while the pool grows; ended slots are reused. A frame's update visits the
// live tweens in the order they were made (so that of two tweens writing one property the newer
// wins), touches only their own data and allocates nothing.
//
// Timing: a tween made at game time T runs over (T + delay, T + delay + duration × loops]: it
// reaches its end value at the first update whose game time reaches that end.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Completion.h"
#include "engine/core/ContextSlot.h"
#include "engine/core/ObjectLife.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

class Object;

class TweenRunner {
public:
    // The context's pool, advanced once per frame in the tween phase (TweenSystem).
    static TweenRunner& Instance() { return ContextSlot<TweenRunner>::Get(); }

    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A tween of the property from its value at the start towards `end` over `duration` seconds
    // (>= 0), made now (at the current game time).
    Tween Add(TweenProperty property, const TweenValue& end, float duration);
    // A punch of the property about its value at the start: `strength` is the largest offset,
    // `vibrato` (>= 1) the number of swings, `elasticity` in [0, 1] how far swings go back past
    // the start.
    Tween AddPunch(TweenProperty property, const TweenValue& strength, float duration, int vibrato, float elasticity);
    // A tween of Euler angles in degrees; `shortest` turns each angle the short way round (by at
    // most 180 degrees) instead of towards the end value as given.
    Tween AddAngles(TweenProperty property, const TweenValue& endDegrees, float duration, bool shortest);

    // Advances every tween to the current game time.
    void Update();

    // Kills (complete = false) or completes every tween tagged with `target`; returns how many.
    int Kill(const Object& target, bool complete = false);
    // Ends every tween without writing or calling anything, and empties the pool.
    void Clear();

    std::size_t ActiveCount() const { return activeCount_; }

private:
    friend class Tween;

    using State = TweenState;

    // What only options, kills, completions and callbacks need.
    struct Extras {
        double madeAt = 0.0;
        std::shared_ptr<ObjectLife> targetLife;  // keeps State::targetLife valid
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::unique_ptr<Completion> completion;  // made when a routine first awaits the tween
    };

    static constexpr std::uint32_t kChunkSize = 1024;
    struct Chunk {
        State states[kChunkSize];
        Extras extras[kChunkSize];
    };

    State& StateAt(std::uint32_t index) { return chunks_[index / kChunkSize]->states[index % kChunkSize]; }
    Extras& ExtrasAt(std::uint32_t index) { return chunks_[index / kChunkSize]->extras[index % kChunkSize]; }
    // The live state of a handle's tween, or null.
    State* Find(Tween tween);

    Tween Allocate(TweenProperty property, const TweenValue& end, float duration, TweenMotion motion);
    void Append(Tween tween);
    void AdvanceGuarded(std::uint32_t index, State& state, double now);
    void Advance(std::uint32_t index, State& state, double now);
    void RunUpdateCallback(std::uint32_t index);
    void Finish(std::uint32_t index);
    void Release(std::uint32_t index);
    void Free(std::uint32_t index);
    static void Invoke(const std::function<void()>& callback);

    bool IsTweenActive(Tween tween) { return Find(tween) != nullptr; }
    void KillTween(Tween tween);
    void CompleteTween(Tween tween);
    Completion& CompletionOf(Tween tween);

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> pendingFree_;  // released during an update, freed after it
    std::vector<Tween> order_;                // live tweens in the order they were made: the update order
    std::vector<Tween> scratch_;
    std::uint32_t slotCount_ = 0;  // slots ever used
    std::size_t activeCount_ = 0;
    bool updating_ = false;
};

}  // namespace Engine
