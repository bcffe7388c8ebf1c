/*
 * Pins the order in which components receive their lifecycle calls, from creation through frames
 * to destruction. A Recorder appends "label:Moment" to a shared event list for each call it gets;
 * the tests create, toggle, move or destroy objects, advance the runtime by frames, and compare
 * the list. The list grows across steps, so tests that care only about a later phase clear it
 * first. Awake and OnEnable come at once when a component is added to an active object, while
 * Start waits for a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/core/LogCapture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

using LifecycleTest = CoreTest;

TEST_F(LifecycleTest, CreatedThenEnabledThenFirstFrameThenEveryFrame) {
    MakeRecorder("a");
    EXPECT_THAT(Events(), ElementsAre("a:Awake", "a:OnEnable"));
    Runtime::Step();  // game time 1/60: no physics step due yet
    Runtime::Step();  // 2/60: the first physics step
    // The list covers the whole run: two calls at creation, three in the first frame, and three in
    // the second, where FixedUpdate comes ahead of Update and Start does not return.
    EXPECT_THAT(EventsOf("a:"), ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                                            "a:FixedUpdate", "a:Update", "a:LateUpdate"));
}

// Spawns a Recorder from its Update on the first frame.
class Spawner : public Component {
protected:
    void Update() override {
        // Without this guard each Update would add another recorder labelled "late", and the exact
        // lists below would not match.
        if (!spawned_) {
            spawned_ = true;
            MakeRecorder("late");
        }
    }

private:
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsOnceBeforeItsFirstUpdate) {
    GameObject::Create("spawner").AddComponent<Spawner>();
    Runtime::Step();
    // An object made during Update is awake at once but sits out the rest of that frame: no Start,
    // Update or LateUpdate yet.
    EXPECT_THAT(EventsOf("late:"), ElementsAre("late:Awake", "late:OnEnable"));
    Runtime::Step();
    Runtime::Step();
    // Start comes before frame 2's physics step, which the new object takes part in.
    EXPECT_THAT(EventsOf("late:"),
                ElementsAre("late:Awake", "late:OnEnable", "late:Start", "late:FixedUpdate", "late:Update",
                            "late:LateUpdate", "late:FixedUpdate", "late:Update", "late:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsUntilActivated) {
    GameObject& object = GameObject::Create("sleeper");
    // Must come before the recorder is added. On an active object, adding it would call Awake
    // right away.
    object.SetActive(false);
    AddRecorder(object, "s");
    Runtime::RunFrames(3);
    EXPECT_TRUE(Events().empty());

    object.SetActive(true);
    EXPECT_THAT(Events(), ElementsAre("s:Awake", "s:OnEnable"));
    Runtime::Step();
    // Three frames have already passed, so unlike a very first frame this one includes a physics
    // step.
    EXPECT_THAT(EventsOf("s:"),
                ElementsAre("s:Awake", "s:OnEnable", "s:Start", "s:FixedUpdate", "s:Update", "s:LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndStartWaitsForEnable) {
    Recorder& recorder = MakeRecorder("d");
    recorder.SetEnabled(false);
    Runtime::RunFrames(2);
    EXPECT_THAT(Events(), ElementsAre("d:Awake", "d:OnEnable", "d:OnDisable"));

    recorder.SetEnabled(true);
    Runtime::Step();
    // Start was held back during the two disabled frames, not lost. It comes after the second
    // OnEnable, and Awake is not repeated.
    EXPECT_THAT(Events(), ElementsAre("d:Awake", "d:OnEnable", "d:OnDisable", "d:OnEnable", "d:Start", "d:FixedUpdate",
                                      "d:Update", "d:LateUpdate"));
}

TEST_F(LifecycleTest, DestroyRunsDisabledThenDestroyed) {
    Recorder& recorder = MakeRecorder("x");
    Runtime::Step();
    // Drops the creation and frame calls so that only those caused by destruction remain.
    Events().clear();
    Object::DestroyImmediate(recorder.GameObject());
    EXPECT_THAT(Events(), ElementsAre("x:OnDisable", "x:OnDestroy"));
}

// A component that never got Awake gets no OnDestroy either, so the pairs stay balanced.
TEST_F(LifecycleTest, ObjectNeverActivatedIsDestroyedWithoutCalls) {
    GameObject& object = GameObject::Create("never");
    object.SetActive(false);
    AddRecorder(object, "n");
    Object::DestroyImmediate(object);
    EXPECT_TRUE(Events().empty());
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsCreatedAtOnce) {
    GameObject& object = GameObject::Create("host");
    // Lets the host live through a frame first, so the recorder joins an object that is already
    // running. No step follows, which shows that its calls do not wait for one.
    Runtime::Step();
    AddRecorder(object, "added");
    EXPECT_THAT(Events(), ElementsAre("added:Awake", "added:OnEnable"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheChildrensComponents) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    GameObject& grandchild = GameObject::Create("grandchild");
    child.Transform().SetParent(&parent.Transform());
    grandchild.Transform().SetParent(&child.Transform());
    AddRecorder(child, "c");
    AddRecorder(grandchild, "g");
    Runtime::Step();
    Events().clear();

    parent.SetActive(false);
    // Both levels below the parent are reached, the child before the grandchild.
    EXPECT_THAT(Events(), ElementsAre("c:OnDisable", "g:OnDisable"));
    // The child's own flag is untouched. Only the state that takes its ancestors into account
    // turns false, which is why reactivating the parent restores it.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Runtime::Step();
    EXPECT_THAT(Events(), ElementsAre("c:OnDisable", "g:OnDisable"));

    Events().clear();
    parent.SetActive(true);
    // Coming back brings OnEnable alone; Awake and Start are not repeated.
    EXPECT_THAT(Events(), ElementsAre("c:OnEnable", "g:OnEnable"));
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisables) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    Recorder& recorder = MakeRecorder("m");
    Events().clear();
    // The change of parent triggers the call by itself, with no frame in between.
    recorder.Transform().SetParent(&parent.Transform());
    EXPECT_THAT(Events(), ElementsAre("m:OnDisable"));
    recorder.Transform().SetParent(nullptr);
    EXPECT_THAT(Events(), ElementsAre("m:OnDisable", "m:OnEnable"));
}

// Throws from the moment named by failIn.
class Thrower : public Component {
public:
    // Static, so it affects all Throwers and outlives a test. Empty matches no moment, and nothing
    // is thrown.
    static inline std::string failIn;

protected:
    void Awake() override { Fail("Awake"); }
    void Start() override { Fail("Start"); }
    void Update() override {
        Fail("Update");
        ++updates;
    }

public:
    int updates = 0;

private:
    void Fail(const std::string& moment) {
        if (moment == failIn) {
            throw std::runtime_error("boom in " + moment);
        }
    }
};

TEST_F(LifecycleTest, ExceptionInAMomentIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    for (const std::string moment : {"Awake", "Start", "Update"}) {
        SCOPED_TRACE(moment);
        Runtime::Reset();
        Events().clear();
        // Created anew in each pass, so a message logged for an earlier moment cannot satisfy this
        // one's checks.
        LogCapture log;
        // Must be set before the component is added, because Awake runs inside AddComponent.
        Thrower::failIn = moment;
        GameObject::Create("faulty").AddComponent<Thrower>();
        MakeRecorder("after");
        Runtime::Step();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "faulty")) << moment;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "boom in " + moment));
        // The second object still gets exactly one Update in the frame in which the first one
        // threw.
        EXPECT_THAT(EventsOf("after:Update"), ElementsAre("after:Update"));
    }
    // Keeps Throwers in later tests from throwing.
    Thrower::failIn.clear();
}

TEST_F(LifecycleTest, FindObjectOfTypeReturnsTheFirstActiveInCreationOrder) {
    // Created first, so a search that ignored the active state would return its recorder and not
    // "first".
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    AddRecorder(inactive, "i");
    Recorder& first = MakeRecorder("first");
    MakeRecorder("second");
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), &first);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Thrower>(), nullptr);
    // The result is in creation order, so index 1 is the second active recorder.
    EXPECT_EQ(GameObject::Find("second"), &Object::FindObjectsOfType<Recorder>()[1]->GameObject());
    EXPECT_EQ(GameObject::Find("inactive"), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
