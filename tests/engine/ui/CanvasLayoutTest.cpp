/*
 * Checks where anchors, pivots, offsets and sizes put an element on the screen, and how the canvas
 * scaler turns canvas units into pixels. Each layout case is built afresh on a portrait and a
 * landscape screen and its child's screen rectangle is compared with values worked out by hand.
 * Two further tests look at the scale factor and the canvas rectangle alone. The screen size is
 * set before the canvas is made.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/math/Quaternion.h"

namespace Engine::UiTesting {
namespace {

struct LayoutCase {
    const char* name;
    Placement parent;  // placed on the canvas
    Placement child;   // placed on the parent
    bool turned;       // the child turned 90 degrees about Z
    Rect portrait;     // the child's screen rectangle on 1080 x 1920
    Rect landscape;    // ... on 1920 x 1080 (0.5625 pixels per canvas unit)
};

class CanvasLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// Anchors at opposite corners with size zero: the size is added to the span between the anchors,
// so zero fills the parent exactly, and -40 would leave 20 units free on either side.
const Placement FullCanvas{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

TEST_P(CanvasLayoutTest, ChildRectangleOnTwoScreenSizes) {
    const LayoutCase& c = GetParam();
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // Empties the world so that the second screen size does not share it with the first
        // canvas.
        Runtime::Reset();
        if (landscape) {
            Screen::SetSize(1920, 1080);
        } else {
            Screen::SetSize(1080, 1920);
        }
        Canvas& canvas = MakeCanvas();
        RectTransform& parent = MakeElement(canvas, "parent", c.parent);
        RectTransform& child = MakeElement(parent, "child", c.child);
        if (c.turned) {
            child.Transform().SetLocalEulerAngles({0, 0, 90});
        }
        ExpectRectNear(child.ScreenRect(), landscape ? c.landscape : c.portrait);
    }
}

// TopRightCorner in portrait: the pivot lies 10 left of and 20 below the corner, at (1070, 1900),
// and the rectangle reaches 200 left and 50 down from it, to (870, 1850). In landscape the lengths
// shrink by 0.5625: 1920 - 5.625 - 112.5 = 1801.875.
INSTANTIATE_TEST_SUITE_P(
    Anchors, CanvasLayoutTest,
    ::testing::Values(
        LayoutCase{"Centred", FullCanvas, {}, false, {490, 910, 100, 100}, {931.875f, 511.875f, 56.25f, 56.25f}},
        LayoutCase{"TopRightCorner",
                   FullCanvas,
                   {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 50}},
                   false,
                   {870, 1850, 200, 50},
                   {1801.875f, 1040.625f, 112.5f, 28.125f}},
        LayoutCase{"StretchedWithMargin",
                   FullCanvas,
                   {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
                   false,
                   {20, 20, 1040, 1880},
                   {11.25f, 11.25f, 1897.5f, 1057.5f}},
        LayoutCase{"NestedInBottomLeftPanel",
                   {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}},
                   {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {50, 50}},
                   false,
                   {275, 110, 50, 50},
                   {154.6875f, 61.875f, 28.125f, 28.125f}},
        LayoutCase{"TurnedAboutItsPivot",
                   FullCanvas,
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50}},
                   true,
                   {515, 860, 50, 200},
                   {945.9375f, 483.75f, 28.125f, 112.5f}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST_F(UiTest, ScalerMatchesWidthHeightOrTheirLogarithmicBlend) {
    struct Case {
        float match;
        float expected;
    };
    // Height alone gives 1080 / 1920 and width alone 1920 / 1080. The even blend averages
    // logarithms, so the two reciprocal ratios cancel to 1; a plain average would give about 1.17.
    const Case cases[] = {{1.0f, 0.5625f}, {0.0f, 1920.0f / 1080.0f}, {0.5f, 1.0f}};
    Screen::SetSize(1920, 1080);
    Canvas& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.expected, 1e-5f) << "match " << c.match;
    }
}

TEST_F(UiTest, CanvasRectangleIsTheScreenInCanvasUnits) {
    Screen::SetSize(1920, 1080);
    Canvas& canvas = MakeCanvas();
    const Rect rect = canvas.GetComponent<RectTransform>()->GetRect();
    EXPECT_NEAR(rect.height, 1920.0f, 1e-3f);
    // Dividing pixels by the height-matched factor 0.5625 gives 1920 units of height and about
    // 3413.3 of width. The rectangle is measured about its centre, hence the zero below.
    EXPECT_NEAR(rect.width, 1920.0f * 1920.0f / 1080.0f, 1e-2f);
    EXPECT_NEAR(rect.center().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine::UiTesting
