/*
 * Runs a level as a chain of routines. Start launches OpenLevel, which builds the level, opens the
 * fader, spawns the enemies and starts the hand prompt; OnEnemyDown counts kills and at the last
 * one starts RadarProcess, which launches the missiles and leads to Win or Lose. Routines and
 * outside calls meet in a few flags: _failed is polled by the radar loop, _levelEnded lets one
 * ending run, and _passingScene lets one button press reload the scene. References are tested
 * again after waits, since their objects may go in the meantime.
 */
#include "game/AirCombatManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/AirCombatLevel.h"
#include "game/AirRadar.h"
#include "game/F16Enemy.h"
#include "game/F16Player.h"
#include "game/FPSRotate.h"
#include "game/GameTrace.h"
#include "game/HomingMissile.h"
#include "helper/HCLevelManager.h"
#include "helper/ui/FaderUI.h"
#include "helper/world/ScaleAnimationLoop.h"

using Engine::Seconds;
using Engine::Tweens;
using Engine::Vector3;
using Vesk::Helper::HCLevelManager;
using Vesk::Helper::UI::FaderUI;

namespace {

constexpr const char* kGameScene = "Main";

// Level opening.
constexpr float kWaitBeforeSpawns = 0.75f;
// A gap is drawn anew for each enemy: with four of them, the last spawns 0.9 to 2.1 seconds after
// the first.
constexpr float kMinSpawnGap = 0.3f;
constexpr float kMaxSpawnGap = 0.7f;

// Hand prompt.
constexpr float kHandDelay = 1.0f;
constexpr float kHandSwingX = 195.0f;
constexpr float kHandSwingSeconds = 0.5f;

// Radar phase and its end.
constexpr float kRadarDelay = 1.0f;
const Vector3 kRadarCameraAngles{23.0f, 0.0f, 0.0f};
constexpr float kRadarFieldOfView = 33.0f;
const Vector3 kPlayCameraAngles{0.0f, 0.0f, 0.0f};
constexpr float kPlayFieldOfView = 60.0f;
constexpr float kCameraMoveSeconds = 1.0f;
// Counted from the start of the camera move, not its end: the move takes 1 second, so the view
// rests for half a second.
constexpr float kAfterCameraMove = 1.5f;

// Win and lose.
const Vector3 kWinCameraAngles{14.0f, 0.0f, 0.0f};
const Vector3 kLoseCameraAngles{23.0f, 0.0f, 0.0f};
constexpr float kFlyAwayZ = 100.0f;
constexpr float kFlyAwaySeconds = 1.0f;
constexpr float kBadgePanelDelay = 1.0f;
constexpr float kBadgeFillDelay = 0.3f;
constexpr float kBadgeFill = 0.5f;
constexpr float kBadgeFillSeconds = 1.0f;

// Turns and zooms the main camera in two tweens of equal length, so both finish together; without
// a main camera it does nothing. It does not wait, so callers add kAfterCameraMove themselves.
void MoveCamera(Vector3 eulerDegrees, float fieldOfView) {
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        Tweens::Rotate(camera->Transform(), eulerDegrees, kCameraMoveSeconds);
        Tweens::FieldOfView(*camera, fieldOfView, kCameraMoveSeconds);
    }
}

}  // namespace

// Lists the references a designer sets; run state such as _enemyDown and _failed stays out of the
// table.
void AirCombatManager::Describe(Engine::FieldTable& fields) {
    fields.Add("_crosshairGO", &AirCombatManager::_crosshairGO)
        .Add("_rozetImage", &AirCombatManager::_rozetImage)
        .Add("_winGO", &AirCombatManager::_winGO)
        .Add("_loseGO", &AirCombatManager::_loseGO)
        .Add("_flyAudio", &AirCombatManager::_flyAudio)
        .Add("Canvas", &AirCombatManager::Canvas)
        .Add("HandImage", &AirCombatManager::HandImage)
        .Add("TapToEnemiesGO", &AirCombatManager::TapToEnemiesGO)
        .Add("AimAtEnemiesGO", &AirCombatManager::AimAtEnemiesGO);
}

void AirCombatManager::Start() { StartRoutine(OpenLevel()); }

void AirCombatManager::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
        LaunchDeveloperMissile();
    }
}

Engine::Routine AirCombatManager::OpenLevel() {
    HCLevelManager& levels = HCLevelManager::Instance();
    levels.Init();
    levels.GenerateCurrentLevel();
    if (const Engine::Ref<Engine::GameObject> level = levels.GetCurrentLevel()) {
        _currentLevel = level->GetComponent<AirCombatLevel>();
        TraceGameEvent("level_instantiated", [&] {
            return nlohmann::json{
                {"name", level->Name()}, {"level", levels.GetGlobalLevelIndex()}, {"template", levels.GetLevelIndex()}};
        });
    }
    // Without level data the opening stops here: the fader is not asked to open, nothing spawns,
    // and OnEnemyDown ignores kills because _currentLevel is empty.
    if (!_currentLevel) {
        Engine::Debug::LogError("AirCombatManager: the level object has no AirCombatLevel.");
        co_return;
    }

    if (FaderUI* fader = FaderUI::Instance()) {
        co_await fader->OpenTheater(0.0f);
    }
    co_await Seconds(kWaitBeforeSpawns);
    // The level is tested on every pass because each gap is a wait during which it may be
    // destroyed.
    for (std::size_t i = 0; _currentLevel && i < _currentLevel->FirstEnemies.size(); ++i) {
        // An enemy shot down before its turn has gone already.
        if (const Engine::Ref<F16Enemy> enemy = _currentLevel->FirstEnemies[i]) {
            enemy->Spawn();
        }
        // The wait also follows the last enemy, so the canvas gets its camera and the prompt
        // starts one gap after the final spawn.
        co_await Seconds(Engine::Random::Range(kMinSpawnGap, kMaxSpawnGap));
    }
    if (Canvas) {
        Canvas->SetWorldCamera(Engine::Camera::Main());
    }
    StartFirstHandTutorial();
}

// The handle is kept because StopFirstHandTutorial needs it to tell whether the prompt runs and to
// stop it.
void AirCombatManager::StartFirstHandTutorial() { _firstHandCo = StartRoutine(FirstHandTutorial()); }

Engine::Routine AirCombatManager::FirstHandTutorial() {
    co_await Seconds(kHandDelay);
    if (AimAtEnemiesGO) {
        AimAtEnemiesGO->SetActive(true);
    }
    if (!HandImage) {
        co_return;
    }
    HandImage->SetEnabled(true);
    TraceGameEvent("hand_prompt_shown");
    const Engine::Ref<Engine::RectTransform> hand = HandImage->GetComponent<Engine::RectTransform>();
    // Swings until the routine is stopped or the hand is destroyed. The first leg starts wherever
    // the hand stands; after that each leg covers 390 units, from 195 to -195 or back, so a full
    // swing takes 1 second.
    while (hand) {
        co_await Tweens::AnchoredPositionX(*hand, kHandSwingX, kHandSwingSeconds).SetEase(Engine::Ease::InOutSine);
        if (!hand) break;
        co_await Tweens::AnchoredPositionX(*hand, -kHandSwingX, kHandSwingSeconds).SetEase(Engine::Ease::InOutSine);
    }
}

void AirCombatManager::StopFirstHandTutorial() {
    // Once the prompt has been stopped, further drags end here, so they cannot hide the hand when
    // a radar blip shows it later.
    if (!_firstHandCo.IsRunning()) {
        return;
    }
    // The routine is stopped before its tween is killed; in the other order it could wake from the
    // ended tween and start the next leg.
    StopRoutine(_firstHandCo);
    _firstHandCo = {};
    if (HandImage) {
        if (auto* hand = HandImage->GetComponent<Engine::RectTransform>()) {
            Tweens::Kill(*hand);
        }
        HandImage->SetEnabled(false);
        // From now on the hand pulses wherever it is shown.
        if (auto* pulse = HandImage->GetComponent<Vesk::Helper::World::ScaleAnimationLoop>()) {
            pulse->SetEnabled(true);
        }
    }
    if (AimAtEnemiesGO) {
        AimAtEnemiesGO->SetActive(false);
    }
    TraceGameEvent("hand_prompt_stopped");
}

// Kills count only during the dogfight phase. With three entries in FirstEnemies, kills one and
// two return early and the third starts the radar phase; later calls are only traced. The target
// is the list's size, so empty entries in the list count towards it too.
void AirCombatManager::OnEnemyDown() {
    if (_radarPhaseStarted || !_currentLevel) {
        TraceGameEvent("kill_ignored");
        return;
    }
    ++_enemyDown;
    const int needed = static_cast<int>(_currentLevel->FirstEnemies.size());
    TraceGameEvent("kill_counted", [&] { return nlohmann::json{{"kills", _enemyDown}, {"needed", needed}}; });
    if (_enemyDown < needed) {
        return;
    }
    // Set before RadarProcess starts, so that a further kill cannot start it twice and blips
    // created from now on see the radar phase in their Start.
    _radarPhaseStarted = true;
    FPSRotate::Instance().SetActivated(false);
    TraceGameEvent("radar_phase_started");
    StartRoutine(RadarProcess());
}

Engine::Routine AirCombatManager::RadarProcess() {
    co_await Seconds(kRadarDelay);
    if (_crosshairGO) {
        _crosshairGO->SetActive(false);
    }
    MoveCamera(kRadarCameraAngles, kRadarFieldOfView);
    co_await Seconds(kAfterCameraMove);

    // Delays add up, as each wait begins after the previous launch. With delays of 2 and 3
    // seconds, the missiles leave about 4.5 and 7.5 seconds after the last kill, counting the 2.5
    // seconds of radar delay and camera move. A failure stops further passes.
    for (std::size_t i = 0; _currentLevel && i < _currentLevel->SecondMissiles.size() && !_failed; ++i) {
        float delay = 0.0f;
        if (i < _currentLevel->MissileDelays.size()) {
            delay = _currentLevel->MissileDelays[i];
        } else {
            Engine::Debug::LogError("AirCombatManager: the level has no delay for missile " + std::to_string(i) +
                                    "; it is launched without a delay.");
        }
        co_await Seconds(delay);
        // Looked up again after the wait, as the level or the missile may have gone. A missing
        // missile is skipped, but its delay has already been spent.
        const Engine::Ref<HomingMissile> missile = _currentLevel ? _currentLevel->SecondMissiles[i] : nullptr;
        if (!missile) {
            continue;
        }
        missile->GameObject().SetActive(true);
        TraceGameEvent("missile_launched", [&] {
            return nlohmann::json{{"name", missile->Name()},
                                  {"by", "level"},
                                  {"target", missile->target ? missile->target->Name() : std::string()}};
        });
        // Passing false asks for an enemy blip, the kind IsThereEnemy looks for; that blip is what
        // keeps the wait below from ending while the missile is listed.
        AirRadar::Instance().AddIndicator(missile->Transform(), false);
    }

    // Checked once per physics step. The phase is survived when no enemy blip is left on the
    // radar, so whoever ends a missile must also have its blip removed.
    while (AirRadar::Instance().IsThereEnemy() && !_failed) {
        co_await Engine::PhysicsStep{};
    }
    if (_failed) {
        Lose();
        co_return;
    }
    MoveCamera(kPlayCameraAngles, kPlayFieldOfView);
    co_await Seconds(kAfterCameraMove);
    // Lost meanwhile (Lose called without Fail): no win sequence after it.
    if (_levelEnded) {
        co_return;
    }
    Win();
    // Counted from the start of Win: the panel appears at 1 second, the fill starts at 1.3 and
    // reaches one half at 2.3.
    co_await Seconds(kBadgePanelDelay);
    if (!_rozetImage) {
        co_return;
    }
    if (Engine::Transform* panel = _rozetImage->Transform().Parent()) {
        panel->GameObject().SetActive(true);
    }
    co_await Seconds(kBadgeFillDelay);
    if (_rozetImage) {
        Tweens::FillAmount(*_rozetImage, kBadgeFill, kBadgeFillSeconds).OnComplete([] {
            TraceGameEvent("badge_filled", [] { return nlohmann::json{{"fill", kBadgeFill}}; });
        });
    }
}

// Only sets the flag and may be called repeatedly; the trace is written the first time.
// RadarProcess reads the flag and calls Lose itself.
void AirCombatManager::Fail() {
    if (!_failed) {
        TraceGameEvent("failed");
    }
    _failed = true;
}

void AirCombatManager::DetachCamera(Engine::Transform& camera) {
    camera.SetPosition(camera.Position() + Vector3::Up());
    camera.SetParent(nullptr, true);
}

// A level ends once: a win or a loss after the other (or a second of either) changes nothing.
void AirCombatManager::Win() {
    if (_levelEnded) {
        return;
    }
    _levelEnded = true;
    TraceGameEvent("win");
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        Engine::Transform& view = camera->Transform();
        // Set while the camera still has its parent, so the 14 degrees are relative to the rig.
        // Lose sets its angles after the detach, when they are relative to the world.
        view.SetLocalEulerAngles(kWinCameraAngles);
        DetachCamera(view);
    }
    if (_flyAudio) {
        _flyAudio->Play();
    }
    F16Player& player = F16Player::Instance();
    const Engine::Ref<Engine::GameObject> jet = player.GameObject();
    // The callback holds its own references instead of this manager, so it needs nothing from the
    // manager when the tween completes and can test whether jet and screen still exist.
    const Engine::Ref<Engine::GameObject> winScreen = _winGO;
    Tweens::MoveZ(player.Transform(), kFlyAwayZ, kFlyAwaySeconds).OnComplete([jet, winScreen] {
        if (jet) {
            jet->SetActive(false);
        }
        if (winScreen) {
            winScreen->SetActive(true);
            TraceGameEvent("win_screen_shown");
        }
    });
}

void AirCombatManager::Lose() {
    if (_levelEnded) {
        return;
    }
    _levelEnded = true;
    TraceGameEvent("lose");
    if (_crosshairGO) {
        _crosshairGO->SetActive(false);
    }
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera != nullptr) {
        // The camera is freed before the jet explodes, so from here on the rig no longer moves it.
        DetachCamera(camera->Transform());
    }
    F16Player::Instance().Explode();
    if (camera != nullptr) {
        camera->Transform().SetLocalEulerAngles(kLoseCameraAngles);
    }
    if (_loseGO) {
        _loseGO->SetActive(true);
        TraceGameEvent("lose_screen_shown");
    }
}

void AirCombatManager::OnTryAgainButtonClick() {
    // Traced before the guard, so ignored presses are recorded too. The flag is not cleared in
    // this class; it is shared by both buttons, so the first press of either wins.
    TraceGameEvent("button_pressed", [&] {
        return nlohmann::json{{"button", "try_again"}, {"ignored", _passingScene}};
    });
    if (_passingScene) {
        return;
    }
    _passingScene = true;
    StartRoutine(FinishScene());
}

void AirCombatManager::OnNextButtonClick() {
    TraceGameEvent("button_pressed", [&] { return nlohmann::json{{"button", "next"}, {"ignored", _passingScene}}; });
    if (_passingScene) {
        return;
    }
    _passingScene = true;
    // The one difference from trying again: the level manager moves on before the reload, and the
    // new scene's OpenLevel then asks it for the current level.
    HCLevelManager::Instance().LevelUp();
    StartRoutine(FinishScene());
}

Engine::Routine AirCombatManager::FinishScene() {
    if (FaderUI* fader = FaderUI::Instance()) {
        co_await fader->CloseTheater();
    } else {
        // Without a fader one frame still passes, so the scene is not loaded from within the
        // button's own call.
        co_await Engine::NextFrame{};
    }
    Engine::SceneManager::LoadScene(kGameScene);
}

// Key A makes the first listed enemy fire at the player, in any phase, as long as that enemy still
// exists.
void AirCombatManager::LaunchDeveloperMissile() {
    // The first enemy may have been shot down and removed, its missile template with it.
    if (!_currentLevel || _currentLevel->FirstEnemies.empty() || !_currentLevel->FirstEnemies.front()) {
        return;
    }
    TraceGameEvent("developer_missile");
    _currentLevel->FirstEnemies.front()->GenerateHomingMissile(F16Player::Instance().Transform());
}
