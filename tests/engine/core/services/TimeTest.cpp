/*
 * Drives the static Time clock by hand, with chosen frame lengths instead of real waiting.
 * BeginFrame adds game time, then NextFixedStep hands out physics steps of 0.02 s until they have
 * caught up, and EndFixedStep closes each one. The tests check step counts, the cap on long
 * frames, time scaling and rejected input. All of them share one clock, so the fixture resets it
 * before and after each test.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace Engine {
namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // Runs `frames` frames of `delta` seconds; returns the physics steps taken.
    static std::int64_t RunFrames(int frames, float delta) {
        std::int64_t steps = 0;
        for (int i = 0; i < frames; ++i) {
            // The order matters: a frame first adds its time, then steps are taken until none is
            // due. Each step granted is closed before the next is asked for.
            Time::BeginFrame(delta);
            while (Time::NextFixedStep()) {
                ++steps;
                Time::EndFixedStep();
            }
        }
        return steps;
    }
};

TEST_F(TimeTest, FiftyStepsPerGameSecondAtCommonFrameRates) {
    for (const int fps : {30, 50, 60, 144, 240}) {
        SCOPED_TRACE(fps);
        Time::Reset();
        const float delta = 1.0f / static_cast<float>(fps);
        // Must be exactly 50 although 1/fps is rounded as a float, so the count may not lose a
        // step to the summed error.
        EXPECT_EQ(RunFrames(fps, delta), 50);
        // The other 3599 seconds of the hour continue on the same clock and must give 179950
        // steps.
        EXPECT_EQ(RunFrames(3599 * fps, delta), 3599 * 50);  // no drift over an hour
        EXPECT_EQ(Time::FrameCount(), 3600 * fps);
        // Game time sums rounded frame lengths and gets a loose tolerance; fixed time is held to a
        // much tighter one.
        EXPECT_NEAR(Time::GameTimeAsDouble(), 3600.0, 1e-3);
        EXPECT_NEAR(Time::FixedTimeAsDouble(), 3600.0, 1e-9);
    }
}

TEST_F(TimeTest, SixtyHertzFramesTakeAtMostOneStepEach) {
    for (int frame = 1; frame <= 120; ++frame) {
        Time::BeginFrame(1.0f / 60.0f);
        int steps = 0;
        while (Time::NextFixedStep()) {
            ++steps;
            EXPECT_LE(Time::FixedTimeAsDouble(), Time::GameTimeAsDouble() + 1e-6);
            Time::EndFixedStep();
        }
        // A frame lasts about 0.0167 s, less than a step, so no frame may need two. Some take
        // none: 120 frames share 100 steps.
        EXPECT_LE(steps, 1) << "frame " << frame;
        // After the loop, less than one whole step may be left over.
        EXPECT_GT(Time::FixedTimeAsDouble() + 0.02, Time::GameTimeAsDouble()) << "frame " << frame;
    }
}

TEST_F(TimeTest, ALongFrameAdvancesGameTimeByAtMostTheMaximumDelta) {
    struct Case {
        const char* name;
        float before;  // a frame of this many seconds first (what the physics has not caught up)
        float scale;
        float delta;
        std::int64_t steps;  // of the long frame
        double advance;      // of the game time in the long frame
    };
    const double cap = Time::MaximumDeltaTime();
    // The cap holds 16 steps of 0.02 s but not 17. With 0.019 s left over from before, the total
    // reaches 0.34 s and a 17th step fits. In the third case 0.2 s at scale 2 would be 0.4 s, so
    // the cap applies after scaling.
    const Case cases[] = {
        {"stall", 0.0f, 1.0f, 10.0f, 16, cap},
        {"stall after part of a step", 0.019f, 1.0f, 10.0f, 17, cap},
        {"scaled past the cap", 0.0f, 2.0f, 0.2f, 16, cap},
        {"just under the cap", 0.0f, 1.0f, 0.3f, 15, 0.3f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Time::Reset();
        Time::SetTimeScale(test.scale);
        // 0.019 s is just short of a step, so this frame takes none and leaves its time for the
        // next.
        RunFrames(1, test.before);
        const double gameBefore = Time::GameTimeAsDouble();
        const double unscaledBefore = Time::UnscaledTimeAsDouble();
        EXPECT_EQ(RunFrames(1, test.delta), test.steps);
        EXPECT_EQ(Time::GameTimeAsDouble() - gameBefore, test.advance);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(test.advance));
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), test.delta) << "wall time is not capped";
        EXPECT_NEAR(Time::UnscaledTimeAsDouble() - unscaledBefore, test.delta, 1e-6);
    }
}

TEST_F(TimeTest, TimeScaleScalesGameTimeAndSteps) {
    struct Case {
        float scale;
        std::int64_t steps;
        double gameTime;
    };
    // Steps follow the scaled time: one second at 0.3 is 0.3 s of game time, or 15 steps. At scale
    // 0 none are taken, yet frames and unscaled time still count.
    for (const Case& c :
         {Case{0.0f, 0, 0.0}, Case{0.3f, 15, 0.3}, Case{0.5f, 25, 0.5}, Case{1.0f, 50, 1.0}, Case{2.0f, 100, 2.0}}) {
        SCOPED_TRACE(c.scale);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        EXPECT_EQ(RunFrames(60, 1.0f / 60.0f), c.steps);
        EXPECT_NEAR(Time::GameTimeAsDouble(), c.gameTime, 1e-5);
        EXPECT_NEAR(Time::UnscaledTimeAsDouble(), 1.0, 1e-5);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.scale / 60.0f);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
        EXPECT_EQ(Time::FrameCount(), 60);
    }
}

TEST_F(TimeTest, DeltaTimeIsTheFixedDeltaInsideAStep) {
    Time::SetTimeScale(2.0f);
    // 0.05 s at scale 2 makes 0.1 s of game time.
    Time::BeginFrame(0.05f);
    EXPECT_FALSE(Time::InFixedStep());
    ASSERT_TRUE(Time::NextFixedStep());
    EXPECT_TRUE(Time::InFixedStep());
    // The step length is not scaled; a larger scale gives more steps, not longer ones.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    Time::EndFixedStep();
    EXPECT_FALSE(Time::InFixedStep());
    // Closing the step brings back the scaled delta of the frame.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    int more = 0;
    while (Time::NextFixedStep()) {
        ++more;
        Time::EndFixedStep();
    }
    EXPECT_EQ(more, 4);  // 0.1 s of game time holds five steps
}

TEST_F(TimeTest, RejectsInvalidScalesAndDeltas) {
    // Comparisons with NaN are false, so a plain `value < 0` test would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float bad : {-0.5f, nan, infinity}) {
        EXPECT_THROW(Time::SetTimeScale(bad), Base::ArgumentException) << bad;
        EXPECT_THROW(Time::BeginFrame(bad), Base::ArgumentException) << bad;
    }
    // The rejected calls must leave the clock untouched: the scale is still 1 and no frame was
    // counted.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(TimeTest, ResetStartsOver) {
    Time::SetTimeScale(3.0f);
    // Builds up frames, steps and time, so that the zeros below show a real reset.
    RunFrames(10, 0.1f);
    Time::Reset();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::FixedStepCount(), 0);
    EXPECT_EQ(Time::GameTimeAsDouble(), 0.0);
    EXPECT_EQ(Time::UnscaledTimeAsDouble(), 0.0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // No leftover time may survive the reset, or a step would be due before the first frame.
    EXPECT_FALSE(Time::NextFixedStep());
}

}  // namespace
}  // namespace Engine
