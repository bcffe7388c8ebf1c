/*
 * Drives an Animator through a small table of states and transitions and checks which state it is
 * in. The table is held in parallel lists, where the same index across them describes one
 * transition. Setting a parameter changes the state at once, with no frame in between, while the
 * time in a state grows as frames run.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"

namespace Engine::Testing {
namespace {

using AnimatorTest = RenderTest;

// Idle -> Walk while "walking", Walk -> Idle when not; any state -> Fall while "falling".
Animator& MakeWalker(const std::string& defaultState = {}) {
    GameObject& object = GameObject::Create("Walker");
    // Kept inactive while the lists are filled, so that the animator starts with its table and
    // default state in place.
    object.SetActive(false);
    Animator& animator = object.AddComponent<Animator>();
    animator.states = {"Idle", "Walk", "Fall"};
    animator.defaultState = defaultState;
    animator.transitionFrom = {"Idle", "Walk", "*"};
    animator.transitionTo = {"Walk", "Idle", "Fall"};
    animator.transitionParameter = {"walking", "walking", "falling"};
    // Row 1, for example, leads from Walk to Idle when "walking" is 0.
    animator.transitionWhen = {1, 0, 1};
    object.SetActive(true);
    return animator;
}

TEST_F(AnimatorTest, StartsInTheDefaultStateOrTheFirst) {
    EXPECT_EQ(MakeWalker().CurrentState(), "Idle");
    EXPECT_EQ(MakeWalker("Walk").CurrentState(), "Walk");
    // A default state that is not in the list falls back to the first one.
    EXPECT_EQ(MakeWalker("Swim").CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BooleanParametersFollowTheTransitionTable) {
    struct Step {
        const char* parameter;
        bool value;
        const char* state;
    };
    // Repeating a value changes nothing. No row leads out of Fall, so "walking" has no effect once
    // the walker is falling.
    const std::vector<Step> steps = {
        {"walking", true, "Walk"},  {"walking", true, "Walk"}, {"walking", false, "Idle"},
        {"falling", false, "Idle"}, {"falling", true, "Fall"}, {"walking", true, "Fall"},
    };
    Animator& animator = MakeWalker();
    for (const Step& step : steps) {
        animator.SetBool(step.parameter, step.value);
        EXPECT_EQ(animator.CurrentState(), step.state) << step.parameter << "=" << step.value;
        EXPECT_EQ(animator.GetBool(step.parameter), step.value);
    }
    EXPECT_FALSE(animator.GetBool("never set"));
}

TEST_F(AnimatorTest, PlayEntersANamedStateAndRestartsItsTime) {
    Animator& animator = MakeWalker();
    Runtime::RunFrames(30);
    // 30 frames give half a second, so a frame is 1/60 s.
    EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-4f);
    animator.Play("Fall");
    EXPECT_TRUE(animator.IsInState("Fall"));
    EXPECT_EQ(animator.StateTime(), 0.0f);

    LogCapture log;
    animator.Play("fall");  // names are exact
    EXPECT_TRUE(animator.IsInState("Fall"));
    // An unknown name keeps the current state and logs one message that quotes it.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("\"fall\""), std::string::npos);
}

}  // namespace
}  // namespace Engine::Testing
