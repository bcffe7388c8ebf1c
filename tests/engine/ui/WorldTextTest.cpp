/*
 * Checks where text placed at a world point lands on the screen. DrawnAt moves the label, rebuilds
 * the frame's draw list and measures the vertices with InkBounds, so the tests compare plain
 * screen rectangles. Unlike world canvases, this text goes into the screen draw list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldText.h"

namespace Engine::UiTesting {
namespace {

// Bounds of everything in the draw list; empty when it is empty.
Rect InkBounds(const UiDrawList& list) {
    if (list.Vertices().empty()) {
        return {};
    }
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Starting from the most negative value lets the first vertex replace both bounds. With no
    // vertices they would stay inverted, hence the early return.
    Vector2 max = -min;
    for (const UiVertex& vertex : list.Vertices()) {
        min = Vector2::Min(min, vertex.position);
        max = Vector2::Max(max, vertex.position);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

class WorldTextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!Font::Default()) {
            // Skipping here also keeps the test body from running, so it never meets the null text
            // pointer.
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
        GameObject& eye = GameObject::Create("camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>().SetFieldOfView(60.0f);
        GameObject& label = GameObject::Create("label");
        text = &label.AddComponent<WorldText>();
        text->SetText("GO!");
    }

    // Returns a copy of the bounds, so an earlier result stays valid after the next rebuild.
    Rect DrawnAt(Vector3 position) {
        text->Transform().SetPosition(position);
        UiSystem::Instance().BuildDrawList();
        return InkBounds(UiSystem::Instance().FrameDrawList());
    }

    WorldText* text = nullptr;
};

TEST_F(WorldTextTest, LettersFaceTheScreenAtTheirPointAndShrinkWithDistance) {
    const Rect near = DrawnAt({0, 0, 10});
    const Rect far = DrawnAt({0, 0, 20});
    ASSERT_GT(near.width, 0.0f);
    EXPECT_NEAR(near.center().x, 540.0f, near.width * 0.1f);  // centred on the screen centre
    EXPECT_NEAR(near.center().y, 960.0f, near.height * 0.3f);
    // Twice the distance gives half the width.
    EXPECT_NEAR(far.width / near.width, 0.5f, 0.02f);
}

TEST_F(WorldTextTest, NothingIsDrawnBehindTheCameraOrWhenDisabled) {
    EXPECT_EQ(DrawnAt({0, 0, -10}).width, 0.0f);
    text->SetEnabled(false);
    // The label is back in front of the camera, so only being disabled can explain the empty
    // result.
    EXPECT_EQ(DrawnAt({0, 0, 10}).width, 0.0f);
}

TEST_F(WorldTextTest, UpperLeftAnchorHangsTheTextBelowRightOfItsPoint) {
    text->SetAnchor(TextAnchor::UpperLeft);
    const Rect drawn = DrawnAt({0, 0, 10});
    // Screen y grows upward, so hanging below the point means staying under 960. The small margins
    // allow for ink slightly over the edge.
    EXPECT_GE(drawn.xMin(), 540.0f - 2.0f);
    EXPECT_LE(drawn.yMax(), 960.0f + 1.0f);
}

}  // namespace
}  // namespace Engine::UiTesting
