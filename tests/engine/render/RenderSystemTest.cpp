/*
 * Draws small scenes through a real GL context and reads the pixels back. A test opens a
 * GlTestContext, which also sets the screen size, then builds a camera and objects; Frame() runs
 * one step of the frame loop and copies the screen, and PixelAt picks the pixel under a world
 * point. Expected colours are exact where the surface shows its plain colour, and limits where
 * shading or blending comes in. RenderSettings is shared by the whole process, so the fixture
 * resets it after each test.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "RenderTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Engine::Testing {
namespace {

class RenderSystemTest : public RenderTest {
protected:
    // Ambient light and fog set by one test would otherwise colour the scenes of the next.
    void TearDown() override {
        RenderSettings::Reset();
        RenderTest::TearDown();
    }
};

// The camera is not turned, so it looks along +Z; tests therefore place it at negative z, in front
// of what it should see. The reference points into the new object, which the caller does not own.
Camera& MakeMainCamera(Vector3 position, Color background) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.Transform().SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetBackgroundColor(background);
    return camera;
}

// The colour goes into the vertices, not the material. The cube is one unit wide, so the face
// towards the camera lies at z - 0.5, which is where tests sample it.
MeshRenderer& MakeCube(Vector3 position, Color color) {
    MeshBuilder builder;
    builder.AddBox(Vector3::Zero(), Vector3::One(), color);
    GameObject& object = GameObject::Create("Cube");
    object.Transform().SetPosition(position);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(builder.Build("cube"));
    return renderer;
}

// Screen points are in pixels and the fraction is cut off. The world point has to be in view, and
// `screen` has to be the size of the Screen the camera projects to, as the texture from Frame()
// is.
Color32 PixelAt(const Texture& screen, const Camera& camera, Vector3 world) {
    const Vector3 point = camera.WorldToScreenPoint(world);
    return screen.GetPixel32(static_cast<int>(point.x), static_cast<int>(point.y));
}

TEST_F(RenderSystemTest, DrawsACubeAndASpriteWhereTheCameraSeesThemOnDesktopGlAndGlEs) {
    for (const bool glEsOnly : {false, true}) {
        SCOPED_TRACE(glEsOnly ? "GL ES 3.0" : "desktop GL");
        // Each pass makes its own context, because the kind of GL is fixed when the window is
        // created.
        GlTestContext gl(320, 240, glEsOnly);
        EXPECT_EQ(gl.Platform().ContextDescription().starts_with("GL ES"), glEsOnly)
            << gl.Platform().ContextDescription();
        const Camera& camera = MakeMainCamera({0, 0, -6}, {0.1f, 0.2f, 0.6f, 1});
        MakeCube({-1.5f, 0, 0}, Color::Red());
        GameObject& sun = GameObject::Create("Sun");
        sun.Transform().SetEulerAngles({50, 30, 0});
        sun.AddComponent<Light>().SetType(LightType::Directional);
        auto white = std::make_shared<Texture>(4, 4);
        white->Fill(Color32(255, 255, 255, 255));
        GameObject& spriteObject = GameObject::Create("Sprite");
        spriteObject.Transform().SetPosition({1.5f, 0, 0});
        // 4 pixels at 4 pixels per unit make a sprite one unit wide.
        spriteObject.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(white, 4.0f));

        const auto screen = gl.Frame();
        // The sun strikes the face at an angle, so the cube gets limits instead of an exact red.
        // The sprite has to stay pure white in spite of the sun, and the point at y = 2 misses
        // both and shows the background.
        const Color32 cube = PixelAt(*screen, camera, {-1.5f, 0, -0.5f});
        EXPECT_GT(cube.r, 150);
        EXPECT_LT(cube.g, 60);
        EXPECT_LT(cube.b, 60);
        EXPECT_EQ(PixelAt(*screen, camera, {1.5f, 0, 0}), Color32(255, 255, 255, 255));
        EXPECT_EQ(PixelAt(*screen, camera, {0, 2, 0}), Color32(Color(0.1f, 0.2f, 0.6f, 1)));
        // TearDown waits until both passes are over, so the scene is emptied here; otherwise the
        // second pass would begin with the first one's camera and objects.
        Runtime::Reset();
    }
}

// 2 pixels at 2 pixels per unit again give a sprite one unit wide.
std::shared_ptr<Sprite> SolidSprite(Color32 color) {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->Fill(color);
    return Sprite::Create(texture, 2.0f);
}

SpriteRenderer& MakeSprite(Vector3 position, Color32 color, int order) {
    GameObject& object = GameObject::Create("Sprite");
    object.Transform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(SolidSprite(color));
    renderer.SetSortingOrder(order);
    return renderer;
}

TEST_F(RenderSystemTest, APointLightTintsWhatItReaches) {
    GlTestContext gl(64, 64);
    const Camera& camera = MakeMainCamera({0, 0, -3}, Color::Black());
    MakeCube({0, 0, 0}, Color::Gray());
    // Dim grey light leaves red room to rise: each step of intensity has to come out strictly
    // redder than the last, which a channel already at 255 could not do.
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    GameObject& lamp = GameObject::Create("Alarm");
    // 0.7 in front of the cube's near face at z = -0.5, well inside the range of 3.
    lamp.Transform().SetPosition({0, 0, -1.2f});
    Light& alarm = lamp.AddComponent<Light>();
    alarm.SetColor(Color::Red());
    alarm.SetRange(3.0f);
    // Below any channel value, so the first frame, with the lamp at zero, passes the comparison.
    int previousRed = -1;
    for (const float intensity : {0.0f, 1.0f, 3.0f}) {
        alarm.SetIntensity(intensity);
        const Color32 pixel = PixelAt(*gl.Frame(), camera, {0, 0, -0.5f});
        EXPECT_GT(pixel.r, previousRed) << intensity;
        EXPECT_EQ(pixel.g, pixel.b) << intensity;  // red light adds red only
        previousRed = pixel.r;
    }
    EXPECT_GT(previousRed, 200);
}

TEST_F(RenderSystemTest, APulsingAlarmLightTurnsTheCockpitRedAndBack) {
    GlTestContext gl(90, 160);
    const Camera& camera = MakeMainCamera({0, 0, 0}, Color::Black());
    auto& cockpit = GameObject::Create("Cockpit").AddComponent<MeshRenderer>();
    cockpit.SetSharedMesh(ProceduralMeshes::PlayerCockpit());
    GameObject& lamp = GameObject::Create("Alarm");
    lamp.Transform().SetPosition({0, 0.2f, 0.5f});
    Light& alarm = lamp.AddComponent<Light>();
    alarm.SetColor(Color::Red());
    alarm.SetRange(3.0f);
    alarm.SetIntensity(0.0f);
    // Climbs from 0 to 3 in half a second and falls back in the next, without end, as -1 loops
    // means forever.
    Tweens::Property<&Light::Intensity, &Light::SetIntensity>(alarm, 3.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // The top of the nose, seen just over the dashboard.
    const Vector3 nose{0.0f, -0.45f, 1.5f};
    // Red above the mean of green and blue, so that plain brightening does not count: (200, 50,
    // 50) gives 150, and any grey gives 0. Each call runs a frame and so moves the pulse on.
    auto redness = [&] {
        const Color32 pixel = PixelAt(*gl.Frame(), camera, nose);
        return pixel.r - (pixel.g + pixel.b) / 2;
    };
    const int dark = redness();
    // 29 steps here and the one inside redness() make 30 frames, half a second between readings.
    for (int frame = 1; frame < 30; ++frame) {
        Runtime::Step();
    }
    const int bright = redness();  // 0.5 s: the top of the pulse
    for (int frame = 1; frame < 30; ++frame) {
        Runtime::Step();
    }
    const int darkAgain = redness();  // 1 s: back down
    EXPECT_GT(bright - dark, 80);
    EXPECT_LT(darkAgain - dark, 10);
}

TEST_F(RenderSystemTest, TheMainTextureOffsetScrollsTheTextureOverAMesh) {
    GlTestContext gl(64, 64);
    const Camera& camera = MakeMainCamera({0, 0, -2}, Color::Black());
    // Full white ambient light lets the texture's colours through unchanged, so they can be
    // compared exactly.
    RenderSettings::SetAmbientLight(Color::White());
    auto halves = std::make_shared<Texture>(2, 1);
    halves->SetPixel32(0, 0, Color32(255, 0, 0, 255));
    halves->SetPixel32(1, 0, Color32(0, 255, 0, 255));
    // Point filtering keeps red and green from mixing between the two pixels, and Repeat wraps
    // coordinates that the offset pushes past 1.
    halves->SetFilter(FilterMode::Point);
    halves->SetWrap(TextureWrapMode::Repeat);
    halves->Apply();
    auto& quad = GameObject::Create("Quad").AddComponent<MeshRenderer>();
    quad.SetSharedMesh(ProceduralMeshes::Quad());
    quad.GetMaterial().SetMainTexture(halves);
    // A quarter of the way across the unit quad, so u is 0.25 and falls in the red pixel. An
    // offset of 0.5 makes it 0.75, in the green one.
    const Vector3 left{-0.25f, 0, 0};
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, left), Color32(255, 0, 0, 255));
    quad.GetMaterial().SetTextureOffset(Material::MainTextureProperty, {0.5f, 0.0f});
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, left), Color32(0, 255, 0, 255));
    quad.GetMaterial().SetTextureOffset("_BumpMap", {0.0f, 0.0f});  // not a texture it has: no change
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, left), Color32(0, 255, 0, 255));
}

TEST_F(RenderSystemTest, FogFadesFarSurfacesIntoTheFogColour) {
    GlTestContext gl(64, 64);
    const Camera& camera = MakeMainCamera({0, 0, -100}, Color::Black());
    MeshRenderer& cube = MakeCube({0, 0, 0}, Color::Red());
    // Scaled to 20, the cube has its near face at z = -10, 90 units from the camera. That is past
    // a fog end of 50 and short of a fog start of 200.
    cube.Transform().SetLocalScale({20, 20, 20});
    RenderSettings::SetAmbientLight(Color::White());
    RenderSettings::SetFogColor(Color::Green());
    struct Case {
        bool fog;
        float start, end;
        Color32 expected;
    };
    const Case cases[] = {
        {false, 10, 50, Color32(255, 0, 0, 255)},
        {true, 10, 50, Color32(0, 255, 0, 255)},    // beyond the end: all fog
        {true, 200, 300, Color32(255, 0, 0, 255)},  // before the start: no fog
    };
    // The settings are changed between frames of one scene, so each frame has to pick up the
    // current fog.
    for (const Case& c : cases) {
        RenderSettings::SetFog(c.fog);
        RenderSettings::SetFogDistances(c.start, c.end);
        EXPECT_EQ(PixelAt(*gl.Frame(), camera, {0, 0, -10}), c.expected) << c.fog << " " << c.start;
    }
}

TEST_F(RenderSystemTest, ACameraRendersIntoItsTargetTexture) {
    GlTestContext gl(64, 64);
    Camera& camera = MakeMainCamera({0, 0, -3}, Color::Blue());
    MakeCube({0, 0, 0}, Color::Red());
    RenderSettings::SetAmbientLight(Color::White());
    // Differs from the 64 by 64 window in size and shape, so drawing with the window's viewport
    // would put the cube in the wrong place.
    RenderTexture target(32, 16, 24);
    camera.SetTargetTexture(&target);
    // Draws at once, without a step of the frame loop.
    camera.Render();
    // The camera keeps a plain pointer and outlives `target`, a local of this test, so it has to
    // let go of it first.
    camera.SetTargetTexture(nullptr);
    // ReadPixels copies from the active render texture; setting it back to null afterwards keeps
    // later reads off this one.
    RenderTexture::SetActive(&target);
    Texture snapshot(32, 16, TextureFormat::RGB24);
    snapshot.ReadPixels(Rect(0, 0, 32, 16), 0, 0);
    RenderTexture::SetActive(nullptr);
    // The middle of the target shows the cube, and its corner the blue background.
    EXPECT_EQ(snapshot.GetPixel32(16, 8), Color32(255, 0, 0, 255));
    EXPECT_EQ(snapshot.GetPixel32(0, 0), Color32(0, 0, 255, 255));
}

TEST_F(RenderSystemTest, OnlyEnabledRenderersOnLayersTheCameraDrawsShow) {
    GlTestContext gl(64, 64);
    Camera& camera = MakeMainCamera({0, 0, -3}, Color::Black());
    MeshRenderer& cube = MakeCube({0, 0, 0}, Color::White());
    RenderSettings::SetAmbientLight(Color::White());
    cube.GameObject().SetLayer(5);
    const Vector3 face{0, 0, -0.5f};
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, face), Color32(255, 255, 255, 255));
    // Layer n is bit n of the mask, so this is 0xFFFFFFDF: every layer but 5.
    camera.SetCullingMask(~(1u << 5));
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, face), Color32(0, 0, 0, 255));
    // All layers are let in again, so that only the disabled renderer can explain the black pixel.
    camera.SetCullingMask(0xFFFFFFFFu);
    cube.SetEnabled(false);
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, face), Color32(0, 0, 0, 255));
}

TEST_F(RenderSystemTest, SortingOrderThenDistanceDecidesWhichSpriteIsOnTop) {
    GlTestContext gl(64, 64);
    const Camera& camera = MakeMainCamera({0, 0, -5}, Color::Black());
    const Color32 red(255, 0, 0, 255);
    const Color32 green(0, 255, 0, 255);
    // With the camera at z = -5, the red sprite is 4 units away and the green one 6.
    SpriteRenderer& near = MakeSprite({0, 0, -1}, red, 0);
    SpriteRenderer& far = MakeSprite({0, 0, 1}, green, 0);
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, {0, 0, 0}), red);  // same order: the nearer one
    far.SetSortingOrder(1);
    EXPECT_EQ(PixelAt(*gl.Frame(), camera, {0, 0, 0}), green);  // a higher order wins
    // Order 2 puts the red sprite over the green one, now at half strength: 255 * 0.5 is 127.5 for
    // both channels. The margin of 2 covers rounding.
    near.SetColor(Color(1, 1, 1, 0.5f));
    near.SetSortingOrder(2);
    const Color32 blended = PixelAt(*gl.Frame(), camera, {0, 0, 0});
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.g, 128, 2);
}

TEST_F(RenderSystemTest, LinesParticlesAndMorphedMeshesDraw) {
    GlTestContext gl(64, 64);
    const Camera& camera = MakeMainCamera({0, 0, -5}, Color::Black());
    RenderSettings::SetAmbientLight(Color::White());

    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-2, 1.5f, 0}, {2, 1.5f, 0}});
    line.SetWidth(0.3f);
    line.SetColor(Color::Green());

    GameObject& smoke = GameObject::Create("Smoke");
    smoke.Transform().SetPosition({-1.5f, -1.5f, 0});
    auto& particles = smoke.AddComponent<ParticleSystem>();
    // Stopped and cleared, so the one particle emitted below is the only one; at speed 0 it stays
    // where the test samples it.
    particles.Stop(true);
    particles.startSpeed = {0.0f, 0.0f};
    particles.startSize = {1.0f, 1.0f};
    particles.startColor = Color::Blue();
    particles.Emit(1);

    auto face = std::make_shared<Mesh>("face");
    MeshBuilder builder;
    builder.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Color::Red());
    face = builder.Build("face");
    // A blend shape needs one offset for each vertex. All are the same, so the quad slides 2 units
    // along x without changing its form.
    std::vector<Vector3> offsets(static_cast<std::size_t>(face->VertexCount()), Vector3{2, 0, 0});
    face->AddBlendShape({"slide", offsets, {}});
    GameObject& head = GameObject::Create("Head");
    head.Transform().SetPosition({-1, 0, 0});
    auto& skinned = head.AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(face);

    auto screen = gl.Frame();
    EXPECT_EQ(PixelAt(*screen, camera, {0, 1.5f, 0}), Color32(0, 255, 0, 255));
    EXPECT_GT(PixelAt(*screen, camera, {-1.5f, -1.5f, 0}).b, 200);
    // The weight starts at zero, so the quad is still at x = -1 and its later place is empty.
    EXPECT_EQ(PixelAt(*screen, camera, {-1, 0, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(*screen, camera, {1, 0, 0}), Color32(0, 0, 0, 255));

    // Full weight carries the quad from x = -1 to x = 1, so the two sampled points trade colours.
    skinned.SetBlendShapeWeight(0, 100.0f);
    screen = gl.Frame();
    EXPECT_EQ(PixelAt(*screen, camera, {-1, 0, 0}), Color32(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(*screen, camera, {1, 0, 0}), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace Engine::Testing
