/*
 * Runs the tutorial hand's looping demonstrations and samples its position, scale and visibility
 * at chosen moments. SetUp builds a camera, a canvas and a hand, then steps one frame so that the
 * hand has hidden itself and taken its first scale. A test marks the start time, begins a
 * demonstration and moves along its timeline with RunFor. Samples lie inside a phase or a few
 * frames after its end, so they hold despite the 0.01 s frame steps.
 */
#include "helper/ui/TutorialHandUI.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "helper/GameUtility.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Owns the scene and a start mark. The helpers read the hand afresh at each call, and Scale looks
// at x alone.
class TutorialHandUITest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Engine::Camera>();
        canvas_ = &MakeCanvas();
        GameObject& handObject = MakeElement("Hand", canvas_, {150, 150});
        image_ = &handObject.AddComponent<Engine::Image>();
        hand_ = &handObject.AddComponent<UI::TutorialHandUI>();
        SetField(*hand_, "_canvasRect",
                 Engine::Ref<Engine::RectTransform>(RectOf(*canvas_->GetComponent<Engine::Canvas>())));
        SetField(*hand_, "_image", Engine::Ref<Engine::Image>(image_));
        Engine::Runtime::Step(kUiFrame);  // the first frame hides the hand
    }

    float Scale() const { return image_->Transform().LocalScale().x; }
    Vector2 Position() const { return RectOf(*image_).AnchoredPosition(); }
    bool Shown() const { return image_->Enabled(); }
    // The seconds count from the mark, not from the previous call: RunFor(0.19) followed by
    // RunFor(0.35) advances only 0.16 s more.
    void RunFor(double seconds) { RunUntil(start_ + seconds); }
    // Needed before the first RunFor, because the frame stepped in SetUp has already moved the
    // clock off zero.
    void MarkStart() { start_ = Engine::Time::GameTimeAsDouble(); }

    GameObject* canvas_ = nullptr;
    Engine::Image* image_ = nullptr;
    UI::TutorialHandUI* hand_ = nullptr;
    double start_ = 0.0;
};

TEST_F(TutorialHandUITest, TheFirstFrameHidesTheHand) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(hand_->IsDemonstrating());
}

// Swipe (0, 0) by (300, 0) at 600: shown at the centre, 0.2 s pause, shrink to 80 % in 0.3 s,
// 300 units right in 0.5 s, grow back in 0.3 s, hidden for 1 s; the next cycle at 2.3 s.
TEST_F(TutorialHandUITest, TheSwipeFollowsItsTimeline) {
    MarkStart();
    hand_->ShowSwipe({0, 0}, {300, 0}, 600);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Position(), Vector2(0, 0));
    RunFor(0.19);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "still presenting";
    RunFor(0.35);
    EXPECT_GT(Scale(), 0.8f);
    EXPECT_LT(Scale(), 1.0f);
    RunFor(0.52);
    EXPECT_NEAR(Scale(), 0.8f, 1e-5);
    // The slide starts at 0.5 s, so 0.02 s at 600 units per second is about 12 units, well below
    // 30.
    EXPECT_LT(Position().x, 30.0f) << "the slide has just begun";
    RunFor(0.75);
    // Halfway through the slide a steady speed would give 150; the wide bounds also allow an eased
    // movement.
    EXPECT_GT(Position().x, 100.0f);
    EXPECT_LT(Position().x, 300.0f);
    RunFor(1.03);
    EXPECT_NEAR(Position().x, 300.0f, 1e-3) << "300 units at 600 per second take 0.5 s";
    RunFor(1.34);
    EXPECT_NEAR(Scale(), 1.0f, 1e-5);
    EXPECT_FALSE(Shown());
    RunFor(2.28);
    EXPECT_FALSE(Shown()) << "hidden for 1 s";
    RunFor(2.33);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Position(), Vector2(0, 0)) << "back at the start";
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TutorialHandUITest, TheHorizontalSwipeEndsEachCycle100UnitsLeftAndStartsOverAtItsStart) {
    const Vector3 world(0, 0, 10);
    // The expected start comes from the same conversion that places the hand, so the positions can
    // be compared exactly.
    const Vector2 start =
        GameUtility::GetCanvasPositionFromWorldPosition(world, RectOf(*canvas_->GetComponent<Engine::Canvas>()));
    MarkStart();
    hand_->ShowHorizontalSwipe(world, 1000);
    EXPECT_EQ(Position(), start);
    // 0.2 s pause, 100 + 6 × 200 units at 1000 per second = 1.3 s, then 0.2 s before hiding.
    RunFor(1.6);
    EXPECT_TRUE(Shown());
    // The six strokes of 200 units alternate in direction, and an even number of them returns to
    // where the first 100 units ended: 100 left of the start. At 1.6 s the movement has been over
    // since 1.5 s and the hand is still in its closing wait.
    EXPECT_NEAR(Position().x, start.x - 100.0f, 1e-3);
    RunFor(1.75);
    EXPECT_FALSE(Shown());
    // Hidden from 1.7 to 2.7 s; at 2.8 s the next cycle is still in its opening pause, so the hand
    // is exactly at the start.
    RunFor(2.8);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Position(), start);
}

TEST_F(TutorialHandUITest, AnotherDemonstrationStopsTheRunningOneAndRestoresTheFirstScale) {
    MarkStart();
    hand_->ShowDragDrop({-2, 0, 10}, {2, 0, 10}, 300);
    RunFor(0.4);
    ASSERT_LT(Scale(), 1.0f) << "shrinking";
    const Vector3 tapPoint(1, 1, 10);
    hand_->ShowClick(tapPoint, 1);
    // Checked without stepping a frame: the new demonstration must itself stop the old tween and
    // restore the scale, or its own shrink would start from a hand that is already too small.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Position(), GameUtility::GetCanvasPositionFromWorldPosition(
                              tapPoint, RectOf(*canvas_->GetComponent<Engine::Canvas>())));
    // Still measured from the drag's mark, so this is 0.09 s after the tap began. A surviving drag
    // tween would have pulled the scale below 1 by now.
    RunFor(0.49);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the drag's shrink is gone, the tap still presents";
}

TEST_F(TutorialHandUITest, StopInTheMiddleOfAShrinkHidesTheHandAtItsFirstScale) {
    // A hand whose first frame saw scale 2.
    GameObject& other = MakeElement("Other Hand", canvas_);
    Engine::Image& otherImage = other.AddComponent<Engine::Image>();
    // Set before the hand component exists and before its first frame. A scale other than 1
    // separates restoring the remembered scale from simply resetting to one.
    other.Transform().SetLocalScale({2, 2, 2});
    auto& otherHand = other.AddComponent<UI::TutorialHandUI>();
    SetField(otherHand, "_canvasRect",
             Engine::Ref<Engine::RectTransform>(RectOf(*canvas_->GetComponent<Engine::Canvas>())));
    SetField(otherHand, "_image", Engine::Ref<Engine::Image>(&otherImage));
    Engine::Runtime::Step(kUiFrame);
    MarkStart();
    otherHand.ShowSwipe({0, 0}, {100, 0}, 100);
    RunFor(0.35);
    ASSERT_LT(other.Transform().LocalScale().x, 2.0f);
    otherHand.StopTutorial();
    EXPECT_FALSE(otherImage.Enabled());
    EXPECT_EQ(other.Transform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(otherHand.IsDemonstrating());
    // Runs well past 0.5 s, when the interrupted shrink would have finished, so a leftover tween
    // would have changed the scale or shown the image again.
    RunFor(1.0);
    EXPECT_EQ(other.Transform().LocalScale(), Vector3(2, 2, 2)) << "no tween left running";
    EXPECT_FALSE(otherImage.Enabled());
}

TEST_F(TutorialHandUITest, TheWavyStrokeMovesRightTwiceWhileRisingAndFalling) {
    MarkStart();
    hand_->ShowSineDraw({0, 0, 10}, 600);
    // Read after the call, because ShowSineDraw places the hand at its start point at once; read
    // earlier it would give the old position.
    const Vector2 start = Position();
    // 0.1 s pause, then two 120-unit steps at 600 per second (0.2 s each).
    RunFor(0.3);
    EXPECT_GT(Position().y, start.y + 50.0f) << "rising during the first step";
    RunFor(0.53);
    // The strokes end at 0.1 + 0.2 + 0.2 = 0.5 s, having moved 2 × 120 = 240 units to the right.
    EXPECT_NEAR(Position().x, start.x + 240.0f, 1e-3);
    RunFor(0.7);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Vesk::Helper::Testing
