/*
 * Moves an enemy jet with tweens and hands it over to physics when a missile hits. Spawn starts
 * SpawnProcess, which adds the radar blip and, after the flight in, starts the endless
 * IdleProcess. OnTriggerEnter ends that: it removes the blip, uses up the missile and calls
 * Explode, which stops all movement before freeing the body. Start must have fetched the rigidbody
 * before a hit arrives.
 */
#include "game/F16Enemy.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/tween/Tweens.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/Explosions.h"
#include "game/GameTrace.h"
#include "game/HomingMissile.h"

namespace {

constexpr float kWreckSeconds = 3.0f;
constexpr float kMissileSeconds = 2.0f;

}  // namespace

void F16Enemy::Describe(Engine::FieldTable& fields) {
    fields.Add("_homingMissilePrefab", &F16Enemy::_homingMissilePrefab)
        .Add("_explosionClip", &F16Enemy::_explosionClip)
        .Add("_spawnPoint", &F16Enemy::_spawnPoint)
        .Add("_spawnSpeed", &F16Enemy::_spawnSpeed)
        .Add("_idleSpeed", &F16Enemy::_idleSpeed)
        .Add("_randomRange", &F16Enemy::_randomRange)
        .Add("_explosionForce", &F16Enemy::_explosionForce)
        .Add("_explosionTorque", &F16Enemy::_explosionTorque)
        .Add("_endGO", &F16Enemy::_endGO);
}

void F16Enemy::Start() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

void F16Enemy::Spawn() {
    if (_spawned) {
        return;
    }
    _spawned = true;
    StartRoutine(SpawnProcess());
}

Engine::Routine F16Enemy::SpawnProcess() {
    TraceGameEvent("enemy_spawned", [&] { return nlohmann::json{{"name", Name()}}; });
    AirRadar::Instance().AddIndicator(Transform(), false);
    // Speed-based makes the last argument units per second instead of a duration: at 10, a flight
    // of 30 units takes 3 s.
    co_await Engine::Tweens::Move(Transform(), _spawnPoint->Position(), _spawnSpeed)
        .SetSpeedBased()
        .SetEase(Engine::Ease::OutSine);
    StartRoutine(IdleProcess());
}

Engine::Routine F16Enemy::IdleProcess() {
    for (;;) {
        // Drawing round the spawn point, not the current position, keeps the jet from drifting
        // away over many moves; with a range of 1 each destination lies within 1 unit of it.
        const Engine::Vector3 destination = _spawnPoint->Position() + Engine::Random::InsideUnitSphere() * _randomRange;
        co_await Engine::Tweens::Move(Transform(), destination, _idleSpeed)
            .SetSpeedBased()
            .SetEase(Engine::Ease::InOutSine);
    }
}

void F16Enemy::OnTriggerEnter(Engine::Collider& other) {
    HomingMissile* missile = other.GameObject().GetComponent<HomingMissile>();
    if (missile == nullptr) {
        return;
    }
    PlayExplosionSound(_explosionClip);
    AirRadar::Instance().RemoveIndicator(Transform());
    missile->Kill(Name());
    // A wreck hit again explodes again, but the director counts each enemy once.
    const bool firstHit = !_killed;
    // Explode sets _killed, so firstHit has to be read before this call; otherwise no kill would
    // reach the director.
    Explode();
    TraceGameEvent(firstHit ? "enemy_down" : "enemy_wreck_hit", [&] {
        return nlohmann::json{{"name", Name()}, {"by", missile->Name()}};
    });
    if (firstHit) {
        AirCombatManager::Instance().OnEnemyDown();
    }
}

void F16Enemy::Explode() {
    _killed = true;
    StopAllRoutines();
    // A move still running would keep writing the position against the physics; with the routines
    // stopped first, none of them can start another.
    Engine::Tweens::Kill(Transform());
    _rigidbody->SetUseGravity(true);
    // A kinematic body does not respond to forces, so this has to come before the impulses below.
    _rigidbody->SetKinematic(false);
    _rigidbody->AddForce(_explosionForce, Engine::ForceMode::Impulse);
    _rigidbody->AddTorque(_explosionTorque, Engine::ForceMode::Impulse);
    SpawnExplosionEffect(Transform().Position());
    if (_endGO) {
        _endGO->SetActive(true);
    }
    Destroy(GameObject(), kWreckSeconds);
}

void F16Enemy::GenerateHomingMissile(Engine::Ref<Engine::Transform> target) {
    if (!_homingMissilePrefab) {
        Engine::Debug::LogError(Name() + ": F16Enemy has no _homingMissilePrefab to launch");
        return;
    }
    const Engine::GameObject& missileTemplate = *_homingMissilePrefab;
    Engine::Transform* parent = missileTemplate.Transform().Parent();
    // The clone joins the template's parent only if that parent is a scene object; without a
    // parent, or with one that is an asset, it is created without a parent.
    Engine::GameObject& clone = parent != nullptr && !parent->GameObject().IsAsset()
                                    ? Instantiate(missileTemplate, *parent)
                                    : Instantiate(missileTemplate);
    if (HomingMissile::Launch(clone, std::move(target), Name()) == nullptr) {
        return;
    }
    AirRadar::Instance().AddIndicator(clone.Transform(), false);
    Destroy(clone, kMissileSeconds);
}
