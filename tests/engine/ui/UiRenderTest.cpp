#include <gtest/gtest.h>

#include "../render/GlTestContext.h"
#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

class UiRenderTest : public UiTest {};

TEST_F(UiRenderTest, OverlayDrawsImagesFillsAndTextOverTheScreen) {
    Testing::GlTestContext gl(216, 384);  // a fifth of the reference size: 0.2 pixels per unit
    gl.Renderer().SetOverlay([] { return &UiSystem::Instance().FrameDrawList(); });
    Canvas& canvas = MakeCanvas();
    // A red square in the lower-left quarter, and a blue bar filled to its left half at the top.
    Placement corner;
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 0};
    corner.position = {100, 100};
    corner.size = {400, 400};
    MakeElement(canvas, "square", corner).GameObject().AddComponent<Image>().SetColor(Color::Red());
    Placement top = corner;
    top.position = {0, 1500};
    top.size = {1000, 200};
    auto& bar = MakeElement(canvas, "bar", top).GameObject().AddComponent<Image>();
    bar.SetColor(Color::Blue());
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    Placement middle;
    middle.size = {1000, 300};
    auto& text = MakeElement(canvas, "title", middle).GameObject().AddComponent<Text>();
    text.SetText("ĞÜŞİÖÇ");
    text.SetFontSize(200);
    text.SetAlignment(TextAnchor::MiddleCenter);

    const auto screen = gl.Frame();
    const auto isRed = [&](int x, int y) { return screen->GetPixel32(x, y) == Color32(255, 0, 0, 255); };
    const auto isBlue = [&](int x, int y) { return screen->GetPixel32(x, y) == Color32(0, 0, 255, 255); };
    EXPECT_TRUE(isRed(40, 40));      // canvas (200, 200)
    EXPECT_FALSE(isRed(110, 40));    // canvas (550, 200): right of the square
    EXPECT_TRUE(isBlue(50, 320));    // canvas (250, 1600): in the filled half
    EXPECT_FALSE(isBlue(150, 320));  // canvas (750, 1600): in the empty half
    int lit = 0;
    for (int y = 162; y < 222; ++y) {
        for (int x = 8; x < 208; ++x) {
            lit += screen->GetPixel32(x, y).r > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 200);  // the letters' white ink in the middle band
}

TEST_F(UiRenderTest, WorldSpaceCanvasIsDrawnInTheWorldWithDepth) {
    Testing::GlTestContext gl(320, 240);
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetBackgroundColor(Color::Black());
    // A 4 x 2 world-unit red radar 10 units ahead, with a green blip right of its centre.
    GameObject& radar = GameObject::Create("radar");
    radar.Transform().SetPosition({0, 0, 10});
    radar.Transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    radar.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    radar.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
    radar.AddComponent<Image>().SetColor(Color::Red());
    Placement blip = Sized(50, 50);
    blip.position = {100, 0};
    MakeElement(*radar.GetComponent<Canvas>(), "blip", blip)
        .GameObject()
        .AddComponent<Image>()
        .SetColor(Color::Green());
    // An opaque box in front of the radar's left part.
    MeshBuilder builder;
    builder.AddBox(Vector3::Zero(), Vector3::One(), Color::Blue());
    GameObject& box = GameObject::Create("box");
    box.Transform().SetPosition({-1, 0, 5});
    box.AddComponent<MeshRenderer>().SetSharedMesh(builder.Build("box"));

    const auto screen = gl.Frame();
    const auto pixel = [&](Vector3 world) {
        const Vector3 point = camera.WorldToScreenPoint(world);
        return screen->GetPixel32(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_EQ(pixel({0.5f, 0.5f, 10}), Color32(255, 0, 0, 255));
    EXPECT_EQ(pixel({1, 0, 10}), Color32(0, 255, 0, 255));
    EXPECT_EQ(pixel({0, 1.5f, 10}), Color32(0, 0, 0, 255));     // above the radar
    EXPECT_LT(pixel({-1, 0, 5}).r, 100);                        // the box hides the radar there
    EXPECT_TRUE(UiSystem::Instance().FrameDrawList().Empty());  // nothing of it on the overlay
}

}  // namespace
}  // namespace Engine::UiTesting
