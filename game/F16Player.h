#pragma once
// The player's jet. Every frame of the dogfight it looks for an enemy jet in the centre of the
// view and fills the crosshair's lock bars while one stays there; when the crosshair's lock
// sequence completes it launches a homing missile at the locked enemy. A danger timer sounds the
// alarm after too long without a lock and loses the level after as long again. It also launches
// the missiles fired from the radar, and blows up when the level is lost.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "helper/LocalSingleton.h"

class F16Enemy;

class F16Player : public Vesk::Helper::LocalSingleton<F16Player> {
public:
    static void Describe(Engine::FieldTable& fields);

    // Starts, drops, fills and completes a lock from what the centre ray sees.
    void UpdateFoundEnemy();
    // The enemy jet the centre of the view rests on within 50 units, or null.
    F16Enemy* FindEnemyThroughRay() const;
    void UpdateForDangerTimer();
    void ActivateAlarm();
    void DeactivateAlarm();
    // The crosshair's lock sequence has ended: launch at the locked enemy if it still exists.
    void Crosshair_OnLockCompleted();
    // Launches a player missile at target, shown as an ally blip.
    void GenerateHomingMissile(Engine::Ref<Engine::Transform> target);
    // The jet tumbles under physics and shows its wreck.
    void Explode();

    bool IsKilled() const { return _killed; }
    bool IsAlarmActive() const { return _alarmActive; }
    float Ratio() const { return _ratio; }
    float DangerTimer() const { return _dangerTimer; }
    F16Enemy* CurrentLockedEnemy() const { return _currentLockedEnemy.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Engine::AudioClip> _explosionClip;
    // Looping; its name is also the key that stops it.
    std::shared_ptr<Engine::AudioClip> _alarmClip;
    // Fill gained per second while an enemy is in the centre of the view.
    float _ratioSpeed = 0.1f;
    // Fill at the start of a lock and after it.
    float _minRatio = 0.6f;
    // Fill at which the lock succeeds.
    float _maxRatio = 0.6f;
    Engine::Vector3 _explosionForce;
    Engine::Vector3 _explosionTorque;
    // Cloned at the scene root for each missile the player launches.
    Engine::Ref<Engine::GameObject> _homingMissilePrefab;
    // The wreck effect shown when the jet explodes.
    Engine::Ref<Engine::GameObject> _endGO;
    Engine::Ref<Engine::Light> _alarmLight;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _alarmTextures;
    // Seconds of each danger interval.
    float _dangerDuration = 4.0f;

    Engine::Ref<F16Enemy> _currentLockedEnemy;
    float _ratio = 0.0f;
    // Added when the jet explodes.
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    float _dangerTimer = 0.0f;
    bool _alarmActive = false;
    bool _killed = false;
};
