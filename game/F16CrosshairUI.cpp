/*
 * Shows the lock progress it is told about and plays the timed sequence that follows a full lock.
 * SetLocking and SetBarImages are called from outside while a lock builds; SetTarget followed by
 * LockSuccess then starts LockProcess, a routine that holds _locked while the bars blink. Update
 * moves the crosshair for as long as a target is set and picks the spin of the bars from the two
 * flags. The routine clears the flag and the target before it raises OnLockCompleted, so listeners
 * find the crosshair unlocked.
 */
#include "game/F16CrosshairUI.h"

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/GameTrace.h"
#include "helper/GameUtility.h"
#include "helper/world/Rotator.h"

namespace {

// Each blink is 0.3 s off and 0.3 s on, so the sequence lasts 3 * 0.6 = 1.8 s; changing either
// value also changes how long the missile launch waits.
constexpr int kBlinks = 3;
constexpr float kBlinkHalfSeconds = 0.3f;
const Engine::Vector3 kBouncePunch{0.3f, 0.3f, 0.3f};
constexpr float kBounceSeconds = 0.3f;
constexpr int kBounceVibrato = 6;
constexpr float kBounceElasticity = 1.0f;

}  // namespace

void F16CrosshairUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_lockingAudio", &F16CrosshairUI::_lockingAudio)
        .Add("_lockingAudio2", &F16CrosshairUI::_lockingAudio2)
        .Add("_barImages", &F16CrosshairUI::_barImages)
        .Add("_barGradient", &F16CrosshairUI::_barGradient)
        .Add("_idleRotateSpeed", &F16CrosshairUI::_idleRotateSpeed)
        .Add("_lockedRotateSpeed", &F16CrosshairUI::_lockedRotateSpeed);
}

void F16CrosshairUI::Start() {
    _rectTransform = GetComponent<Engine::RectTransform>();
    _canvas = GetComponentInParent<Engine::Canvas>();
}

void F16CrosshairUI::Update() {
    UpdateLockedTarget();
    UpdateRotateSpeed();
}

void F16CrosshairUI::UpdateLockedTarget() {
    if (!_currentTarget || !_rectTransform || !_canvas) {
        return;
    }
    if (const auto* canvasRect = _canvas->GetComponent<Engine::RectTransform>()) {
        _rectTransform->SetAnchoredPosition(
            Vesk::Helper::GameUtility::GetCanvasPositionFromWorldPosition(_currentTarget->Position(), *canvasRect));
    }
}

void F16CrosshairUI::UpdateRotateSpeed() {
    const float speed = _locking || _locked ? _lockedRotateSpeed : _idleRotateSpeed;
    for (const auto& bar : _barImages) {
        if (!bar) continue;
        if (auto* rotator = bar->GetComponent<Vesk::Helper::World::Rotator>()) {
            rotator->SetVelocity({0.0f, 0.0f, speed});
        }
    }
}

void F16CrosshairUI::SetBarImages(float ratio) {
    // During the sequence the blinking decides whether the bars are visible; going on here would
    // switch them back on in a dark half.
    if (_locked) {
        return;
    }
    const Engine::Color color = _barGradient.Evaluate(ratio);
    for (const auto& bar : _barImages) {
        if (!bar) continue;
        bar->SetFillAmount(ratio);
        bar->SetColor(color);
        bar->SetEnabled(true);
    }
}

void F16CrosshairUI::Bounce() {
    Engine::Transform& transform = Transform();
    // Passing true completes the old punch, so the scale is back at rest before the new one
    // starts; cut off midway, it would leave a distorted base scale.
    Engine::Tweens::Kill(transform, true);
    Engine::Tweens::PunchScale(transform, kBouncePunch, kBounceSeconds, kBounceVibrato, kBounceElasticity);
}

void F16CrosshairUI::SetLocking(bool value) {
    if (value != _locking) {
        TraceGameEvent(value ? "lock_started" : "lock_stopped");
    }
    if (_lockingAudio) {
        if (value) {
            _lockingAudio->Play();
        } else {
            _lockingAudio->Stop();
        }
    }
    _locking = value;
}

void F16CrosshairUI::SetTarget(Engine::Ref<Engine::Transform> target) { _currentTarget = std::move(target); }

void F16CrosshairUI::LockSuccess() {
    // A hidden crosshair cannot run the sequence; the flag would otherwise stay set for good.
    if (_locked || !GameObject().ActiveInHierarchy()) {
        return;
    }
    _locked = true;
    TraceGameEvent("lock_success", [&] {
        return nlohmann::json{{"target", _currentTarget ? _currentTarget->Name() : std::string()}};
    });
    StartRoutine(LockProcess());
}

Engine::Routine F16CrosshairUI::LockProcess() {
    if (_lockingAudio2) {
        _lockingAudio2->Play();
    }
    for (int blink = 0; blink < kBlinks; ++blink) {
        SetBarsActive(false);
        co_await Engine::Seconds(kBlinkHalfSeconds);
        SetBarsActive(true);
        co_await Engine::Seconds(kBlinkHalfSeconds);
    }
    if (_lockingAudio2) {
        _lockingAudio2->Stop();
    }
    // SetBarImages ignores calls while _locked is set, so a listener that resets the bars in
    // OnLockCompleted needs the flag cleared first.
    _locked = false;
    _currentTarget = nullptr;
    if (_rectTransform) {
        // With the target already cleared, UpdateLockedTarget no longer overwrites this return to
        // the centre.
        _rectTransform->SetAnchoredPosition(Engine::Vector2::Zero());
    }
    TraceGameEvent("lock_completed");
    OnLockCompleted.Invoke();
}

void F16CrosshairUI::SetBarsActive(bool value) {
    for (const auto& bar : _barImages) {
        if (bar) {
            bar->SetEnabled(value);
        }
    }
}
