/*
 * Runs two clocks against each other: a lock fill that rises while the centre ray hits an enemy,
 * and a danger timer that raises the alarm and then loses the level. Update advances the fill
 * first and then the timer, and holds both while the crosshair plays its sequence. A full fill
 * silences the alarm and hands over to the crosshair, whose OnLockCompleted event comes back to
 * Crosshair_OnLockCompleted to launch the missile. _currentLockedEnemy carries the target across
 * that wait. GenerateHomingMissile and Explode need no lock and can be called from outside.
 */
#include "game/F16Player.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/Explosions.h"
#include "game/F16CrosshairUI.h"
#include "game/F16Enemy.h"
#include "game/GameTrace.h"
#include "game/HomingMissile.h"
#include "helper/AudioPool.h"
#include "helper/GameUtility.h"

namespace {

constexpr float kRayLength = 50.0f;
// Sums of frame times fall just short of round values (240 frames of 1/60 s add up to less than
// 4 in floats); the fill and the danger timer count as reached within this slack.
constexpr float kSumSlack = 1e-5f;
constexpr float kAlarmLightIntensity = 3.0f;
constexpr float kAlarmBlinkSeconds = 0.5f;
constexpr float kAlarmVolume = 0.5f;

}  // namespace

void F16Player::Describe(Engine::FieldTable& fields) {
    fields.Add("_explosionClip", &F16Player::_explosionClip)
        .Add("_alarmClip", &F16Player::_alarmClip)
        .Add("_ratioSpeed", &F16Player::_ratioSpeed)
        .Add("_minRatio", &F16Player::_minRatio)
        .Add("_maxRatio", &F16Player::_maxRatio)
        .Add("_explosionForce", &F16Player::_explosionForce)
        .Add("_explosionTorque", &F16Player::_explosionTorque)
        .Add("_homingMissilePrefab", &F16Player::_homingMissilePrefab)
        .Add("_endGO", &F16Player::_endGO)
        .Add("_alarmLight", &F16Player::_alarmLight)
        .Add("_alarmTextures", &F16Player::_alarmTextures)
        .Add("_dangerDuration", &F16Player::_dangerDuration, Engine::FieldLimit::Between(0, 3600));
}

void F16Player::Start() {
    F16CrosshairUI& crosshair = F16CrosshairUI::Instance();
    crosshair.OnLockCompleted.Add(*this, &F16Player::Crosshair_OnLockCompleted);
    crosshair.SetBarImages(_minRatio);
}

void F16Player::Update() {
    // The lock sequence runs: neither the search nor the danger timer goes on.
    if (F16CrosshairUI::Instance().IsLocked()) {
        return;
    }
    UpdateFoundEnemy();
    UpdateForDangerTimer();
}

F16Enemy* F16Player::FindEnemyThroughRay() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const Engine::Vector3 centre(static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                 static_cast<float>(Engine::Screen::Height()) * 0.5f, 0.0f);
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(centre), hit, kRayLength,
                                  Engine::Layers::DefaultRaycastLayers)) {
        return nullptr;
    }
    // Only the first thing the ray meets counts: another collider in front of an enemy hides it,
    // and the lookup then gives null.
    return hit.GameObject().GetComponent<F16Enemy>();
}

void F16Player::UpdateFoundEnemy() {
    F16Enemy* hit = FindEnemyThroughRay();
    F16CrosshairUI& crosshair = F16CrosshairUI::Instance();
    const bool hitAlive = hit != nullptr && !hit->IsKilled();
    if (!_currentLockedEnemy && hitAlive) {
        _currentLockedEnemy = hit;
        _ratio = _minRatio;
        crosshair.Bounce();
        crosshair.SetLocking(true);
        TraceGameEvent("lock_enemy", [&] { return nlohmann::json{{"enemy", hit->Name()}}; });
    } else if (_currentLockedEnemy && !hitAlive) {
        // A wreck under the centre ends the lock here too. _ratio keeps its value, because the
        // next lock begins by setting it to _minRatio.
        _currentLockedEnemy = nullptr;
        crosshair.SetBarImages(_minRatio);
        crosshair.SetLocking(false);
    }
    if (hit == nullptr) {
        return;
    }
    // The fill rises on any enemy under the centre, also a wreck or another than the locked one.
    _ratio += Engine::Time::DeltaTime() * _ratioSpeed;
    crosshair.SetBarImages(_ratio);
    // At 0.1 per second a fill from 0.6 to 1.0 takes about 4 s; with the default limits, both 0.6,
    // the first frame already reaches the maximum.
    if (_ratio + kSumSlack < _maxRatio) {
        return;
    }
    DeactivateAlarm();
    crosshair.SetLocking(false);
    _ratio = _minRatio;
    // The full bars must be set before LockSuccess, since the crosshair ignores SetBarImages once
    // its sequence runs; _ratio itself is already back at the minimum for the next lock.
    crosshair.SetBarImages(_maxRatio);
    crosshair.SetTarget(hit->Transform());
    crosshair.LockSuccess();
}

void F16Player::Crosshair_OnLockCompleted() {
    F16CrosshairUI::Instance().SetBarImages(_minRatio);
    if (_currentLockedEnemy) {
        GenerateHomingMissile(_currentLockedEnemy->Transform());
    }
    // Clearing this lets a later frame start a fresh lock, on the same enemy too if it is still
    // alive under the centre.
    _currentLockedEnemy = nullptr;
}

void F16Player::GenerateHomingMissile(Engine::Ref<Engine::Transform> target) {
    if (!_homingMissilePrefab) {
        Engine::Debug::LogError(Name() + ": F16Player has no _homingMissilePrefab to launch");
        return;
    }
    const Engine::Transform& missileTemplate = _homingMissilePrefab->Transform();
    // The clone takes the template's pose at this moment, so the missile starts from wherever the
    // template is when the launch happens.
    Engine::GameObject& clone =
        Instantiate(*_homingMissilePrefab, missileTemplate.Position(), missileTemplate.Rotation());
    if (HomingMissile::Launch(clone, std::move(target), Name()) == nullptr) {
        return;
    }
    AirRadar::Instance().AddIndicator(clone.Transform(), true);
}

void F16Player::UpdateForDangerTimer() {
    AirCombatManager& director = AirCombatManager::Instance();
    if (director.IsRadarPhaseStarted() || _killed) {
        return;
    }
    _dangerTimer += Engine::Time::DeltaTime();
    if (_dangerTimer + kSumSlack < _dangerDuration) {
        return;
    }
    // The second interval has run out with the alarm still on: with intervals of 4 s the alarm
    // starts at 4 s and the level is lost at 8 s, not counting time spent in lock sequences.
    if (_alarmActive) {
        director.Fail();
        director.Lose();
        return;
    }
    _dangerTimer = 0.0f;
    ActivateAlarm();
}

void F16Player::ActivateAlarm() {
    if (_alarmActive) {
        return;
    }
    _alarmActive = true;
    TraceGameEvent("alarm_started");
    if (_alarmLight) {
        Engine::Tweens::Kill(*_alarmLight);
        // With -1 loops and Yoyo the light swings up for 0.5 s and back for 0.5 s without end, so
        // DeactivateAlarm has to kill the tween.
        Engine::Tweens::Intensity(*_alarmLight, kAlarmLightIntensity, kAlarmBlinkSeconds)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : _alarmTextures) {
        if (sprite) {
            Engine::Tweens::Kill(*sprite);
            Engine::Tweens::Fade(*sprite, 1.0f, kAlarmBlinkSeconds).SetLoops(-1, Engine::LoopType::Yoyo);
        }
    }
    if (_alarmClip) {
        Vesk::Helper::AudioPool::Instance().PlayClip(_alarmClip, kAlarmVolume, 1.0f, true);
    }
}

void F16Player::DeactivateAlarm() {
    if (!_alarmActive) {
        return;
    }
    _alarmActive = false;
    TraceGameEvent("alarm_stopped");
    if (_alarmLight) {
        // The kill comes first: the endless tween would otherwise overwrite the zero on its next
        // step.
        Engine::Tweens::Kill(*_alarmLight);
        _alarmLight->SetIntensity(0.0f);
    }
    // Time gathered since the alarm began is dropped, so the next alarm is a whole _dangerDuration
    // away.
    _dangerTimer = 0.0f;
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : _alarmTextures) {
        if (sprite) {
            Engine::Tweens::Kill(*sprite);
            Vesk::Helper::GameUtility::ChangeAlphaSprite(*sprite, 0.0f);
        }
    }
    if (_alarmClip) {
        Vesk::Helper::AudioPool::Instance().StopClipByName(_alarmClip->Name());
    }
}

void F16Player::Explode() {
    // A jet blows up once; a second body on the object would break its physics.
    if (_killed) {
        return;
    }
    PlayExplosionSound(_explosionClip);
    _rigidbody = &GameObject().AddComponent<Engine::Rigidbody>();
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetKinematic(false);
    _rigidbody->AddForce(_explosionForce, Engine::ForceMode::Impulse);
    _rigidbody->AddTorque(_explosionTorque, Engine::ForceMode::Impulse);
    SpawnExplosionEffect(Transform().Position());
    if (_endGO) {
        _endGO->SetActive(true);
    }
    // The alarm's light, sprites and sound repeat until told to stop, and once _killed is set the
    // danger timer no longer advances to deal with them.
    DeactivateAlarm();
    _killed = true;
    TraceGameEvent("player_exploded");
}
