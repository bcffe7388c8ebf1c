/*
 * Builds UI draw lists without a renderer and inspects their triangles, colours and counts. The
 * fill tests sum up the triangles' area and bounds and compare them with the part of a known
 * rectangle that should be filled. The others check that sibling order decides drawing order and
 * that hidden elements add no triangles. A list must be rebuilt with BuildDrawList after a change
 * before FrameDrawList is read, as no frame is run here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

// Area and bounds of a draw list's triangles, in screen pixels.
struct Coverage {
    float area = 0.0f;
    Rect bounds;
};

// Sums over the draw commands. Overlapping triangles would count twice in the area, so a fill that
// covers a spot twice shows up as too large even when its bounds are right.
Coverage CoverageOf(const UiDrawList& list) {
    Coverage coverage;
    // Starting from opposite extremes lets the first vertex replace both limits.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max = -min;
    for (const UiDrawCommand& command : list.Commands()) {
        // Indices count from the start of their own command's vertices, so both spans are cut per
        // command before they are used together.
        const auto vertices = list.Vertices().subspan(command.firstVertex, command.vertexCount);
        const auto indices = list.Indices().subspan(command.firstIndex, command.indexCount);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector2 a = vertices[indices[i]].position;
            const Vector2 b = vertices[indices[i + 1]].position;
            const Vector2 c = vertices[indices[i + 2]].position;
            // Half the absolute cross product of two edges; the absolute value makes the result
            // independent of the winding.
            coverage.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            for (const Vector2 p : {a, b, c}) {
                min = Vector2::Min(min, p);
                max = Vector2::Max(max, p);
            }
        }
    }
    // With nothing drawn, the limits still hold their extreme start values. Leaving the bounds at
    // their default lets the empty cases compare with an empty rectangle.
    if (coverage.area > 0.0f) {
        coverage.bounds = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    }
    return coverage;
}

class ImageDrawTest : public UiTest {
protected:
    // A 200 x 100 filled image centred on a 1080 x 1920 screen: x 440..640, y 910..1010.
    Image& MakeFilledImage(FillMethod method, int origin, bool clockwise, float amount) {
        Canvas& canvas = MakeCanvas();
        RectTransform& rect = MakeElement(canvas, "bar", Sized(200, 100));
        auto& image = rect.GameObject().AddComponent<Image>();
        image.SetType(ImageType::Filled);
        image.SetFillMethod(method);
        image.SetFillOrigin(origin);
        image.SetFillClockwise(clockwise);
        image.SetFillAmount(amount);
        return image;
    }
};

TEST_F(ImageDrawTest, FillAmountClampsToZeroOne) {
    struct Case {
        float set;
        float read;
    };
    // NaN fails every ordered comparison, so a clamp could let it through; here it must read back
    // as 0.
    const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f},
                          {1.0f, 1.0f},  {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    Image& image = MakeFilledImage(FillMethod::Horizontal, 0, true, 1.0f);
    for (const Case& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_EQ(image.FillAmount(), c.read) << "set " << c.set;
    }
}

TEST_F(ImageDrawTest, FillGeometryCoversTheFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float areaFraction;
        Rect bounds;
    };
    // Radial shares go by area, with the sweep stretched to the rectangle. An eighth from the
    // bottom runs from (540, 910) to the corner (440, 910): that triangle with the centre covers
    // 100 * 50 / 2 = 2500 of 20000 pixels. A true 45 degree sweep would cover just 1250. For three
    // quarters the bounds already span the whole image, so the area is what tells it from a full
    // one.
    const Case cases[] = {
        {"left quarter", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {440, 910, 50, 100}},
        {"right quarter", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {590, 910, 50, 100}},
        {"bottom half", FillMethod::Vertical, 0, true, 0.5f, 0.5f, {440, 910, 200, 50}},
        {"top fifth", FillMethod::Vertical, 1, true, 0.2f, 0.2f, {440, 990, 200, 20}},
        {"radial eighth from bottom, clockwise", FillMethod::Radial360, 0, true, 0.125f, 0.125f, {440, 910, 100, 50}},
        {"radial quarter from bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, 0.25f, {440, 910, 100, 50}},
        {"radial quarter from bottom, counter", FillMethod::Radial360, 0, false, 0.25f, 0.25f, {540, 910, 100, 50}},
        {"radial quarter from top, clockwise", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {540, 960, 100, 50}},
        {"radial three quarters from right", FillMethod::Radial360, 1, true, 0.75f, 0.75f, {440, 910, 200, 100}},
        {"radial full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {440, 910, 200, 100}},
        {"radial empty", FillMethod::Radial360, 0, true, 0.0f, 0.0f, {}},
        {"horizontal empty", FillMethod::Horizontal, 0, true, 0.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        MakeFilledImage(c.method, c.origin, c.clockwise, c.amount);
        UiSystem::Instance().BuildDrawList();
        const Coverage coverage = CoverageOf(UiSystem::Instance().FrameDrawList());
        EXPECT_NEAR(coverage.area, c.areaFraction * 200.0f * 100.0f, 0.5f);
        ExpectRectNear(coverage.bounds, c.bounds, 0.01f);
    }
}

TEST_F(ImageDrawTest, SiblingOrderIsDrawingOrder) {
    Canvas& canvas = MakeCanvas();
    auto& back = MakeElement(canvas, "back").GameObject().AddComponent<Image>();
    auto& front = MakeElement(canvas, "front").GameObject().AddComponent<Image>();
    back.SetColor(Color::Red());
    front.SetColor(Color::Blue());
    // Reads the first and last vertex of a fresh list, which belong to the image drawn first and
    // the one drawn last. The colours are returned by value, since the next build changes the
    // list.
    const auto firstColours = [] {
        UiSystem::Instance().BuildDrawList();
        const auto vertices = UiSystem::Instance().FrameDrawList().Vertices();
        return std::pair{vertices.front().color, vertices.back().color};
    };
    EXPECT_EQ(firstColours(), std::pair(Color32(Color::Red()), Color32(Color::Blue())));
    // Moving the front image to the start of its siblings must swap the two colours, with no other
    // change.
    front.Transform().SetAsFirstSibling();
    EXPECT_EQ(firstColours(), std::pair(Color32(Color::Blue()), Color32(Color::Red())));
}

// Tries three ways of hiding: the image's own switch, an inactive parent object and a disabled
// canvas. Each is undone before the next, so a count of zero has a single cause.
TEST_F(ImageDrawTest, HiddenElementsAreNotDrawn) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeElement(canvas, "panel");
    auto& image = MakeElement(panel, "image").GameObject().AddComponent<Image>();
    const auto drawnTriangles = [] {
        UiSystem::Instance().BuildDrawList();
        return UiSystem::Instance().FrameDrawList().Indices().size() / 3;
    };
    // One image is a quad of two triangles; this also shows that the panel, which has no image,
    // adds none.
    EXPECT_EQ(drawnTriangles(), 2u);
    image.SetEnabled(false);
    EXPECT_EQ(drawnTriangles(), 0u);
    image.SetEnabled(true);
    panel.GameObject().SetActive(false);
    EXPECT_EQ(drawnTriangles(), 0u);
    panel.GameObject().SetActive(true);
    canvas.SetEnabled(false);
    EXPECT_EQ(drawnTriangles(), 0u);
}

}  // namespace
}  // namespace Engine::UiTesting
