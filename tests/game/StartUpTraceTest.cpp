// The shipped build list run headless from its start-up scene, checked from the trace: the SDK's
// setup, the game scene half a second later, one read of the level counter and the fader opening.
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "engine/app/EngineServices.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/BuildList.h"
#include "helper/PublisherSdk.h"

namespace {

// Leaves the first scene load to the test itself, so that it happens after the SDK has been reset.
class StartUpTraceTest : public GameTesting::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Engine::EngineServices::Install();
        Engine::BuildList::Install();
        Vesk::Helper::PublisherSdk::Reset();
    }

    void TearDown() override {
        HudTest::TearDown();
        Engine::SceneManager::Reset();
    }
};

TEST_F(StartUpTraceTest, SetsUpTheSdkLoadsMainHalfASecondLaterReadsTheCounterOnceAndOpensTheFader) {
    Engine::SceneManager::LoadSceneNow(0);
    // The 0.5 s wait and the 0.25 s opening leave more than two seconds to spare, in which an
    // unwanted third scene load or a closing fader would show up.
    RunSeconds(3.0);

    const auto setups = Events("publisher_sdk_setup");
    ASSERT_EQ(setups.size(), 1u);
    const auto loads = Events("scene_load");
    ASSERT_EQ(loads.size(), 2u) << "the start-up scene, then Main only";
    EXPECT_EQ(loads[0].at("index"), 0);
    EXPECT_EQ(loads[1].at("index"), 1);
    EXPECT_EQ(loads[1].at("name"), "Main");
    const double setupAt = setups[0].at("t").get<double>();
    const double mainAt = loads[1].at("t").get<double>();
    // The tolerance is far smaller than a frame of about 0.0167 s, so the load has to come exactly
    // 30 frames after the setup.
    EXPECT_NEAR(mainAt - setupAt, 0.5, 1e-4);

    const auto reads = Events("level_counter_read");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].at("key"), "HCLevel");
    // The counter may be read in the frame that loads Main, but not earlier, during the start-up
    // scene.
    EXPECT_GE(reads[0].at("t").get<double>(), mainAt);

    const auto opens = Events("fader_open");
    const auto opened = Events("fader_opened");
    ASSERT_EQ(opens.size(), 1u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_GE(opens[0].at("t").get<double>(), mainAt);
    // A quarter of a second is 15 frames, again with no room for one more or less.
    EXPECT_NEAR(opened[0].at("t").get<double>() - opens[0].at("t").get<double>(), 0.25, 1e-4);
    EXPECT_TRUE(Events("fader_close").empty()) << "nothing covers the screen again by itself";
}

}  // namespace
