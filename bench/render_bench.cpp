// Frame time of a dogfight-like cockpit view at 1280 x 720: sky dome, faceted sea, clouds, enemy
// jets, missiles with smoke trails, the cockpit with its alarm light, a radar of world sprites
// and HUD quads; every frame ends with a GL finish so that software GL is measured honestly.
// The peer is an empty frame (clear and nothing else) through the same loop.
// Run under Xvfb (or SDL_VIDEODRIVER=offscreen); RENDER_BENCH_PNG=file.png saves one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"

namespace {

using namespace Engine;

// Sets up a window, screen size and renderer for one benchmark and takes them down again. Members
// are destroyed in reverse order of declaration, so the renderer goes before the platform it was
// created after; keep platform declared first.
struct GlWindow {
    GlWindow() {
        // The offscreen driver is chosen only when the environment names neither a display nor a
        // driver, and it has to be set before SdlPlatform is constructed below. The last argument,
        // 0, keeps setenv from replacing an existing value.
        if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
        WindowOptions options;
        options.width = 1280;
        options.height = 720;
        options.hidden = true;
        // Waiting for the display's refresh would put a floor under every frame time and hide the
        // cost of rendering.
        options.vsync = false;
        platform = std::make_unique<SdlPlatform>(options);
        // Takes the size the platform reports rather than the one requested; the HUD layout and
        // the saved screenshot both read it from Screen.
        Screen::SetSize(platform->Width(), platform->Height());
        renderer = std::make_unique<RenderSystem>();
        Runtime::AddSystem(*renderer);
    }
    ~GlWindow() {
        // The runtime was handed a reference to the renderer, so the renderer is unregistered and
        // the runtime reset here, while both members still exist; they are destroyed only after
        // this body ends.
        Runtime::RemoveSystem(*renderer);
        Runtime::Reset();
    }
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<RenderSystem> renderer;
};

GameObject& Place(const char* name, Vector3 position, Vector3 euler) {
    GameObject& object = GameObject::Create(name);
    object.Transform().SetPosition(position);
    object.Transform().SetEulerAngles(euler);
    return object;
}

// Unlit is used for the sky dome alone; every other mesh in the scene takes the default.
void AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, bool lit = true) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    renderer.GetMaterial().SetLit(lit);
}

// Builds a new 64 x 64 texture on each call, so the radar disc and each of the five blips have a
// texture of their own.
std::shared_ptr<Sprite> RoundSprite(Color color) {
    auto texture = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Texel indices run from 0 to 63, which puts the centre at 31.5; d reaches 1 at a
            // radius of 32 texels.
            const float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f) / 32.0f;
            // The factor 8 gives a soft rim: alpha is full up to d = 0.875 (28 texels) and falls
            // to 0 at 32. At d = 0.9375 it is 0.5, and in the corners, where d is about 1.39, the
            // clamp keeps it at 0.
            texture->SetPixel(x, y, color.WithAlpha(std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f) * color.a));
        }
    }
    texture->Apply();
    return Sprite::Create(texture, 64.0f);
}

void BuildDogfight() {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.78f, 0.87f, 0.96f, 1});
    RenderSettings::SetFogDistances(80.0f, 700.0f);
    RenderSettings::SetAmbientLight({0.45f, 0.48f, 0.55f, 1});

    GameObject& player = Place("Player", {0, 120, 0}, {0, 0, 0});
    GameObject& cameraObject = Place("Main Camera", {0, 120, 0}, {4, 0, 0});
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor({0.55f, 0.75f, 0.95f, 1});
    camera.SetFarClipPlane(2000.0f);
    AddMesh(player, ProceduralMeshes::PlayerCockpit());
    // With a range of 3 this light stays around the cockpit; the nearest missile is about 30 units
    // ahead.
    GameObject& alarm = Place("Alarm Light", {0, 120.2f, 0.5f}, {});
    Light& alarmLight = alarm.AddComponent<Light>();
    alarmLight.SetColor(Color::Red());
    alarmLight.SetIntensity(2.0f);
    alarmLight.SetRange(3.0f);

    Light& sun = Place("Sun", {}, {50, -30, 0}).AddComponent<Light>();
    sun.SetType(LightType::Directional);
    sun.SetIntensity(0.75f);
    GameObject& sky = Place("Sky", {0, 120, 0}, {});
    AddMesh(sky, ProceduralMeshes::SkyDome({0.80f, 0.89f, 0.98f, 1}, {0.30f, 0.55f, 0.92f, 1}), false);
    AddMesh(Place("Sea", {0, 0, 0}, {}), ProceduralMeshes::Sea());

    // The clouds wind outwards as they recede: the sideways radius grows from 60 to 385 while the
    // depth moves 30 further per cloud. Heights cycle through 90, 108, 126 and 144, so some lie
    // below the camera's 120 and some above, and scales cycle through 1, 1.5 and 2. No random
    // numbers are used, so every run draws the same scene.
    for (int i = 0; i < 14; ++i) {
        const float angle = static_cast<float>(i) * 0.9f;
        GameObject& cloud =
            Place("Cloud",
                  {std::sin(angle) * (60.0f + 25.0f * static_cast<float>(i)), 90.0f + static_cast<float>(i % 4) * 18.0f,
                   std::cos(angle) * 40.0f + 60.0f + 30.0f * static_cast<float>(i)},
                  {0, static_cast<float>(i) * 37.0f, 0});
        cloud.Transform().SetLocalScale(Vector3::One() * (1.0f + static_cast<float>(i % 3) * 0.5f));
        AddMesh(cloud, ProceduralMeshes::CloudPuff());
    }
    const Vector3 enemies[] = {{-12, 124, 60}, {15, 118, 90}, {4, 130, 140}, {-30, 112, 180}};
    for (const Vector3& position : enemies) {
        GameObject& enemy = Place("Enemy", position, {0, 160, 15});
        AddMesh(enemy, ProceduralMeshes::EnemyJet());
        GameObject& smoke = Place("Smoke", position + Vector3{0, 0, 3}, {0, -20, 0});
        auto& particles = smoke.AddComponent<ParticleSystem>();
        particles.simulationSpace = ParticleSimulationSpace::World;
        // At 40 particles a second living 1 to 1.6 seconds, each of the four trails settles at
        // roughly 50 live particles.
        particles.rateOverTime = 40.0f;
        particles.startLifetime = {1.0f, 1.6f};
        particles.startSpeed = {1.0f, 2.0f};
        particles.startSize = {1.5f, 2.5f};
        particles.startColor = {0.9f, 0.9f, 0.9f, 0.6f};
        particles.colorOverLifetimeEnd = {1, 1, 1, 0};
        particles.sizeOverLifetime = {0.6f, 2.5f};
    }
    for (const Vector3& position : {Vector3{-3, 119, 30}, Vector3{6, 121, 45}}) {
        AddMesh(Place("Missile", position, {0, 10, 0}), ProceduralMeshes::Missile());
    }
    // The radar: a disc and blips, world sprites low in the cockpit.
    GameObject& radar = Place("Radar", {0.0f, 119.6f, 0.66f}, {20, 0, 0});
    radar.Transform().SetLocalScale(Vector3::One() * 0.15f);
    radar.AddComponent<SpriteRenderer>().SetSprite(RoundSprite({0.1f, 0.3f, 0.15f, 0.85f}));
    // Five blips sit 0.03 apart from -0.06 to 0.06, alternating between two heights. They are 0.01
    // closer in z than the disc and have a higher sorting order, so that they show on top of it.
    for (int i = 0; i < 5; ++i) {
        GameObject& blip =
            Place("Blip", {-0.06f + 0.03f * static_cast<float>(i), 119.6f + 0.01f * static_cast<float>(i % 2), 0.65f},
                  {20, 0, 0});
        blip.Transform().SetLocalScale(Vector3::One() * 0.015f);
        auto& sprite = blip.AddComponent<SpriteRenderer>();
        sprite.SetSprite(RoundSprite(Color::Red()));
        sprite.SetSortingOrder(1);
    }
}

// HUD stand-in: crosshair bars and two panels, as the UI gives them to the renderer.
UiDrawList& Hud() {
    // Static because the overlay callback returns a pointer to the list, which has to outlive the
    // call. It is the same list every frame, so it must be cleared before quads are added.
    static UiDrawList list;
    list.Clear();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const float cx = width * 0.5f;
    const float cy = height * 0.5f;
    auto quad = [](float x, float y, float w, float h, Color32 color) {
        list.AddQuad(nullptr, {x, y}, {x + w, y + h}, {0, 0}, {1, 1}, color);
    };
    const Color32 bar(255, 255, 255, 220);
    // Each pass adds one bar per side, 8 pixels further out. At 1280 x 720 the first left bar
    // spans x 590 to 610 and the next 582 to 602, so neighbouring translucent bars overlap and
    // blend.
    for (int i = 0; i < 4; ++i) {
        const float offset = 30.0f + 8.0f * static_cast<float>(i);
        quad(cx - offset - 20, cy - 2, 20, 4, bar);
        quad(cx + offset, cy - 2, 20, 4, bar);
        quad(cx - 2, cy + offset, 4, 20, bar);
        quad(cx - 2, cy - offset - 20, 4, 20, bar);
    }
    quad(20, height - 60, 200, 40, Color32(0, 0, 0, 120));
    quad(width - 220, height - 60, 200, 40, Color32(0, 0, 0, 120));
    return list;
}

void MeasureFrames(benchmark::State& state, GlWindow& window) {
    std::vector<double> frames;
    // Room for 4096 samples up front keeps most runs from reallocating between frames.
    frames.reserve(4096);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Runtime::Step();
        // Waits for GL to complete the frame; without it the clock could stop while drawing is
        // still queued.
        window.renderer->Finish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element has to land in its sorted place, so a full sort is unnecessary. With
    // an even count this picks the upper of the two middle values: index 2 of 4. The median keeps
    // a few slow frames from shifting the result.
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["draw_calls"] = window.renderer->DrawCalls();
}

void BM_EmptyFrame(benchmark::State& state) {
    GlWindow window;
    // The camera is the only object, so the frame goes through the same loop with nothing to draw.
    Place("Main Camera", {}, {}).AddComponent<Camera>();
    MeasureFrames(state, window);
}
// Wall-clock time is used because software GL may render on other threads, whose work the main
// thread's CPU time would not show.
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_DogfightFrame(benchmark::State& state) {
    GlWindow window;
    BuildDogfight();
    // Hud runs again whenever the renderer asks for the overlay, so building the quads is part of
    // the measured frame.
    window.renderer->SetOverlay([]() -> const UiDrawList* { return &Hud(); });
    Runtime::RunFrames(30);  // smoke trails fill up
    MeasureFrames(state, window);
    if (const char* file = std::getenv("RENDER_BENCH_PNG")) {
        // This extra frame is stepped after the counters are set, so neither it nor the file
        // writing affects the reported figures.
        Runtime::Step();
        Texture screen(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
        window.renderer->ReadScreen(screen);
        ImageFile::WritePng(screen, file);
    }
}
BENCHMARK(BM_DogfightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
