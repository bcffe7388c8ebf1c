/*
 * Checks that a RectTransform and the Transform on the same object stay in agreement, whichever of
 * them is changed. Rectangle setters write the transform directly, while PlaceElements settles the
 * rest: canvas scale, parent resizes and transforms moved from outside. Local positions are in
 * canvas units measured from the parent's pivot, world positions are in screen pixels. Tweens are
 * run against both sides to see that the other follows.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

// Screen 540 x 960 against the 1080 x 1920 reference: 0.5 pixels per canvas unit.
class RectTransformPlacementTest : public UiTest {
protected:
    // The panel covers 400 x 300 units from (100, 200), which on this screen is 200 x 150 pixels
    // from (50, 100). The expected numbers below start from that.
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(540, 960);
        canvas = &MakeCanvas();
        Placement lowerLeft;
        lowerLeft.anchorMin = lowerLeft.anchorMax = {0, 0};
        lowerLeft.pivot = {0, 0};
        lowerLeft.position = {100, 200};
        lowerLeft.size = {400, 300};
        panel = &MakeElement(*canvas, "panel", lowerLeft);
        panel->GameObject().AddComponent<Image>();
        // Centred in the panel, 20 units above its centre.
        Placement above;
        above.position = {0, 20};
        above.size = {50, 50};
        badge = &MakeElement(*panel, "badge", above);
        badge->GameObject().AddComponent<Image>();
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* badge = nullptr;
};

TEST_F(RectTransformPlacementTest, TransformsSitWhereTheRectanglesAreOnTheScreen) {
    UiSystem::Instance().PlaceElements();
    // The canvas sits at the screen centre, 540 / 2 and 960 / 2, with the pixels per unit as its
    // scale.
    EXPECT_EQ(canvas->Transform().Position(), Vector3(270, 480, 0));
    EXPECT_EQ(canvas->Transform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    const auto* canvasRect = canvas->GetComponent<RectTransform>();
    ASSERT_NE(canvasRect, nullptr);
    EXPECT_EQ(canvasRect->SizeDelta(), Vector2(1080, 1920));
    // The panel's pivot: canvas (-540 + 100, -960 + 200), screen (50, 100).
    EXPECT_EQ(panel->Transform().LocalPosition(), Vector3(-440, -760, 0));
    EXPECT_EQ(panel->Transform().Position(), Vector3(50, 100, 0));
    // The badge: the panel's centre (200, 150) plus (0, 20) in the panel, screen (150, 185).
    EXPECT_EQ(badge->Transform().LocalPosition(), Vector3(200, 170, 0));
    EXPECT_EQ(badge->Transform().Position(), Vector3(150, 185, 0));
    // 50 units are 25 pixels, so the edges lie 12.5 pixels either side of (150, 185).
    ExpectRectNear(badge->ScreenRect(), {137.5f, 172.5f, 25, 25});
}

// PlaceElements is deliberately absent here: the local position has to be right straight after the
// setter. For the first one, -540 + 300 = -240 and -960 + 200 = -760.
TEST_F(RectTransformPlacementTest, SettingTheRectanglePlacesTheTransformAtOnce) {
    panel->SetAnchoredPosition({300, 200});
    EXPECT_EQ(panel->Transform().LocalPosition(), Vector3(-240, -760, 0));
    panel->SetPivot({1, 1});
    EXPECT_EQ(panel->Transform().LocalPosition(), Vector3(-240, -760, 0));  // the pivot point stays
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    EXPECT_EQ(badge->Transform().LocalPosition(), Vector3(0, 20, 0));  // the panel's pivot is its top right
    badge->SetAnchoredPosition3D({5, 6, 7});
    EXPECT_EQ(badge->Transform().LocalPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(badge->AnchoredPosition3D(), Vector3(5, 6, 7));
}

TEST_F(RectTransformPlacementTest, MovingTheTransformMovesTheRectangle) {
    UiSystem::Instance().PlaceElements();
    panel->Transform().SetPosition({60, 120, 0});  // 10 and 20 pixels: 20 and 40 units
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(120, 240));
    // The panel's centre (200, 150) plus (10, 20), hence the anchored position expected after
    // placing.
    badge->Transform().SetLocalPosition({210, 170, 3});
    UiSystem::Instance().PlaceElements();
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(10, 20));
    // Local (210, 170, 3) at 0.5 pixels per unit is (105, 85, 1.5) from the panel's new corner.
    EXPECT_EQ(badge->Transform().Position(), Vector3(60 + 105, 120 + 85, 1.5f));
    ExpectRectNear(panel->ScreenRect(), {60, 120, 200, 150});
    // Inside the moved panel, which ends at (260, 270), but outside its old rectangle, which ended
    // at (250, 250). So hit testing follows the move too.
    EXPECT_EQ(UiSystem::Instance().Raycast({255, 265}), panel->GameObject().GetComponent<Image>());
}

TEST_F(RectTransformPlacementTest, ParentResizesKeepTheTransformsInStep) {
    UiSystem::Instance().PlaceElements();
    // Widening the panel by 200 shifts its centre from x 200 to 300. The badge's transform must
    // follow, without that change being taken for a move by the caller.
    panel->SetSizeDelta({600, 300});
    UiSystem::Instance().PlaceElements();
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(0, 20));  // the resize is no move of the badge
    EXPECT_EQ(badge->Transform().LocalPosition(), Vector3(300, 170, 0));
    Screen::SetSize(1080, 1920);
    UiSystem::Instance().PlaceElements();
    EXPECT_EQ(canvas->Transform().Position(), Vector3(540, 960, 0));
    EXPECT_EQ(canvas->Transform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(badge->Transform().Position(), Vector3(100 + 300, 200 + 170, 0));
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(0, 20));
}

TEST_F(RectTransformPlacementTest, APositionTweenMovesTheElementOnTheScreen) {
    // Places the badge at (150, 185) first, so that the tween starts from there.
    Runtime::Step();
    Tween tween = Tweens::Move(badge->Transform(), {250, 385, 0}, 1.0f);  // 100 and 200 pixels up-right
    for (int i = 0; i < 60; ++i) {
        Runtime::Step(1.0f / 60.0f);
    }
    EXPECT_FALSE(tween.IsActive());
    // One more frame, so that placement has run after the tween's last write. 100 and 200 pixels
    // are 200 and 400 units, added to (0, 20).
    Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(200, 420));
    EXPECT_EQ(badge->Transform().Position(), Vector3(250, 385, 0));
    ExpectRectNear(badge->ScreenRect(), {237.5f, 372.5f, 25, 25});
}

TEST_F(RectTransformPlacementTest, AnAnchoredPositionTweenMovesTheTransform) {
    Runtime::Step();
    Tweens::AnchoredPosition(*badge, {40, 60}, 0.5f);
    // Half a second is 30 frames of 1/60; the 31st leaves room for rounding.
    for (int i = 0; i < 31; ++i) {
        Runtime::Step(1.0f / 60.0f);
    }
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(40, 60));
    // The panel's centre is at (150, 175) on the screen, and (40, 60) units add (20, 30) pixels.
    EXPECT_EQ(badge->Transform().Position(), Vector3(150 + 20, 175 + 30, 0));
}

// With no parent rectangle to be anchored to, neither the setters nor PlaceElements may overwrite
// the transform.
TEST_F(RectTransformPlacementTest, ElementsOutsideAnyRectangleAreNotMoved) {
    GameObject& loose = GameObject::Create("loose");
    loose.Transform().SetPosition({1, 2, 3});
    auto& rect = loose.AddComponent<RectTransform>();
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({50, 50});
    UiSystem::Instance().PlaceElements();
    EXPECT_EQ(loose.Transform().Position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace Engine::UiTesting
