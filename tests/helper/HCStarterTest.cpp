/*
 * Runs the shipped start-up scene and checks that it sets up the SDK, loads the game scene half a
 * second later and leaves the right objects alive. SetUp registers the start-up scene as index 0
 * and the game scene as index 1. Each test loads index 0 and then runs 64 frames, one second of
 * game time, which covers the delay.
 */
#include "helper/HCStarter.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "helper/AudioPool.h"
#include "helper/HCLevelManager.h"
#include "helper/PublisherSdk.h"
#include "helper/SceneLoader.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::Runtime;
using Engine::SceneManager;

// A power of two is exact in floating point, so adding up frame times brings in no rounding error:
// 32 frames make exactly 0.5 seconds.
constexpr float kStarterFrame = 1.0f / 64.0f;

class HCStarterTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // The shipped start-up scene with the test's level templates, then a bare game scene.
        SceneManager::AddScene({"Startup", [] {
                                    Engine::SceneFileLoader::LoadScene(
                                        Engine::SceneFile::Load("scenes/Startup", Engine::SceneFile::Kind::Scene));
                                }});
        SceneManager::AddScene({"Main", [] { GameObject::Create("game marker"); }});
    }
};

TEST_F(HCStarterTest, TheStartUpSceneSetsUpTheSdkAndLoadsTheGameSceneHalfASecondLater) {
    SceneManager::LoadSceneNow(0);
    Runtime::RunFrames(64, kStarterFrame);
    EXPECT_TRUE(PublisherSdk::IsSetUp());
    const auto setups = TraceEvents("publisher_sdk_setup");
    ASSERT_EQ(setups.size(), 1u);
    const auto loads = TraceEvents("scene_load");
    // The first load is the test's own of index 0, the second is the one the start-up scene asks
    // for.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]["index"], 1);
    // The tolerance is far below one frame (about 0.0156 seconds), so a load that comes a single
    // frame early or late fails.
    EXPECT_NEAR(loads[1]["t"].get<double>() - setups[0]["t"].get<double>(), 0.5, 1e-4);
    EXPECT_NE(GameObject::Find("game marker"), nullptr);
}

TEST_F(HCStarterTest, ThePersistentPiecesOfTheStartUpSceneSurviveTheLoad) {
    SceneManager::LoadSceneNow(0);
    UI::FaderUI* fader = UI::FaderUI::Instance();
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(HCLevelManager::Registered(), nullptr);
    ASSERT_NE(SceneLoader::Registered(), nullptr);
    ASSERT_NE(AudioPool::Registered(), nullptr);
    EXPECT_TRUE(fader->faderImage->RaycastTarget()) << "the game opens behind a fade-in";
    EXPECT_FLOAT_EQ(fader->faderImage->GetColor().a, 1.0f);
    // The addresses are taken before the load and compared after it, so a new manager or loader
    // made by the game scene would not pass.
    HCLevelManager* manager = HCLevelManager::Registered();
    SceneLoader* loader = SceneLoader::Registered();

    Runtime::RunFrames(64, kStarterFrame);
    EXPECT_EQ(UI::FaderUI::Instance(), fader);
    EXPECT_EQ(&HCLevelManager::Instance(), manager);
    EXPECT_EQ(&SceneLoader::Instance(), loader);
    EXPECT_EQ(AudioPool::Registered(), nullptr) << "the audio pool belongs to its scene";
    EXPECT_EQ(GameObject::Find("HCStarter"), nullptr);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
