#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/SceneManager.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class RecordingSystem : public EngineSystem {
public:
    void ReadInput() override { Record("system", "ReadInput"); }
    void SimulatePhysics() override { Record("system", "SimulatePhysics"); }
    void ReportContacts() override { Record("system", "ReportContacts"); }
    void AdvanceTweens() override { Record("system", "AdvanceTweens"); }
    void Render() override { Record("system", "Render"); }
    void EndFrame() override { Record("system", "EndFrame"); }
};

template <class Wait>
Routine RecordAfter(Wait wait, const char* name) {
    co_await wait;
    Record("routine", name);
}

class Host : public Component {};

class FrameOrderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Runtime::AddSystem(system);
    }
    void TearDown() override {
        Runtime::RemoveSystem(system);
        CoreTest::TearDown();
    }
    RecordingSystem system;
};

TEST_F(FrameOrderTest, EveryPhaseRunsInItsPlace) {
    SceneManager::AddScene({"Start", nullptr});
    SceneManager::AddScene({"Next", [] { Record("scene", "build"); }});
    MakeRecorder("old");
    Runtime::Step();  // game time 1/60: old starts; no physics step is due yet
    MakeRecorder("fresh");
    Recorder& victim = MakeRecorder("victim");
    Host& host = GameObject::Create("host").AddComponent<Host>();
    host.StartRoutine(RecordAfter(PhysicsStep{}, "PhysicsStep"));
    host.StartRoutine(RecordAfter(NextFrame{}, "NextFrame"));
    host.StartRoutine(RecordAfter(Seconds(0.0f), "Seconds"));
    host.StartRoutine(RecordAfter(EndOfFrame{}, "EndOfFrame"));
    Object::Destroy(victim.GameObject());
    SceneManager::LoadScene(1);
    Events().clear();

    // Game time 2/60: one physics step. Components created since frame 1 start in it, after
    // the physics step.
    Runtime::Step();
    EXPECT_THAT(Events(),
                ElementsAre("system:ReadInput", "old:FixedUpdate", "system:SimulatePhysics",
                            "system:ReportContacts", "routine:PhysicsStep", "fresh:Start", "victim:Start",
                            "old:Update", "fresh:Update", "victim:Update", "routine:NextFrame", "routine:Seconds",
                            "system:AdvanceTweens", "old:LateUpdate", "fresh:LateUpdate", "victim:LateUpdate",
                            "system:Render", "routine:EndOfFrame", "system:EndFrame", "victim:OnDisable",
                            "victim:OnDestroy", "old:OnDisable", "old:OnDestroy", "fresh:OnDisable",
                            "fresh:OnDestroy", "scene:build"));
}

}  // namespace
}  // namespace Engine::Testing
