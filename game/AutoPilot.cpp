/*
 * Plays the game through simulated touches. Each Update does one thing: lift a finished tap, press
 * an end-screen button, tap radar blips, or drag the view towards an enemy. All of it shares a
 * single pointer, either held for a drag (held_) or down for a tap (tapping_), so a drag is
 * released before any tap.
 */
#include "game/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureService.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/AirCombatLevel.h"
#include "game/AirCombatManager.h"
#include "game/F16CrosshairUI.h"
#include "game/F16Enemy.h"

namespace {

// Finger movement per frame, in pixels of a 1920-pixel-high screen, per degree of aiming error,
// and the most a quick swipe moves in one frame.
constexpr float kDragPerDegree = 6.0f;
constexpr float kMostDragPerFrame = 60.0f;
// Errors below this many degrees are not corrected: the finger rests.
constexpr float kSteadyDegrees = 0.3f;
// A blip this opaque is seen.
constexpr float kVisibleBlipAlpha = 0.25f;

// Turns reference pixels into real ones: a screen 960 pixels high gives 0.5, so drags turn the
// view alike on any screen.
float ScreenScale() {
    return static_cast<float>(Engine::Input::ScreenHeight()) / Engine::GestureService::ReferenceHeight;
}

bool Alive(const Engine::Ref<F16Enemy>& enemy) { return enemy && !enemy->IsKilled(); }

}  // namespace

void AutoPilot::Awake() {
    input_ = std::make_unique<Engine::ProgrammaticInput>();
    seen_.reserve(32);
}

void AutoPilot::Update() {
    // A tap lasts from one update to the next: Tap puts the pointer down, and this lifts it before
    // anything else may use it.
    if (tapping_) {
        input_->PointerUp(tapPoint_);
        tapping_ = false;
        return;
    }
    bool newScene = false;
    if (!screen_.Refresh(newScene)) {
        Release();
        return;
    }
    // Targets, blip records and button times belong to the old scene and are dropped; a held
    // finger is lifted first.
    if (newScene) {
        Release();
        buttonSeenAt_ = -1.0;
        buttonPressed_ = false;
        wasLocked_ = false;
        target_ = nullptr;
        chased_ = nullptr;
        seen_.clear();
    }
    Engine::GameObject* button = screen_.NextButton();
    if (button == nullptr) button = screen_.TryAgainButton();
    if (button != nullptr) {
        Release();
        PressButton(*button);
        return;
    }
    const AirCombatManager* director = screen_.Director();
    if (director == nullptr) return;
    if (director->IsRadarPhaseStarted()) {
        Release();
        TapBlips();
        return;
    }
    Fly(*director);
}

void AutoPilot::Fly(const AirCombatManager& director) {
    bool locked = false;
    if (const F16CrosshairUI* crosshair = screen_.Crosshair()) {
        locked = crosshair->IsLocked();
        // The lock going from on to off is taken as the launch. The enemy is then left to its
        // missile for ChaseSeconds while the view seeks another.
        if (!locked && wasLocked_ && target_) {
            // The lock sequence is over and the missile is on its way.
            chased_ = target_;
            chasedUntil_ = Engine::Time::GameTimeAsDouble() + ChaseSeconds;
        }
        wasLocked_ = locked;
    }
    // While the crosshair runs its lock sequence the view stays on the locked enemy.
    if (!locked || !Alive(target_)) target_ = ChooseTarget(director);
    if (!target_) {
        Release();
        return;
    }
    DragTowards(target_->Transform().Position());
}

// Picks the living enemy nearest to the centre of view by angle, leaving out the one being chased.
// On equal angles the earlier in the list wins, as the comparison is strict.
F16Enemy* AutoPilot::ChooseTarget(const AirCombatManager& director) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const AirCombatLevel* level = director.CurrentLevel();
    if (camera == nullptr || level == nullptr) return nullptr;
    const Engine::Transform& view = camera->Transform();
    const bool chasing = Alive(chased_) && Engine::Time::GameTimeAsDouble() < chasedUntil_;
    F16Enemy* best = nullptr;
    float bestAngle = 0.0f;
    for (const Engine::Ref<F16Enemy>& enemy : level->FirstEnemies) {
        if (!Alive(enemy) || (chasing && enemy.Get() == chased_.Get())) continue;
        const float angle = Engine::Vector3::Angle(view.Forward(), enemy->Transform().Position() - view.Position());
        if (best == nullptr || angle < bestAngle) {
            best = enemy.Get();
            bestAngle = angle;
        }
    }
    // With only the chased enemy left, the view waits on it for the missile to arrive.
    return best != nullptr ? best : (chasing ? chased_.Get() : nullptr);
}

void AutoPilot::DragTowards(Engine::Vector3 aimPoint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Transform& view = camera->Transform();
    // In view space x is to the right, y up and z ahead, so atan2 gives signed errors even for an
    // enemy behind the camera.
    const Engine::Vector3 local = view.InverseTransformDirection(aimPoint - view.Position());
    const float yawError = Engine::Mathf::Rad2Deg * std::atan2(local.x, local.z);
    const float pitchError = Engine::Mathf::Rad2Deg * std::atan2(local.y, std::hypot(local.x, local.z));
    // An error of 5 degrees moves 30 reference pixels, 10 degrees or more the full 60, and 0.2
    // degrees none.
    const auto step = [](float degrees) {
        if (std::fabs(degrees) < kSteadyDegrees) return 0.0f;
        return std::clamp(degrees * kDragPerDegree, -kMostDragPerFrame, kMostDragPerFrame);
    };
    const float scale = ScreenScale();
    const Engine::Vector2 move{step(yawError) * scale, step(pitchError) * scale};
    const auto width = static_cast<float>(Engine::Input::ScreenWidth());
    const auto height = static_cast<float>(Engine::Input::ScreenHeight());
    const Engine::Vector2 next = finger_ + move;
    // The finger stays within the middle 80 percent of the width and 70 percent of the height. On
    // a 1080 by 1920 screen, full steps to the right go from 540 to 960; the next, to 1020, would
    // pass the limit of 972.
    const bool offScreen =
        next.x < 0.1f * width || next.x > 0.9f * width || next.y < 0.15f * height || next.y > 0.85f * height;
    if (held_ && offScreen) {
        // Out of room: lift the finger and put it down again in the middle.
        Release();
        return;
    }
    // Putting the finger down takes an update of its own; dragging starts with the next one.
    if (!held_) {
        finger_ = {0.5f * width, 0.5f * height};
        input_->PointerDown(finger_);
        held_ = true;
        return;
    }
    if (move.x == 0.0f && move.y == 0.0f) return;
    finger_ = next;
    input_->PointerMove(finger_);
}

// Taps at most one blip per update, the first in map order that is visible and due. Faded blips
// are passed over until the sweep lights them again.
void AutoPilot::TapBlips() {
    const Engine::Transform* map = screen_.RadarMap();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (map == nullptr || camera == nullptr) return;
    const double now = Engine::Time::GameTimeAsDouble();
    for (int i = 0; i < map->ChildCount(); ++i) {
        Engine::GameObject& blip = map->GetChild(i).GameObject();
        if (!blip.ActiveInHierarchy() || blip.Name().find("Enemy") == std::string::npos) continue;
        const auto* sprite = blip.GetComponentInChildren<Engine::SpriteRenderer>();
        if (sprite == nullptr || sprite->Color().a < kVisibleBlipAlpha) continue;
        auto record = std::find_if(seen_.begin(), seen_.end(),
                                   [&](const SeenBlip& seen) { return seen.blip == blip.InstanceId(); });
        if (record == seen_.end()) {
            // A negative tappedAt means not tapped yet. The first sighting only starts the
            // reaction time, so a tap comes BlipReactionSeconds later at the earliest and repeats
            // after RetapSeconds.
            seen_.push_back({blip.InstanceId(), now, -1.0});
            continue;
        }
        const bool due = record->tappedAt < 0.0 ? now >= record->seenAt + BlipReactionSeconds
                                                : now >= record->tappedAt + RetapSeconds;
        if (!due) continue;
        const Engine::Vector3 screen = camera->WorldToScreenPoint(blip.Transform().Position());
        // When the blip is behind the camera or the tap is refused, tappedAt stays as it was, so
        // the blip is still due next time.
        if (screen.z <= 0.0f || !Tap({screen.x, screen.y})) return;
        record->tappedAt = now;
        return;
    }
}

void AutoPilot::PressButton(Engine::GameObject& button) {
    const double now = Engine::Time::GameTimeAsDouble();
    if (buttonSeenAt_ < 0.0) buttonSeenAt_ = now;
    if (buttonPressed_ || now < buttonSeenAt_ + ButtonDelaySeconds) return;
    // A refused tap leaves the flag false and is tried again; an accepted one blocks further
    // presses until a new scene resets it.
    buttonPressed_ = Tap(PlayScreen::ScreenCentre(button));
}

void AutoPilot::Release() {
    if (!held_) return;
    input_->PointerUp(finger_);
    held_ = false;
}

bool AutoPilot::Tap(Engine::Vector2 point) {
    // Refuses while the pointer is in use, so callers must look at the result before noting a tap
    // as done.
    if (tapping_ || held_) return false;
    input_->PointerDown(point);
    tapPoint_ = point;
    tapping_ = true;
    return true;
}
