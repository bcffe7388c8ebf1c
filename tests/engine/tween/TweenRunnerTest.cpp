/*
 * Runs tweens of plain floats and ints frame by frame and checks when they end, what they write
 * and which callbacks fire. A test builds a tween from a getter, a setter, an end value and a
 * duration or speed, calls Frame to move the clock and update the pool, then compares the value
 * with one worked out by hand. Clock and pool are shared by the whole program, so the fixture
 * resets both around each test. Many steps are 0.25 s, whose sums are exact in floating point.
 */
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/AllocationCounter.h"

namespace Engine {
namespace {

// Plain-value tweens driven by the game clock and the pool's update alone.
class TweenRunnerTest : public ::testing::Test {
protected:
    // Tests that loop over cases call this again to drop the previous case's tweens and time. It
    // leaves value_ alone, so they reset that themselves.
    void SetUp() override {
        Time::Reset();
        TweenRunner::Instance().Clear();
    }
    void TearDown() override {
        TweenRunner::Instance().Clear();
        Time::Reset();
    }

    // One frame: the clock advances, then the tweens.
    static void Frame(float dt) {
        Time::BeginFrame(dt);
        TweenRunner::Instance().Update();
    }
    static void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            Frame(dt);
        }
    }

    // The lambdas hold this, so the tween must not be updated after the fixture is gone; TearDown
    // clears the pool before that. With SetSpeedBased, the duration argument is a speed.
    Tween FloatTween(float end, float duration) {
        return Tweens::To([this] { return value_; }, [this](float v) { value_ = v; }, end, duration);
    }

    float value_ = 0.0f;
};

TEST_F(TweenRunnerTest, EndsExactlyAtTheFrameWhoseGameTimeReachesTheDuration) {
    struct Case {
        float dt;
        int framesToEnd;
    };
    // The end comes at the first frame at or past 1 s: steps of 0.3 reach 0.9 after three frames
    // and 1.2 after four, and the value must still be exactly 10. Sixty float steps of 1/60 need
    // not add up to exactly 1, yet the tween may not slip to frame 61.
    for (const Case c :
         {Case{1.0f / 60.0f, 60}, Case{1.0f / 30.0f, 30}, Case{0.1f, 10}, Case{0.25f, 4}, Case{0.3f, 4}}) {
        SetUp();
        value_ = 0.0f;
        int completions = 0;
        Tween tween = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frames(c.framesToEnd - 1, c.dt);
        EXPECT_LT(value_, 10.0f) << "dt " << c.dt;
        EXPECT_TRUE(tween.IsActive()) << "dt " << c.dt;
        EXPECT_EQ(completions, 0) << "dt " << c.dt;
        Frame(c.dt);
        EXPECT_EQ(value_, 10.0f) << "dt " << c.dt;
        EXPECT_FALSE(tween.IsActive()) << "dt " << c.dt;
        EXPECT_EQ(completions, 1) << "dt " << c.dt;
        Frame(c.dt);
        EXPECT_EQ(completions, 1) << "dt " << c.dt;
    }
}

TEST_F(TweenRunnerTest, DefaultEaseIsOutQuad) {
    FloatTween(10.0f, 1.0f);
    Frames(2, 0.25f);
    // Half-way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 10 is 7.5.
    EXPECT_FLOAT_EQ(value_, 7.5f);
}

TEST_F(TweenRunnerTest, DelayedTweenStartsFromTheValueAtTheEndOfTheDelay) {
    FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(0.25f);
    EXPECT_EQ(value_, 0.0f);
    // Changed during the delay, so the tween has to read its start late: it runs from 2 to 10, and
    // a quarter of the way is 2 + 8 * 0.25 = 4.
    value_ = 2.0f;
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value_, 2.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value_, 4.0f);
    Frames(3, 0.25f);
    EXPECT_EQ(value_, 10.0f);
}

TEST_F(TweenRunnerTest, LoopsRestartOrReverse) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> everyQuarterSecond;  // the last one is the end
    };
    // A loop boundary belongs to the next loop: with Restart the fourth frame shows 0, not 1. Only
    // the last boundary shows the end, which for Yoyo is the start value after two loops and the
    // far end after three.
    const Case cases[] = {
        {2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {3, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        SetUp();
        value_ = 0.0f;
        Tween tween = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        for (std::size_t i = 0; i < c.everyQuarterSecond.size(); ++i) {
            Frame(0.25f);
            EXPECT_FLOAT_EQ(value_, c.everyQuarterSecond[i])
                << c.loops << " loops, type " << static_cast<int>(c.type) << ", frame " << i;
        }
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenRunnerTest, EndlessYoyoNeverEndsAndCompletingItStopsWhereItIs) {
    int completions = 0;
    Tween tween =
        FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Frames(45, 0.25f);  // 11.25 s: a quarter into loop 11 (counting from 0), a backward one
    EXPECT_TRUE(tween.IsActive());
    // Odd loops run backward, so a quarter into loop 11 is 1 - 0.25.
    EXPECT_FLOAT_EQ(value_, 0.75f);
    // An endless tween has no final value to jump to, so Complete ends it without a write and
    // without calling OnComplete.
    tween.Complete();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value_, 0.75f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenRunnerTest, SpeedBasedDurationIsDistanceOverSpeed) {
    value_ = 0.2f;
    // The distance 0.8 - 0.2 = 0.6 at 0.5 per second takes 1.2 s, so eleven frames of 0.1 s fall
    // short and the twelfth ends it.
    Tween tween = FloatTween(0.8f, 0.5f).SetSpeedBased();
    Frames(11, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_LT(value_, 0.8f);
    Frame(0.1f);  // 1.2 s
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value_, 0.8f);
}

TEST_F(TweenRunnerTest, SpeedBasedDurationIsFixedWhenTheTweenStarts) {
    // Measured here, the distance would be 0.8 and the tween would last 1.6 s after its delay;
    // measured at the start it lasts 0.6 s and ends at 1.1 s in all.
    Tween tween = FloatTween(0.8f, 0.5f).SetSpeedBased().SetDelay(0.5f);
    Frame(0.25f);
    value_ = 0.5f;     // 0.3 to go when the delay ends: 0.6 s at 0.5 per second
    Frames(3, 0.25f);  // 1 s
    EXPECT_TRUE(tween.IsActive());
    Frame(0.1f);  // 1.1 s
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value_, 0.8f);
}

TEST_F(TweenRunnerTest, RelativeEndIsAnOffsetFromTheStart) {
    struct Case {
        bool speedBased;
        float durationOrSpeed;
        int framesToEnd;  // of 0.25 s
    };
    // The end is 5 + 3 = 8 in both cases. By speed, the distance is the offset itself: 3 at 6 per
    // second takes 0.5 s, or two frames.
    for (const Case c : {Case{false, 1.0f, 4}, Case{true, 6.0f, 2}}) {
        SetUp();
        value_ = 5.0f;
        Tween tween = FloatTween(3.0f, c.durationOrSpeed).SetRelative().SetSpeedBased(c.speedBased);
        Frames(c.framesToEnd - 1, 0.25f);
        EXPECT_TRUE(tween.IsActive());
        Frame(0.25f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(value_, 8.0f);
    }
}

TEST_F(TweenRunnerTest, IntegerTweenWritesWholeNumbers) {
    int points = 0;
    Tweens::To([&] { return points; }, [&](int v) { points = v; }, 10, 1.0f).SetEase(Ease::Linear);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Frame(0.25f);
        seen.push_back(points);
    }
    // The exact values are 2.5, 5, 7.5 and 10. Halves round up; truncation would give 2 and 7
    // instead of 3 and 8.
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10}));
}

TEST_F(TweenRunnerTest, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expectedValue;
        int expectedUpdates;  // after the half-way frame
        int expectedCompletions;
    };
    for (const Case c : {Case{false, 5.0f, 0, 0}, Case{true, 10.0f, 1, 1}}) {
        SetUp();
        value_ = 0.0f;
        int updates = 0;
        int completions = 0;
        Tween tween = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completions;
        });
        Frames(2, 0.25f);
        // Drops the updates of the two frames, so what is counted next comes from Complete or
        // Kill, or from the later frame, which must add nothing.
        updates = 0;
        c.complete ? tween.Complete() : tween.Kill();
        EXPECT_FALSE(tween.IsActive());
        Frame(0.25f);
        EXPECT_FLOAT_EQ(value_, c.expectedValue) << "complete " << c.complete;
        EXPECT_EQ(updates, c.expectedUpdates) << "complete " << c.complete;
        EXPECT_EQ(completions, c.expectedCompletions) << "complete " << c.complete;
    }
}

TEST_F(TweenRunnerTest, CompletingBeforeTheStartUsesTheStartValue) {
    value_ = 5.0f;
    Tween tween = FloatTween(3.0f, 1.0f).SetRelative().SetDelay(1.0f);
    // The delay has not passed, so Complete itself has to read the start value, 5, before it can
    // add the offset of 3.
    tween.Complete();
    EXPECT_EQ(value_, 8.0f);
}

TEST_F(TweenRunnerTest, FinishedTweenHandleDoesNotReachTheTweenReusingItsSlot) {
    Tween first = FloatTween(1.0f, 0.25f);
    Frame(0.25f);
    ASSERT_FALSE(first.IsActive());
    float other = 0.0f;
    Tween second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    // The handle is stale by now: neither call may touch the second tween, even if that one sits
    // in the slot the first one freed.
    first.Kill();
    first.Complete();
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(other, 0.0f);
    EXPECT_NE(first, second);
}

TEST_F(TweenRunnerTest, NewerTweenOfTheSameValueWinsEvenInAReusedSlot) {
    float other = 0.0f;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f);
    FloatTween(100.0f, 10.0f).SetEase(Ease::Linear);
    Frame(0.25f);  // the first tween ends and frees the slot before the second one
    // Updates must follow the order of creation, not of slots. If this tween ran first, it would
    // start from 2.5 and the older one would then overwrite its result with 5.
    FloatTween(-100.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25f);
    // The older tween writes 5; the newer one starts from there and goes a quarter of the way.
    EXPECT_FLOAT_EQ(value_, 5.0f - 105.0f * 0.25f);
}

TEST_F(TweenRunnerTest, CallbacksMayKillTheirTweenAndStartNewOnes) {
    // Declared before the tween is built so that the callback can capture it by reference and kill
    // the tween from inside its own update.
    Tween self;
    self = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (value_ >= 5.0f) {
            self.Kill();
        }
    });
    float trigger = 0.0f;
    float chained = 0.0f;
    Tweens::To([&] { return trigger; }, [&](float v) { trigger = v; }, 1.0f, 0.25f).OnComplete([&] {
        Tweens::To([&] { return chained; }, [&](float v) { chained = v; }, 1.0f, 0.25f);
    });
    Frames(2, 0.25f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(value_, 5.0f);
    // The chained tween is created during the first frame, inside a callback. The check waits
    // until the third frame, so it does not depend on whether a new tween already advances in the
    // frame that creates it.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value_, 5.0f);
    EXPECT_EQ(chained, 1.0f);
}

TEST_F(TweenRunnerTest, ThrowingCallbackIsLoggedAndOtherTweensGoOn) {
    LogCapture log;
    // Created first, so the throw must not keep the tween after it from finishing in the same
    // frame.
    FloatTween(1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    float other = 0.0f;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f);
    Frame(0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenRunnerTest, ThrowingPropertyStopsOnlyItsTween) {
    LogCapture log;
    // Here the setter throws, not a callback: the error is logged and the tween ends, while the
    // one created after it still advances in that frame.
    Tween failing = Tweens::To([] { return 0.0f; }, [](float) { throw std::logic_error("gone"); }, 1.0f, 1.0f);
    Tween fine = FloatTween(1.0f, 1.0f);
    Frame(0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "gone"));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(fine.IsActive());
    EXPECT_GT(value_, 0.0f);
}

TEST_F(TweenRunnerTest, ZeroTimeScaleFreezesTweens) {
    Tween tween = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25f);
    Time::SetTimeScale(0.0f);
    // 25 s of unscaled time add no progress, so the three frames after the scale returns supply
    // exactly the missing 0.75 s.
    Frames(100, 0.25f);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_TRUE(tween.IsActive());
    Time::SetTimeScale(1.0f);
    Frames(3, 0.25f);
    EXPECT_EQ(value_, 10.0f);
}

TEST_F(TweenRunnerTest, ZeroDurationEndsAtItsFirstUpdate) {
    Tween tween = FloatTween(4.0f, 0.0f);
    // No time passes, so elapsed over duration would be 0 / 0; the tween must end on the update
    // itself and write its end value.
    Frame(0.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value_, 4.0f);
}

TEST_F(TweenRunnerTest, InvalidArgumentsAreRejected) {
    EXPECT_THROW(FloatTween(1.0f, -1.0f), std::invalid_argument);
    Tween tween = FloatTween(1.0f, 1.0f);
    EXPECT_THROW(tween.SetDelay(-0.5f), std::invalid_argument);
    // -1 means endless, so 0 and numbers below -1 are the ones refused.
    EXPECT_THROW(tween.SetLoops(0), std::invalid_argument);
    EXPECT_THROW(tween.SetLoops(-2), std::invalid_argument);
}

TEST_F(TweenRunnerTest, UpdatesAllocateNothingWhileTweensRunAndEnd) {
    // The tweens keep pointers to these elements, so the vector must not grow while they run.
    std::vector<float> values(3000, 0.0f);
    int completions = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* value = &values[i];
        Tween tween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                                 0.1f * static_cast<float>(i % 30 + 1))
                          .OnUpdate([value] { *value += 0.0f; })
                          .OnComplete([&completions] { ++completions; });
        if (i % 3 == 0) {
            tween.SetLoops(-1, LoopType::Yoyo);
        }
    }
    // Creation and the first update may allocate and stay outside the measured span. No tween
    // finishes here, since those lasting 0.1 s are among the endless ones, so every completion
    // falls inside it.
    Frame(0.1f);
    const std::size_t before = AllocationCounter::Count();
    Frames(20, 0.1f);
    EXPECT_EQ(AllocationCounter::Count(), before);
    // Two thirds of the tweens are finite, with durations up to 3 s. By about 2.1 s some 1,400 of
    // them have ended, which shows that the span covered endings as well as plain updates.
    EXPECT_GT(completions, 1000);
}

TEST_F(TweenRunnerTest, ClearEndsEveryTweenWithoutWriting) {
    int completions = 0;
    FloatTween(1.0f, 1.0f).OnComplete([&] { ++completions; });
    FloatTween(2.0f, 1.0f);
    TweenRunner::Instance().Clear();
    EXPECT_EQ(TweenRunner::Instance().ActiveCount(), 0u);
    // Long enough to finish both tweens had they survived, so an unchanged value and no completion
    // show they are gone.
    Frame(1.0f);
    EXPECT_EQ(value_, 0.0f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Engine
