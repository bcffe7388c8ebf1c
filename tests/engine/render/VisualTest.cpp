// The whole desktop path at once: a window (hidden; Xvfb or SDL's offscreen driver), the frame
// loop, the renderer and a --screenshot request, checked by the pixels of the PNG it writes.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "LeakCheckPause.h"
#include "RenderTestFixture.h"
#include "engine/app/GameWindow.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/DisplayOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::Testing {
namespace {

using VisualTest = RenderTest;

constexpr Color kBackground{0.15f, 0.25f, 0.45f, 1};
constexpr Color kFill{1.0f, 0.85f, 0.0f, 1};

// A white ring on a transparent square: opaque between 60% and 90% of the half width.
std::shared_ptr<Sprite> RingSprite() {
    constexpr int size = 64;
    auto texture = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r =
                std::hypot(static_cast<float>(x) + 0.5f - 32.0f, static_cast<float>(y) + 0.5f - 32.0f) / 32.0f;
            texture->SetPixel32(x, y, r > 0.6f && r < 0.9f ? Color32(255, 255, 255, 255) : Color32(255, 255, 255, 0));
        }
    }
    texture->SetFilter(FilterMode::Point);
    texture->Apply();
    return Sprite::Create(texture);
}

// A 270 x 480 screen: the cube top left, the sprite top right, a half-filled radial ring in the
// lower middle (150 x 150 pixels around (135, 165); the ring between 45 and 67 pixels out) and a
// white text in the band y 40..70 below it.
void BuildScene() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.Transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().SetBackgroundColor(kBackground);

    GameObject& sun = GameObject::Create("Sun");
    sun.Transform().SetEulerAngles({40, -30, 0});
    sun.AddComponent<Light>().SetType(LightType::Directional);

    GameObject& cube = GameObject::Create("Red Cube");
    cube.Transform().SetPosition({-1.5f, 2.5f, 0});
    cube.Transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    auto& cubeRenderer = cube.AddComponent<MeshRenderer>();
    cubeRenderer.SetSharedMesh(ProceduralMeshes::Cube());
    cubeRenderer.GetMaterial().SetColor(Color::Red());

    auto white = std::make_shared<Texture>(8, 8);
    white->Fill(Color32(255, 255, 255, 255));
    GameObject& sprite = GameObject::Create("White Sprite");
    sprite.Transform().SetPosition({1.5f, 2.5f, 0});
    sprite.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(white, 6.0f));

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    GameObject& ring = GameObject::Create("Radial");
    ring.Transform().SetParent(&canvas.Transform(), false);
    auto& rect = ring.AddComponent<RectTransform>();
    rect.SetAnchoredPosition({0, -300});
    rect.SetSizeDelta({600, 600});
    auto& image = ring.AddComponent<Image>();
    image.SetSprite(RingSprite());
    image.SetColor(kFill);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(0);
    image.SetFillAmount(0.5f);

    GameObject& label = GameObject::Create("Label");
    label.Transform().SetParent(&canvas.Transform(), false);
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetAnchoredPosition({0, -740});
    labelRect.SetSizeDelta({1000, 120});
    auto& text = label.AddComponent<Text>();
    text.SetText("AIR COMBAT");
    text.SetFontSize(100);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
}

TEST_F(VisualTest, ScreenshotShowsTheCubeTheSpriteTheHalfRingAndTheText) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("visual-test-" + std::to_string(::getpid()) + ".png");
    std::vector<std::string_view> arguments = {"--window", "270x480", "--screenshot"};
    const std::string request = "0.5:" + file.string();
    arguments.push_back(request);
    const DisplayOptions options = DisplayOptions::Extract(arguments);
    BuildScene();
    {
        LeakCheckPause pause;
        GameWindow window(options, true);
        window.Run(32, 1.0f / 60.0f);
        EXPECT_EQ(window.ScreenshotsWritten(), 1);
    }
    const auto shot = ImageFile::Read(file);
    ASSERT_EQ(shot->Width(), 270);
    ASSERT_EQ(shot->Height(), 480);
    // The camera at z = -10 with a 60 degree view sees +-5.77 units up and +-3.25 across at z = 0.
    const Color32 cube = shot->GetPixel32(135 - 62, 240 + 104);
    EXPECT_GT(cube.r, 150);
    EXPECT_LT(cube.g, 60);
    EXPECT_LT(cube.b, 60);
    EXPECT_EQ(shot->GetPixel32(135 + 62, 240 + 104), Color32(255, 255, 255, 255));
    EXPECT_EQ(shot->GetPixel32(10, 10), Color32(kBackground));
    // Filled from the bottom, clockwise, half way: the left half of the ring is drawn.
    int filledLeft = 0;
    int filledRight = 0;
    for (int step = 0; step < 16; ++step) {
        const float angle = (static_cast<float>(step) + 0.5f) / 16.0f * 2.0f * Mathf::PI;
        const int x = 135 + static_cast<int>(std::lround(56.0f * std::cos(angle)));
        const int y = 165 + static_cast<int>(std::lround(56.0f * std::sin(angle)));
        const bool filled = shot->GetPixel32(x, y) == Color32(kFill);
        (x < 135 ? filledLeft : filledRight) += filled ? 1 : 0;
    }
    EXPECT_EQ(filledLeft, 8);
    EXPECT_EQ(filledRight, 0);
    // Inside the ring the image is transparent.
    EXPECT_EQ(shot->GetPixel32(135 - 10, 165), Color32(kBackground));
    // The text's letters: bright pixels in its band, none above it up to the ring.
    auto brightPixels = [&](int fromY, int toY) {
        int count = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < 270; ++x) {
                const Color32 pixel = shot->GetPixel32(x, y);
                count += pixel.r > 200 && pixel.g > 200 && pixel.b > 200 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(brightPixels(40, 70), 150);
    EXPECT_EQ(brightPixels(70, 90), 0);
    std::filesystem::copy_file(file, std::filesystem::temp_directory_path() / "visual-test-latest.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Engine::Testing
