/*
 * Checks a text label that is drawn straight onto the screen, over the canvases. Most tests build
 * the draw list on the CPU and measure the letters' vertices; the last renders a real frame and
 * counts pixels. Screen y grows upwards, so the top edge is the highest value. The fixture makes
 * one label in advance and skips the tests when there is no default font.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../render/GlTestContext.h"
#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayLabel.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

// Bounds of the vertices from `first` on; empty when there are none.
Rect InkBounds(const UiDrawList& list, std::size_t first = 0) {
    const auto vertices = list.Vertices();
    // Also covers a `first` beyond the end, so the extreme start values below cannot end up in a
    // rectangle.
    if (vertices.size() <= first) {
        return {};
    }
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max = -min;
    for (std::size_t i = first; i < vertices.size(); ++i) {
        min = Vector2::Min(min, vertices[i].position);
        max = Vector2::Max(max, vertices[i].position);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

class OverlayLabelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The skip leaves SetUp at once and the test body is not run, so `label` is not used while
        // it is still null.
        if (!Font::Default()) {
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
        label = &GameObject::Create("fps").AddComponent<OverlayLabel>();
        label->SetText("16.7 ms (60 fps)");
        label->SetFontSize(40);
        label->SetColor({0, 0, 0.5f, 1});
    }

    // Returns a reference to the system's own list, which the next call rebuilds. Measurements are
    // therefore taken out before the label is changed.
    const UiDrawList& Built() {
        UiSystem::Instance().BuildDrawList();
        return UiSystem::Instance().FrameDrawList();
    }

    OverlayLabel* label = nullptr;
};

TEST_F(OverlayLabelTest, TextHangsFromTheTopLeftCornerAtItsSizeAndColour) {
    const Rect ink = InkBounds(Built());
    ASSERT_GT(ink.width, 0.0f);
    EXPECT_GE(ink.xMin(), 0.0f);
    EXPECT_LT(ink.xMin(), 8.0f);
    EXPECT_LE(ink.yMax(), 1920.0f);
    EXPECT_GT(ink.yMax(), 1920.0f - 16.0f);
    EXPECT_GT(ink.height, 20.0f);  // digits and brackets of a 40-pixel font
    EXPECT_LT(ink.height, 50.0f);
    // Half intensity is 127.5 of 255 and is expected to round up to 128.
    EXPECT_EQ(Built().Vertices()[0].color, Color32(0, 0, 128, 255));

    // A positive y offset moves the text down from the top edge, so yMax falls by 200 while xMin
    // grows by 100.
    label->SetOffset({100, 200});
    const Rect moved = InkBounds(Built());
    EXPECT_NEAR(moved.xMin(), ink.xMin() + 100, 1e-3f);
    EXPECT_NEAR(moved.yMax(), ink.yMax() - 200, 1e-3f);
    label->SetFontSize(80);
    EXPECT_NEAR(InkBounds(Built()).width / moved.width, 2.0f, 0.1f);
}

TEST_F(OverlayLabelTest, ItIsDrawnAfterEveryCanvas) {
    Canvas& canvas = MakeCanvas();
    Canvas& top = MakeCanvas("top");
    // Even a canvas with a high sorting order must come before the label.
    top.SetSortingOrder(100);
    MakeElement(canvas, "panel").GameObject().AddComponent<Image>();
    MakeElement(top, "cover").GameObject().AddComponent<Image>();
    const UiDrawList& list = Built();
    // Two image quads take up 8 vertices; more than that means the label was drawn as well. The
    // quads sit in the middle of the screen, so a minimum above 1800 rules them out of the tail.
    ASSERT_GT(list.Vertices().size(), 8u);
    EXPECT_GT(InkBounds(list, 8).yMin(), 1800.0f);  // after the two quads: only the label's letters
}

TEST_F(OverlayLabelTest, NothingForAnEmptyTextATinySizeOrADisabledLabel) {
    label->SetText("");
    EXPECT_TRUE(Built().Empty());
    label->SetText("x");
    label->SetFontSize(0);
    EXPECT_TRUE(Built().Empty());
    label->SetFontSize(-5);
    EXPECT_TRUE(Built().Empty());
    // A valid size is restored first, so that the empty list after it is due to the disabled label
    // alone.
    label->SetFontSize(20);
    label->SetEnabled(false);
    EXPECT_TRUE(Built().Empty());
    label->SetEnabled(true);
    EXPECT_FALSE(Built().Empty());
}

TEST_F(OverlayLabelTest, ItShowsOverTheUiOnTheScreen) {
    Testing::GlTestContext gl(320, 240);
    // The list is fetched through a callback when the renderer asks for it, so changes made below
    // still reach the frame.
    gl.Renderer().SetOverlay([] { return &UiSystem::Instance().FrameDrawList(); });
    Canvas& canvas = MakeCanvas();
    Placement full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.size = {0, 0};
    MakeElement(canvas, "backdrop", full).GameObject().AddComponent<Image>().SetColor(Color::White());
    label->SetText("88888");
    label->SetColor({0, 0, 0.5f, 1});
    const auto screen = gl.Frame();
    int ink = 0;
    // Scans the top 40 rows at the left, where the label hangs; row 0 is at the bottom.
    for (int y = 240 - 40; y < 240; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Color32 pixel = screen->GetPixel32(x, y);
            // The white backdrop has full red and fails the first condition, so only pixels well
            // covered by dark blue letters count.
            ink += pixel.r < 100 && pixel.b > 100 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 100);
    // A pixel far from the label must remain white, which shows that the backdrop was drawn and
    // the text did not spread.
    EXPECT_EQ(screen->GetPixel32(300, 20), Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace Engine::UiTesting
