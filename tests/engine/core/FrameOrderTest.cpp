/*
 * Tests the order of the phases within a frame. Recorders, a recording engine system, routines and
 * a scene builder all write to one shared event list, so comparing that list checks their order
 * against each other and not just within each kind. Further tests check when an object made in the
 * middle of a frame gets its first callbacks, and that validate mode stops a run whose state is
 * broken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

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

// Waits once, then records the name. The wait is taken by value, so it lives in the coroutine
// itself; the name is only a pointer and must outlast the wait, as string literals do.
template <class Wait>
Routine RecordAfter(Wait wait, const char* name) {
    co_await wait;
    Record("routine", name);
}

// Carries the routines without adding events of its own to the list.
class Host : public Component {};

class FrameOrderTest : public CoreTest {
protected:
    void SetUp() override {
        // The base class resets the runtime, so the system is added after that.
        CoreTest::SetUp();
        Runtime::AddSystem(system);
    }
    void TearDown() override {
        // The system is a member of the fixture, so it has to leave the runtime before the fixture
        // is destroyed.
        Runtime::RemoveSystem(system);
        CoreTest::TearDown();
    }
    RecordingSystem system;
};

TEST_F(FrameOrderTest, EveryPhaseRunsInItsPlace) {
    SceneManager::AddScene({"Start", nullptr});
    // Scenes are loaded by their position, counted from 0, so this one is loaded with index 1
    // below.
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
    // The victim is marked before the frame begins, yet it takes part in every phase and goes only
    // after EndFrame.
    Object::Destroy(victim.GameObject());
    // The load is only requested here; the old scene is cleared and the new one built at the very
    // end of the next step.
    SceneManager::LoadScene(1);
    Events().clear();

    // Game time 2/60: one physics step. Components created since frame 1 start before it and
    // take part in it.
    Runtime::Step();
    // The requested destroy is carried out before the scene change, so the victim's OnDisable and
    // OnDestroy come ahead of those of the objects that the load removes.
    EXPECT_THAT(
        Events(),
        ElementsAre("system:ReadInput", "fresh:Start", "victim:Start", "old:FixedUpdate", "fresh:FixedUpdate",
                    "victim:FixedUpdate", "system:SimulatePhysics", "system:ReportContacts", "routine:PhysicsStep",
                    "old:Update", "fresh:Update", "victim:Update", "routine:NextFrame", "routine:Seconds",
                    "system:AdvanceTweens", "old:LateUpdate", "fresh:LateUpdate", "victim:LateUpdate", "system:Render",
                    "routine:EndOfFrame", "system:EndFrame", "victim:OnDisable", "victim:OnDestroy", "old:OnDisable",
                    "old:OnDestroy", "fresh:OnDisable", "fresh:OnDestroy", "scene:build"));
}

// Makes a Recorder "new" once, from the moment it is armed for.
class Spawner : public Component {
public:
    enum class Moment { FixedUpdate, Update, LateUpdate };
    Moment moment = Moment::Update;
    bool armed = false;

protected:
    void FixedUpdate() override { SpawnAt(Moment::FixedUpdate); }
    void Update() override { SpawnAt(Moment::Update); }
    void LateUpdate() override { SpawnAt(Moment::LateUpdate); }

private:
    void SpawnAt(Moment now) {
        if (armed && now == moment) {
            // Disarmed before the recorder is made, so later callbacks make no second one.
            armed = false;
            MakeRecorder("new");
        }
    }
};

TEST_F(FrameOrderTest, ANewObjectGetsStartBeforeTheNextPhysicsStepsAndTakesPartInThem) {
    // One physics step per frame; "|" ends a frame. The frame the object is made in comes first.
    struct Case {
        const char* name;
        Spawner::Moment moment;
        std::vector<std::string> events;
    };
    // Start is given at two points of a frame: before the physics steps and again before Update.
    // An object made in Update or LateUpdate has missed both and waits for the next frame, while
    // one made in FixedUpdate still gets the second.
    const Case cases[] = {
        {"made in Update",
         Spawner::Moment::Update,
         {"new:Awake", "new:OnEnable", "|", "new:Start", "new:FixedUpdate", "new:Update", "new:LateUpdate", "|"}},
        {"made in LateUpdate",
         Spawner::Moment::LateUpdate,
         {"new:Awake", "new:OnEnable", "|", "new:Start", "new:FixedUpdate", "new:Update", "new:LateUpdate", "|"}},
        // Made during the physics steps: Start right after them, FixedUpdate from the next step.
        {"made in FixedUpdate",
         Spawner::Moment::FixedUpdate,
         {"new:Awake", "new:OnEnable", "new:Start", "new:Update", "new:LateUpdate", "|", "new:FixedUpdate",
          "new:Update", "new:LateUpdate", "|"}},
    };
    // The system's events would mix with the expected lists, so it is taken out for this test and
    // put back at the end, where TearDown expects to remove it.
    Runtime::RemoveSystem(system);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Runtime::Reset();
        auto& spawner = GameObject::Create("spawner").AddComponent<Spawner>();
        spawner.moment = test.moment;
        // One frame passes unarmed, so the spawner has already started when recording begins.
        // Stepping by the fixed time gives one physics step in each frame.
        Runtime::Step(Time::FixedDeltaTime());
        spawner.armed = true;
        Events().clear();
        for (int frame = 0; frame < 2; ++frame) {
            Runtime::Step(Time::FixedDeltaTime());
            Record("", "|");
        }
        std::vector<std::string> seen;
        for (const std::string& event : Events()) {
            // Recording with an empty label stores ":|", which is turned back into the plain frame
            // mark used in the cases.
            seen.push_back(event == ":|" ? "|" : event);
        }
        EXPECT_EQ(seen, test.events);
    }
    Runtime::AddSystem(system);
}

TEST_F(FrameOrderTest, ValidateModeStopsARunWhoseStructuresAreBroken) {
    // A creation batch left open at the end of a frame would keep its objects asleep for ever.
    EXPECT_DEATH(
        {
            World::Instance().BeginCreation();
            Runtime::Step();
        },
        "no creation batch is open between frames");
}

}  // namespace
}  // namespace Engine::Testing
