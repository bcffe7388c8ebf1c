#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"

namespace Engine {
namespace {

// Frame deltas arrive as floats (1/50 and 1/60 are not exact in binary), and each delta and its
// product with the time scale is rounded by at most 2^-24, so their sum drifts from the exact
// time by at most about 1.2e-7 of it. Step ends are compared with a relative tolerance just
// above that, so that 50 frames of 1/50 s give exactly 50 steps however long a run lasts (the
// tolerance stays below one step for over a day of game time).
constexpr double kRelativeStepTolerance = 2e-7;
constexpr double kMinimumStepTolerance = 1e-7;

struct Clock {
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    std::int64_t fixedSteps = 0;
    bool inFixedStep = false;
};

Clock& State() {
    static Clock clock;
    return clock;
}

// Game time after `steps` physics steps; exact multiples, so no drift builds up.
double StepTime(std::int64_t steps) {
    constexpr double kFixedDelta = 0.02;
    return static_cast<double>(steps) * kFixedDelta;
}

}  // namespace

float Time::DeltaTime() {
    const Clock& c = State();
    return c.inFixedStep ? FixedDeltaTime() : c.deltaTime;
}

float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::GameTime() { return static_cast<float>(State().gameTime); }
double Time::GameTimeAsDouble() { return State().gameTime; }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        throw Base::ArgumentException("The time scale must be a finite number >= 0.", "scale");
    }
    State().timeScale = scale;
}

float Time::FixedTime() { return static_cast<float>(FixedTimeAsDouble()); }

double Time::FixedTimeAsDouble() { return StepTime(State().fixedSteps); }

std::int64_t Time::FixedStepCount() { return State().fixedSteps; }
std::int64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }

void Time::Reset() { State() = Clock{}; }

void Time::BeginFrame(float unscaledDelta) {
    if (!(unscaledDelta >= 0.0f) || !std::isfinite(unscaledDelta)) {
        throw Base::ArgumentException("A frame delta must be a finite number >= 0.", "unscaledDelta");
    }
    Clock& c = State();
    c.inFixedStep = false;
    ++c.frameCount;
    c.unscaledDeltaTime = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    c.deltaTime = std::min(unscaledDelta * c.timeScale, MaximumDeltaTime());
    c.gameTime += c.deltaTime;
}

bool Time::NextFixedStep() {
    Clock& c = State();
    c.inFixedStep = false;
    const double tolerance = std::max(kMinimumStepTolerance, c.gameTime * kRelativeStepTolerance);
    if (StepTime(c.fixedSteps + 1) > c.gameTime + tolerance) {
        return false;
    }
    ++c.fixedSteps;
    c.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

}  // namespace Engine
