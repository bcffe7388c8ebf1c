#pragma once
// Game time: the clock components read, and the driver the frame loop advances.
//
// Game time is scaled wall time: each frame advances it by the frame's unscaled delta times the
// time scale, at most MaximumDeltaTime(), so that after a long stall (a debugger, a suspended
// machine) the game slows down for a frame instead of running a flood of physics steps. Physics
// steps run on a fixed 0.02 s grid of game time, as many per frame as the game time needs;
// inside a step DeltaTime() reads FixedDeltaTime(). Headless runs pass a fixed
// unscaled delta to BeginFrame, so every run sees the same times.
#include <cstdint>

namespace Engine {

class Time {
public:
    Time() = delete;

    // Seconds the current frame advanced game time (FixedDeltaTime() inside a physics step).
    static float DeltaTime();
    // The most game time one frame advances: a third of a second.
    static constexpr float MaximumDeltaTime() { return 1.0f / 3.0f; }
    // Seconds the current frame took, ignoring the time scale.
    static float UnscaledDeltaTime();
    // Scaled seconds since the start (or the last Reset).
    static float GameTime();
    static double GameTimeAsDouble();
    // Unscaled seconds since the start.
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    // Slack for comparing the clock with a moment made from float durations: far below any frame
    // length, so a wait whose end the clock reaches up to rounding ends in that frame.
    static constexpr double kClockTolerance = 1e-5;
    // The clock has reached `moment` (up to kClockTolerance).
    static bool GameTimeReached(double moment) { return GameTimeAsDouble() + kClockTolerance >= moment; }
    static bool UnscaledTimeReached(double moment) { return UnscaledTimeAsDouble() + kClockTolerance >= moment; }

    static float TimeScale();
    // 0 pauses game time, 1 is real time. Throws Base::ArgumentException when negative or not finite.
    static void SetTimeScale(float scale);

    // The physics step length in game seconds.
    static constexpr float FixedDeltaTime() { return 0.02f; }
    // Game time the physics has reached: FixedStepCount() × FixedDeltaTime().
    static float FixedTime();
    static double FixedTimeAsDouble();
    // Physics steps entered since the start.
    static std::int64_t FixedStepCount();

    // Frames begun since the start; 0 before the first frame.
    static std::int64_t FrameCount();
    static bool InFixedStep();

    // --- Loop driver ---

    // Back to the start: times and counts zero, time scale 1.
    static void Reset();
    // Starts a frame that took unscaledDelta seconds (>= 0 and finite, else
    // Base::ArgumentException).
    static void BeginFrame(float unscaledDelta);
    // Enters the next physics step when one is due (its end lies at or before the game time)
    // and returns true; returns false when the physics has caught up.
    //     while (Time::NextFixedStep()) { ...; Time::EndFixedStep(); }
    static bool NextFixedStep();
    static void EndFixedStep();
};

}  // namespace Engine
