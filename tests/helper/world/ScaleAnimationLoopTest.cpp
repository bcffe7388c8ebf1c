/*
 * Checks the timing of a scale loop against absolute game times: a start delay, then a pause
 * before each pulse, then a pulse up and back down. The fixture loads one object at scale 2, and
 * the tests advance the clock to chosen moments and read the scale. Disabling or stopping has to
 * bring back the first scale at once.
 */
#include "helper/world/ScaleAnimationLoop.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::Runtime;
using Engine::Vector3;

// 1/64 is exact in binary, and the delays and durations used here are whole numbers of such frames
// (0.25 s is 16).
constexpr float kFrame = 1.0f / 64.0f;

// Takes a point on the game clock, not a length of time. The small tolerance avoids an extra frame
// when the sum falls just short through rounding.
void RunUntil(double seconds) {
    while (Engine::Time::GameTimeAsDouble() + 1e-9 < seconds) {
        Runtime::Step(kFrame);
    }
}

class ScaleAnimationLoopTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        const auto objects = LoadSceneText(R"({"objects": [{"id": "badge", "scale": [2, 2, 2], "components": [
            {"type": "ScaleAnimationLoop", "fields": {"_startDelay": 0.5, "_preDelay": 0.25, "_scaleMultiplier": 1.5,
                                                      "_duration": 0.5}}]}]})");
        loop_ = objects.front()->GetComponent<World::ScaleAnimationLoop>();
    }

    float Scale() const { return loop_->Transform().LocalScale().x; }

    World::ScaleAnimationLoop* loop_ = nullptr;
};

TEST_F(ScaleAnimationLoopTest, PulsesAfterTheStartDelayAndEachPause) {
    // The first pulse starts at 0.5 + 0.25 = 0.75 s, peaks at 2 * 1.5 = 3 after 0.5 s and is back
    // at 1.75 s. The next pause then lasts until 2.0 s.
    RunUntil(0.75);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "start delay and the first pause";
    RunUntil(1.25);
    EXPECT_FLOAT_EQ(Scale(), 3.0f);
    RunUntil(1.75);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    RunUntil(2.0);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "the pause before the next pulse";
    RunUntil(2.25);
    EXPECT_GT(Scale(), 2.0f);
}

TEST_F(ScaleAnimationLoopTest, DisabledMidPulseItReturnsAtOnceAndEnabledAgainWaitsTheStartDelay) {
    RunUntil(1.0);
    ASSERT_GT(Scale(), 2.0f);
    loop_->SetEnabled(false);
    EXPECT_EQ(loop_->Transform().LocalScale(), Vector3(2, 2, 2));
    RunUntil(1.5);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "the loop and its tween are gone";

    loop_->SetEnabled(true);
    // Enabled at 1.5 s, the loop waits 0.5 + 0.25 s again, so 2.25 s is the last moment at rest.
    RunUntil(2.25);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "start delay and pause again";
    RunUntil(2.5);
    EXPECT_GT(Scale(), 2.0f);
}

TEST_F(ScaleAnimationLoopTest, StopAnimationRestoresTheFirstScale) {
    RunUntil(1.0);
    loop_->StopAnimation();
    EXPECT_EQ(loop_->Transform().LocalScale(), Vector3(2, 2, 2));
    RunUntil(3.0);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    loop_->StartAnimation();
    RunUntil(4.0);
    EXPECT_GT(Scale(), 2.0f);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
