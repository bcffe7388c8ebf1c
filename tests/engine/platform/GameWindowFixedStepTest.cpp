// With --fixed-step every frame of the window advances the game by the fixed frame time, however
// long the frame took on the clock: a played run repeats exactly on a slow machine or browser.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/app/GameWindow.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/DisplayOptions.h"
#include "tests/engine/render/LeakCheckPause.h"

namespace Engine::Testing {
namespace {

// Each frame takes 80 ms on the clock, longer than the frame time.
struct SlowFrames final : EngineSystem {
    void ReadInput() override { std::this_thread::sleep_for(std::chrono::milliseconds(80)); }
};

// The game time 4 slow frames of the window advance with a frame time of 0.05 s.
double GameTimeOfSlowFrames(bool fixedStep) {
    std::vector<std::string_view> arguments;
    if (fixedStep) arguments.push_back("--fixed-step");
    const DisplayOptions options = DisplayOptions::Extract(arguments);
    Runtime::Reset();
    LeakCheckPause pause;
    GameWindow window(options, true);
    SlowFrames slow;
    Runtime::AddSystem(slow);
    const double start = Time::GameTimeAsDouble();
    window.Run(4, 0.05f);
    Runtime::RemoveSystem(slow);
    return Time::GameTimeAsDouble() - start;
}

TEST(GameWindowFixedStepTest, EveryFrameAdvancesTheFixedFrameTime) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    EXPECT_NEAR(GameTimeOfSlowFrames(true), 0.2, 1e-6);
    // Without it, frames after the first advance the time they took.
    EXPECT_GT(GameTimeOfSlowFrames(false), 0.05 + 3 * 0.075);
    Runtime::Reset();
}

}  // namespace
}  // namespace Engine::Testing
