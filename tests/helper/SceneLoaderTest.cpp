/*
 * Checks that scene loads run one at a time, wait for a fader to close when there is one, and
 * leave the loader ready afterwards. Time advances in fixed frames, and the loads are read back
 * from the engine's trace with the game time at which they happened. The fixture registers three
 * scenes and starts in the first.
 */
#include "helper/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::Runtime;
using Engine::SceneManager;

// A power of two, so adding up frames is exact in floating point: 16 frames are 0.25 seconds to
// the last bit.
constexpr float kLoaderFrame = 1.0f / 64.0f;

class SceneLoaderTest : public HelperTest {
protected:
    // The base set-up runs first. Startup is then loaded directly, not through the loader, and
    // Loads() leaves it out by its name.
    void SetUp() override {
        HelperTest::SetUp();
        SceneManager::AddScene({"Startup", [] {}});
        SceneManager::AddScene({"Main", [] { GameObject::Create("main marker"); }});
        SceneManager::AddScene({"Other", [] { GameObject::Create("other marker"); }});
        SceneManager::LoadSceneNow(0);
    }

    // The game times of the scene loads after start-up, with their names.
    std::vector<std::pair<double, std::string>> Loads() const {
        std::vector<std::pair<double, std::string>> loads;
        for (const auto& load : TraceEvents("scene_load")) {
            if (load["name"] != "Startup") {
                loads.emplace_back(load["t"].get<double>(), load["name"].get<std::string>());
            }
        }
        return loads;
    }
};

// The fader needs 0.25 seconds, or 16 frames, to close. Twenty frames go a little beyond that,
// which shows that the cover stays after the load.
TEST_F(SceneLoaderTest, LoadsBehindTheFaderOnceItHasClosed) {
    UI::FaderUI& fader = MakeFader();
    SceneLoader::Instance().LoadScene("Main");
    // Both checks come before a frame has run, so the request and the blocking of input have to
    // take effect at once.
    EXPECT_TRUE(SceneLoader::Instance().IsPassingScene());
    EXPECT_TRUE(fader.faderImage->RaycastTarget());
    Runtime::RunFrames(20, kLoaderFrame);
    EXPECT_EQ(Loads(), (std::vector<std::pair<double, std::string>>{{0.25, "Main"}}));
    EXPECT_FLOAT_EQ(fader.faderImage->GetColor().a, 1.0f) << "still covered after the load";
    EXPECT_FALSE(SceneLoader::Instance().IsPassingScene());
}

TEST_F(SceneLoaderTest, WithoutAFaderWaitsOneFrame) {
    SceneLoader::Instance().LoadScene("Main");
    Runtime::RunFrames(3, kLoaderFrame);
    ASSERT_EQ(Loads().size(), 1u);
    // One frame is 0.015625 seconds, which four decimals cannot hold; the tolerance covers the
    // rounding.
    EXPECT_NEAR(Loads()[0].first, kLoaderFrame, 1e-4) << "the trace has four decimals";
}

TEST_F(SceneLoaderTest, ARequestWhileOneIsUnderWayIsDroppedAndTheNextOneAfterwardsRuns) {
    MakeFader();
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene("Main");
    Runtime::Step(kLoaderFrame);
    // Arrives one frame into the first load and is dropped, not queued: 30 frames later there is
    // still a single load.
    loader.LoadScene("Other");
    Runtime::RunFrames(30, kLoaderFrame);
    ASSERT_EQ(Loads().size(), 1u);
    EXPECT_EQ(Loads()[0].second, "Main");

    loader.LoadScene("Other");
    Runtime::RunFrames(30, kLoaderFrame);
    ASSERT_EQ(Loads().size(), 2u);
    EXPECT_EQ(Loads()[1].second, "Other");
    EXPECT_EQ(&SceneLoader::Instance(), &loader) << "the loader survives its loads";
}

// The load runs on the loader: a caller that waits for it and dies before the fader has closed
// neither cancels the load nor leaves the loader refusing later requests.
TEST_F(SceneLoaderTest, ALoadOutlivesTheComponentWaitingForIt) {
    MakeFader();
    SceneLoader& loader = SceneLoader::Instance();
    RoutineRunner& caller = GameObject::Create("caller").AddComponent<RoutineRunner>();
    // Stays negative unless the waiting routine gets to the end.
    double endedAt = -1.0;
    caller.StartRoutine(AwaitAndStamp(loader.LoadSceneCo("Main"), endedAt));
    // Eight frames are 0.125 seconds, half of the closing time, so the caller goes away in
    // mid-fade.
    Runtime::RunFrames(8, kLoaderFrame);
    Engine::Object::Destroy(caller.GameObject());
    Runtime::RunFrames(20, kLoaderFrame);
    EXPECT_EQ(Loads(), (std::vector<std::pair<double, std::string>>{{0.25, "Main"}}));
    EXPECT_LT(endedAt, 0.0);
    EXPECT_FALSE(loader.IsPassingScene());
}

TEST_F(SceneLoaderTest, AFaderRemovedWhileClosingStillLetsTheLoadHappen) {
    UI::FaderUI& fader = MakeFader();
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene("Main");
    Runtime::RunFrames(8, kLoaderFrame);
    Engine::Object::DestroyImmediate(fader.GameObject());
    Runtime::RunFrames(3, kLoaderFrame);
    ASSERT_EQ(Loads().size(), 1u);
    // The load came within 11 frames, about 0.17 seconds, so the loader stopped waiting for the
    // fader instead of sitting out its full time.
    EXPECT_LT(Loads()[0].first, 0.25);
    EXPECT_FALSE(loader.IsPassingScene());
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsAnErrorAndLeavesTheLoaderUsable) {
    const Engine::LogCapture log;
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene("Nowhere");
    Runtime::RunFrames(3, kLoaderFrame);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // The busy state has to be cleared after the failure too, or the request for Main would be
    // dropped like one made during a load.
    EXPECT_FALSE(loader.IsPassingScene());
    loader.LoadScene("Main");
    Runtime::RunFrames(3, kLoaderFrame);
    ASSERT_EQ(Loads().size(), 1u);
    EXPECT_EQ(Loads()[0].second, "Main");
}

}  // namespace
}  // namespace Vesk::Helper::Testing
