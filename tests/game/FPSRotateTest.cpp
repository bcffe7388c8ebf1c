/*
 * Feeds pointer presses and moves to the component that turns the view and checks the angles that
 * result. A drag travels from ProgrammaticInput through the gesture service to FPSRotate, which
 * changes a goal by 0.1 degrees per unit, clamps it to the pitch and yaw arcs and turns the target
 * towards it a little each frame. Other tests cover the hand prompt, switching the component off
 * and the end of its subscription.
 */
#include <gtest/gtest.h>

#include "ActorTestScene.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureService.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/math/Quaternion.h"
#include "game/FPSRotate.h"

namespace GameTesting {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// The screen is 1080 x 1920, so a pixel of movement is one scaled unit.
const Vector2 kCentre{540.0f, 960.0f};

class FPSRotateTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        aim_ = &Engine::GameObject::Create("Aim").AddComponent<FPSRotate>();
        SetField(*aim_, "_target", Engine::Ref<Engine::Transform>(&view_->Transform()));
        SetField(*aim_, "_minRotateX", -20.0f);
        SetField(*aim_, "_maxRotateX", 20.0f);
        SetField(*aim_, "_minRotateY", -30.0f);
        SetField(*aim_, "_maxRotateY", 30.0f);
        // Reaches the goal in one frame at 60 frames per second.
        SetField(*aim_, "_rotationLerpSpeed", 60.0f);
    }

    // Presses at the centre, then moves by `delta` in the next frame, and keeps holding.
    void Drag(Vector2 delta) {
        // Press and move lie in separate frames, so that the movement is measured from a pointer
        // that is already held.
        input_.PointerDown(kCentre);
        RunFrames(1);
        input_.PointerMove(kCentre + delta);
        RunFrames(1);
    }

    Vector3 Angles() const { return view_->Transform().EulerAngles(); }

    FPSRotate* aim_ = nullptr;
    Engine::ProgrammaticInput input_;
};

TEST_F(FPSRotateTest, ADragTurnsTheViewSmoothlyTowardsTheGoal) {
    SetField(*aim_, "_rotationLerpSpeed", 5.0f);
    Drag({100.0f, 0.0f});
    // 100 units at 0.1 degrees ask for 10 degrees of yaw; 5 / 60 of it is covered in the frame.
    EXPECT_NEAR(Angles().y, 10.0f * 5.0f / 60.0f, 0.01f);
    EXPECT_NEAR(Angles().x, 0.0f, 1e-3f);
}

TEST_F(FPSRotateTest, MovingTheFingerUpPitchesTheViewUpAndRightTurnsItRight) {
    Drag({50.0f, 100.0f});
    // Angles are read from 0 to 360, so 350 is a pitch of -10 degrees. Pitching up is negative,
    // though the finger moved by +100.
    EXPECT_NEAR(Angles().x, 350.0f, 1e-3f);
    EXPECT_NEAR(Angles().y, 5.0f, 1e-3f);
    EXPECT_NEAR(Angles().z, 0.0f, 1e-3f);
}

TEST_F(FPSRotateTest, TheGoalIsClampedToTheArcsOnTheCircle) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector2 drag;
        Vector3 expected;
    };
    // Before clamping the goals are 25 + 100 = 125, 0 - 100 = -100, 350 + 5 = 355 and 10 + 50 =
    // 60. The first two stop at 30 and -30, the last at 20. Comparing 355 directly with the arc
    // from -30 to 30 would wrongly pull it to an edge.
    for (const Case& c : {
             Case{"a long drag right stops at the yaw arc's edge", {0, 25, 0}, {1000, 0}, {0, 30, 0}},
             Case{"a long drag left stops at the other edge", {0, 0, 0}, {-1000, 0}, {0, 330, 0}},
             Case{"350 is -10, inside the arc, and stays reachable", {0, 350, 0}, {50, 0}, {0, 355, 0}},
             Case{"the pitch arc holds the view looking down", {10, 0, 0}, {0, -500}, {20, 0, 0}},
         }) {
        view_->Transform().SetEulerAngles(c.start);
        Drag(c.drag);
        // Without a release, the next case's press would not begin a new drag.
        input_.PointerUp(kCentre + c.drag);
        RunFrames(1);
        const Vector3 angles = Angles();
        // Compares rotations, not numbers: 359.99 and 0.01 degrees are almost the same direction
        // but far apart as values.
        EXPECT_NEAR(Engine::Quaternion::Angle(Engine::Quaternion::Euler(angles), Engine::Quaternion::Euler(c.expected)),
                    0.0f, 0.02f)
            << c.name << ": (" << angles.x << ", " << angles.y << ", " << angles.z << ")";
    }
}

TEST_F(FPSRotateTest, TheFirstDragEndsTheHandPromptOnce) {
    RunSeconds(1.0);
    Drag({10.0f, 0.0f});
    input_.PointerMove(kCentre + Vector2(20.0f, 0.0f));
    RunFrames(5);
    EXPECT_EQ(Events("hand_prompt_stopped").size(), 1u);
}

TEST_F(FPSRotateTest, SwitchedOffItNeitherTurnsTheViewNorTouchesTheHandPrompt) {
    RunSeconds(1.0);
    aim_->SetActivated(false);
    EXPECT_FALSE(aim_->IsActivated());
    Drag({100.0f, 100.0f});
    EXPECT_EQ(view_->Transform().Rotation(), Engine::Quaternion::Identity());
    EXPECT_TRUE(Events("hand_prompt_stopped").empty());
}

TEST_F(FPSRotateTest, AReportWhileThePointerIsNotHeldDoesNothing) {
    RunFrames(1);
    Engine::GestureFinger finger;
    finger.scaledDelta = {100.0f, 0.0f};
    // Calls the handler directly, with no pointer down. The component must look at the pointer
    // itself and not rely on the report.
    aim_->AimWithFinger(finger);
    EXPECT_EQ(view_->Transform().Rotation(), Engine::Quaternion::Identity());
    EXPECT_TRUE(Events("hand_prompt_stopped").empty());
}

TEST_F(FPSRotateTest, ItsSubscriptionEndsWithIt) {
    RunFrames(1);
    // Taken as a starting value, since other objects may be subscribed too. Only the difference of
    // one matters.
    const std::size_t subscribed = Engine::GestureService::SubscriptionCount();
    Engine::Object::Destroy(aim_->GameObject());
    RunFrames(1);
    EXPECT_EQ(Engine::GestureService::SubscriptionCount(), subscribed - 1);
    Drag({100.0f, 0.0f});
    EXPECT_EQ(view_->Transform().Rotation(), Engine::Quaternion::Identity());
}

}  // namespace
}  // namespace GameTesting
