/*
 * Tests when destruction takes effect, in which order the callbacks run and what becomes of
 * handles. Destroy waits for the end of the frame, or for a given game time, while
 * DestroyImmediate acts at once. The tests watch an object through a Ref, which can still be asked
 * about its target after that target is gone, when a plain reference must no longer be used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

using DestroyTest = CoreTest;

TEST_F(DestroyTest, HandlesOfDestroyedObjectsTestFalseAndRefuseDereference) {
    GameObject& object = GameObject::Create("doomed");
    Recorder& recorder = AddRecorder(object, "r");
    const Ref<GameObject> objectRef = object;
    const Ref<Recorder> componentRef = recorder;
    // A handle to a derived component converts to one of its base type and still compares equal to
    // it.
    const Ref<Component> baseRef = componentRef;
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(baseRef, componentRef);

    Object::DestroyImmediate(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_EQ(objectRef.Get(), nullptr);
    // Using a dead handle throws instead of reaching freed memory, and so does using one that was
    // never set.
    EXPECT_THROW(objectRef->Name(), MissingReferenceException);
    EXPECT_THROW(*componentRef, MissingReferenceException);
    EXPECT_THROW(Ref<GameObject>()->Name(), MissingReferenceException);
    EXPECT_EQ(baseRef, componentRef) << "a dead handle still names the same object";
}

TEST_F(DestroyTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    // Destroys its target from Update; a later object still sees it alive this frame.
    struct Killer : Component {
        // The type is written with its namespace because inside a component the plain name
        // GameObject finds the member function.
        Ref<Engine::GameObject> target;
        void Update() override { Destroy(*target); }
    };
    struct Watcher : Component {
        Ref<Engine::GameObject> target;
        bool sawAlive = false;
        // LateUpdate comes after every Update of the frame, so this looks after the destroy
        // request was made.
        void LateUpdate() override { sawAlive = static_cast<bool>(target); }
    };
    GameObject& target = GameObject::Create("target");
    AddRecorder(target, "t");
    GameObject::Create("killer").AddComponent<Killer>().target = target;
    Watcher& watcher = GameObject::Create("watcher").AddComponent<Watcher>();
    watcher.target = target;
    const Ref<GameObject> handle = target;

    Runtime::Step();
    EXPECT_TRUE(watcher.sawAlive);
    EXPECT_FALSE(handle);
    // The target still gets its LateUpdate after the request; OnDisable and OnDestroy follow at
    // the end of the same frame.
    EXPECT_THAT(EventsOf("t:"), ElementsAre("t:Awake", "t:OnEnable", "t:Start", "t:Update", "t:LateUpdate",
                                            "t:OnDisable", "t:OnDestroy"));
    EXPECT_EQ(GameObject::Find("target"), nullptr);
}

TEST_F(DestroyTest, DestroysRequestedFromOnDestroyTakeEffectInTheSamePass) {
    // Each link destroys the next one when it is destroyed itself: the whole chain goes at the
    // end of the frame that destroys the first.
    struct Link : Component {
        Ref<Engine::GameObject> next;
        void OnDestroy() override {
            // The last link has no next, and this test ends the chain there.
            if (next) {
                Destroy(*next);
            }
        }
    };
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    GameObject& third = GameObject::Create("third");
    first.AddComponent<Link>().next = second;
    second.AddComponent<Link>().next = third;
    const Ref<GameObject> handles[] = {first, second, third};
    Runtime::Step();

    Object::Destroy(first);
    // A single step must be enough for all three, although the second and third requests are made
    // only while the pass is running.
    Runtime::Step();
    for (const Ref<GameObject>& handle : handles) {
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(GameObject::Find("third"), nullptr);
}

TEST_F(DestroyTest, TimedDestroyHappensAtTheFirstFrameWhoseGameTimeReachesIt) {
    GameObject& object = GameObject::Create("timed");
    const Ref<GameObject> handle = object;
    Object::Destroy(object, 3.0f);
    double lastAliveTime = 0.0;
    while (handle) {
        // Taken before each step, so after the loop it holds the game time of the last frame that
        // left the object alive. The checks below then pin the end between that frame and the
        // next: last alive < 3.0 <= now < 3.0 + one frame.
        lastAliveTime = Time::GameTimeAsDouble();
        Runtime::Step();
    }
    EXPECT_LT(lastAliveTime, 3.0);
    EXPECT_GE(Time::GameTimeAsDouble(), 3.0);
    EXPECT_LT(Time::GameTimeAsDouble(), 3.0 + Runtime::DefaultFrameTime);
}

TEST_F(DestroyTest, TimedDestroyEndsOnTheFrameThatReachesItUpToRounding) {
    // 1/50 s is not exact in binary: five such frames fall a hair short of 0.1f, which a wait of
    // the same length treats as reached.
    GameObject& object = GameObject::Create("timed");
    const Ref<GameObject> handle = object;
    Object::Destroy(object, 0.1f);
    // Four frames reach 0.08 s, clearly short of the delay; the fifth comes to about 0.1 s.
    Runtime::RunFrames(4, 1.0f / 50.0f);
    EXPECT_TRUE(handle);
    Runtime::Step(1.0f / 50.0f);
    EXPECT_FALSE(handle) << "destroyed at the end of the fifth frame, game time " << Time::GameTimeAsDouble();
}

TEST_F(DestroyTest, TimedDestroyFollowsScaledTime) {
    GameObject& object = GameObject::Create("timed");
    const Ref<GameObject> handle = object;
    Object::Destroy(object, 0.5f);
    Time::SetTimeScale(0.0f);
    // At time scale 0 game time does not advance, so even 100 frames use up none of the 0.5 s.
    Runtime::RunFrames(100);
    EXPECT_TRUE(handle);
    Time::SetTimeScale(1.0f);
    Runtime::RunSeconds(0.5);
    EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, DestroyingAParentDestroysTheHierarchyDisabledFirst) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.Transform().SetParent(&parent.Transform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    const Ref<GameObject> childHandle = child;
    // Drops the Awake and OnEnable events of the setup, so only the destruction is compared.
    Events().clear();
    Object::DestroyImmediate(parent);
    // The whole hierarchy is disabled before the first OnDestroy runs, and in both passes the
    // parent comes before its child.
    EXPECT_THAT(Events(), ElementsAre("p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"));
    EXPECT_FALSE(childHandle);
}

TEST_F(DestroyTest, DestroyingAComponentAloneKeepsTheObject) {
    GameObject& object = GameObject::Create("host");
    Recorder& recorder = AddRecorder(object, "r");
    const Ref<Recorder> handle = recorder;
    Object::Destroy(recorder);
    // The delay until the end of the frame holds for a single component as well.
    EXPECT_TRUE(handle);
    Runtime::Step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(object.IsAlive());
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // A transform cannot be removed on its own; the attempt throws even though other components
    // can go.
    EXPECT_THROW(Object::DestroyImmediate(object.Transform()), Base::InvalidOperationException);
}

TEST_F(DestroyTest, TemplatesAreNotDestroyedAndTheirHandlesDieWithTheHolder) {
    Ref<GameObject> handle;
    {
        Prefab prefab("Template");
        handle = prefab.Root();
        LogCapture log;
        // Destroying a template is refused: the request logs one error, and the handle is still
        // alive after the frame in which it would have taken effect.
        Object::Destroy(prefab.Root());
        Runtime::Step();
        EXPECT_TRUE(handle);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    // The template goes with the prefab that owns it, at the end of the scope above, and no frame
    // is needed for that.
    EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, ResetLeavesNothingBehind) {
    MakeRecorder("left");
    const Ref<GameObject> handle = *GameObject::Find("left");
    Runtime::Reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
    // The clock starts over too: the frame count is back at 0.
    EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
}  // namespace Engine::Testing
