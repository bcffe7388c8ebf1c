/*
 * Checks that the engine's state lives and ends with one EngineContext. The tests build up state
 * through the public facades, drive frames with Runtime::Step and look at the systems through
 * their Instance() functions, while callbacks are noted in the shared list of Calls(). A restart
 * must drop all of the old state looked at here, the frame loop must run the context's systems in
 * a fixed order, and using a system without a context must end the process with a message. Tests
 * that stop the engine start it again before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiTestSupport.h"
#include "engine/app/EngineContext.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

namespace Engine::UiTesting {
namespace {

// The list belongs to no engine context, so callbacks that run while a context is torn down can
// still write to it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Host : public Component {
public:
    int frames = 0;

    Routine CountFrames() {
        // The loop has no end of its own. It waits before it counts, so two steps after the start
        // frames is 2.
        for (;;) {
            co_await NextFrame{};
            ++frames;
        }
    }

protected:
    void OnDisable() override { Calls().emplace_back("OnDisable"); }
    void OnDestroy() override { Calls().emplace_back("OnDestroy"); }
};

class EngineContextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Cleared after the base set-up, so a test finds only its own calls in the list.
        Calls().clear();
    }
};

TEST_F(EngineContextTest, ARestartedEngineCarriesNothingOver) {
    // Anchored up to {1, 1} with no size of its own, the element fills the canvas, so the press at
    // {540, 960} lands on it.
    Placement full;
    full.anchorMax = {1, 1};
    full.size = {0, 0};
    GameObject& cover = MakeElement(MakeCanvas(), "cover", full).GameObject();
    cover.AddComponent<Image>();
    Host& host = GameObject::Create("host").AddComponent<Host>();
    host.GameObject().AddComponent<BoxCollider>();
    host.StartRoutine(host.CountFrames());
    // Ten seconds is far longer than the two steps below, so the tween is still active when the
    // engine restarts.
    Tweens::Move(host.Transform(), {0, 0, 100}, 10.0f);
    ProgrammaticInput input;
    input.PointerDown({540, 960});
    input.KeyDown(KeyCode::A);
    Runtime::Step();
    Runtime::Step();
    // These make sure that there is state to lose. Without them the checks after the restart could
    // pass on an engine that never held any.
    ASSERT_EQ(UiSystem::Instance().PressedObject(), &cover);
    ASSERT_TRUE(Input::GetKey(KeyCode::A));
    ASSERT_EQ(TweenRunner::Instance().ActiveCount(), 1u);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1})));
    ASSERT_EQ(host.frames, 2);

    // The old world goes here, so host and cover refer to destroyed objects from now on and must
    // not be used.
    Testing::RestartEngine();

    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable", "OnDestroy"})) << "the old world is torn down";
    EXPECT_TRUE(World::Instance().Objects().empty());
    EXPECT_EQ(TweenRunner::Instance().ActiveCount(), 0u);
    EXPECT_EQ(UiSystem::Instance().PressedObject(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1})));
    EXPECT_EQ(Time::FrameCount(), 0);
    // The old context's input source is not read by the new one.
    input.KeyDown(KeyCode::Space);
    // A step is needed because input is read during a frame: a key left over or taken from the old
    // source would show only after it.
    Runtime::Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Records the phases it runs in, after the context's own systems.
class RecordingSystem final : public EngineSystem {
public:
    void ReadInput() override { Calls().emplace_back("ReadInput"); }
    void AdvanceTweens() override { Calls().emplace_back("AdvanceTweens"); }
};

TEST_F(EngineContextTest, TheFrameLoopRunsTheSystemsInTheWrittenOrder) {
    // Stopping the test's engine empties the frame loop, so the order checked below comes from the
    // context built here.
    Testing::StopEngine();
    EXPECT_TRUE(Runtime::Systems().empty());
    {
        const EngineContext context;
        RecordingSystem recorder;
        // The recorder joins after the context's four systems and so stands last in the loop. The
        // loop keeps its address, so it must be removed before it goes out of scope.
        Runtime::AddSystem(recorder);
        const auto order = context.FrameOrder();
        EXPECT_EQ(order[0], &InputSystem::Instance());
        EXPECT_EQ(order[1], &UiSystem::Instance());
        EXPECT_EQ(order[2], &PhysicsWorld::Instance());
        // The tween system is recognised by its type and by the runner it holds. The check for
        // null has to be fatal, because the next line uses the pointer.
        auto* tweens = dynamic_cast<TweenSystem*>(order[3]);
        ASSERT_NE(tweens, nullptr);
        EXPECT_EQ(&tweens->Runner(), &TweenRunner::Instance());
        const std::vector<EngineSystem*> expected{order[0], order[1], order[2], order[3], &recorder};
        EXPECT_EQ(std::vector<EngineSystem*>(Runtime::Systems().begin(), Runtime::Systems().end()), expected);

        // The UI routes a press in the frame the input system read it.
        Placement full;
        full.anchorMax = {1, 1};
        full.size = {0, 0};
        GameObject& cover = MakeElement(MakeCanvas(), "cover", full).GameObject();
        cover.AddComponent<Image>();
        ProgrammaticInput input;
        // One step must both read and route this press. If the UI ran ahead of the input system,
        // PressedObject would still be null after it.
        input.PointerDown({540, 960});
        Runtime::Step();
        EXPECT_EQ(UiSystem::Instance().PressedObject(), &cover);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"ReadInput", "AdvanceTweens"}));
        Runtime::RemoveSystem(recorder);
    }
    EXPECT_TRUE(Runtime::Systems().empty()) << "the context takes its systems out of the frame loop";
    EXPECT_FALSE(EngineContext::Exists());
    Testing::RestartEngine();
}

using EngineContextDeathTest = EngineContextTest;

// EXPECT_DEATH runs its statement in a child process and matches what that prints to standard
// error, so each line can end a process while the test goes on. GoogleTest runs suites whose names
// end in DeathTest before the others.
TEST_F(EngineContextDeathTest, UsingTheEngineWithoutAContextFailsNamingTheSystem) {
    Testing::StopEngine();
    EXPECT_FALSE(EngineContext::Exists());
    const char* const missing = "was used without an engine context";
    EXPECT_DEATH(World::Instance(), std::string("World ") + missing);
    EXPECT_DEATH(RoutineScheduler::Instance(), std::string("RoutineScheduler ") + missing);
    EXPECT_DEATH(AudioSystem::Instance(), std::string("AudioSystem ") + missing);
    EXPECT_DEATH(InputSystem::Instance(), std::string("InputSystem ") + missing);
    EXPECT_DEATH(UiSystem::Instance(), std::string("UiSystem ") + missing);
    EXPECT_DEATH(PhysicsWorld::Instance(), std::string("PhysicsWorld ") + missing);
    EXPECT_DEATH(TweenRunner::Instance(), std::string("TweenRunner ") + missing);
    // Through the facades game code uses.
    EXPECT_DEATH(GameObject::Create("early"), std::string("World ") + missing);
    // Only the common part of the message is matched, so this check does not depend on which
    // system a step reaches first.
    EXPECT_DEATH(Runtime::Step(), missing);
    EXPECT_DEATH(Input::GetKey(KeyCode::A), std::string("InputSystem ") + missing);
    Testing::RestartEngine();
    // This needs a living context, hence the restart before it: the second one is refused because
    // the World already has an owner.
    EXPECT_DEATH(EngineContext second, "a second engine context was built while one owns the World");
}

}  // namespace
}  // namespace Engine::UiTesting
