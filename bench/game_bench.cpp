// Frame time of the game at a busy dogfight moment of the shipped Main scene: the last level's
// five enemy jets in the air and four of its incoming missiles in flight with their smoke trails.
// The headless frame is update, routines, tweens and physics; the rendered frame adds drawing at
// 1280 x 720 with a GL finish per frame (run under Xvfb, or SDL_VIDEODRIVER=offscreen). Each
// moment is measured for one second of game time, then the scene is loaded afresh and played to
// the same moment outside the measured time, so that every measured frame carries the same load.
// GAME_BENCH_PNG=file.png saves one rendered frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/app/EngineServices.h"
#include "engine/app/GameWindow.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DisplayOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/AirCombatLevel.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/HomingMissile.h"

namespace {

using namespace Engine;

constexpr int kLastLevel = 7;
constexpr std::size_t kMissilesInFlight = 4;
// From the game scene's load: the fade, the spawn gaps and the spawn flights of five enemies.
constexpr double kEnemiesUpSeconds = 4.5;
// The missiles' smoke trails fill up before the measured second.
constexpr double kTrailSeconds = 0.5;
constexpr int kMeasuredFramesPerMoment = 60;

void StartGame() {
    Runtime::Reset();
    TemplateLibrary::Clear();
    Random::InitState(1);
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    PlayerPrefs::SetInt("HCLevel", kLastLevel);
    EngineServices::Install();
    BuildList::Install();
    SceneManager::LoadSceneNow(0);
    // The start-up scene hands over to "Main".
    while (SceneManager::ActiveScene().name != "Main") {
        Runtime::Step();
    }
}

// Loads "Main" afresh and plays it to the measured moment.
void BuildMoment() {
    SceneManager::LoadSceneNow(SceneManager::BuildIndexOf("Main"));
    Runtime::RunSeconds(kEnemiesUpSeconds);
    AirCombatLevel& level = *AirCombatManager::Instance().CurrentLevel();
    for (std::size_t i = 0; i < kMissilesInFlight && i < level.SecondMissiles.size(); ++i) {
        HomingMissile& missile = *level.SecondMissiles[i];
        missile.GameObject().SetActive(true);
        AirRadar::Instance().AddIndicator(missile.Transform(), false);
    }
    Runtime::RunSeconds(kTrailSeconds);
}

// Steps frames of the moment, rebuilding it every kMeasuredFramesPerMoment frames outside the
// measured time; finish, when set, waits for the frame's drawing.
template <class Finish>
void MeasureFrames(benchmark::State& state, double unit, Finish finish) {
    std::vector<double> frames;
    frames.reserve(1 << 16);
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            BuildMoment();
            finish();
            framesLeft = kMeasuredFramesPerMoment;
        }
        const auto start = std::chrono::steady_clock::now();
        Runtime::Step();
        finish();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        frames.push_back(elapsed.count() * unit);
        --framesLeft;
    }
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
    state.counters["median"] = frames[frames.size() / 2];
}

void BM_HeadlessGameFrame(benchmark::State& state) {
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    StartGame();
    MeasureFrames(state, 1e6, [] {});
    Runtime::Reset();
}
BENCHMARK(BM_HeadlessGameFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

void BM_RenderedGameFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    DisplayOptions display;
    display.width = 1280;
    display.height = 720;
    {
        GameWindow window(display, true);
        StartGame();
        MeasureFrames(state, 1e3, [&window] { window.Renderer().Finish(); });
        state.counters["draw_calls"] = window.Renderer().DrawCalls();
        if (const char* file = std::getenv("GAME_BENCH_PNG")) {
            Runtime::Step();
            Texture screen(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
            window.Renderer().ReadScreen(screen);
            ImageFile::WritePng(screen, file);
        }
        Runtime::Reset();
    }
}
BENCHMARK(BM_RenderedGameFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

}  // namespace
