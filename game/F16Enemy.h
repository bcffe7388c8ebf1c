#pragma once
// One enemy jet of the dogfight phase. Told to spawn, it shows up on the radar, flies to its
// spawn point and wanders around it; a homing missile that touches it is consumed, the jet
// explodes into a tumbling wreck removed 3 s later, and the kill is reported to the director.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class F16Enemy : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Starts the spawn flight once; later calls are ignored.
    void Spawn();
    Engine::Routine SpawnProcess();
    Engine::Routine IdleProcess();
    // Launches one of the enemy's own missiles at target; it lives 2 s.
    void GenerateHomingMissile(Engine::Ref<Engine::Transform> target);
    bool IsKilled() const { return _killed; }
    void Explode();

protected:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    // Cloned beside the enemy, under the same parent, for its own missiles.
    Engine::Ref<Engine::GameObject> _homingMissilePrefab;
    // Played when a missile hits (optional).
    std::shared_ptr<Engine::AudioClip> _explosionClip;
    // Where the spawn flight ends and the centre of the wandering; read again on every move.
    Engine::Ref<Engine::Transform> _spawnPoint;
    float _spawnSpeed = 10.0f;
    float _idleSpeed = 10.0f;
    // Radius of the sphere round the spawn point in which wandering targets are drawn.
    float _randomRange = 1.0f;
    Engine::Vector3 _explosionForce;
    Engine::Vector3 _explosionTorque;
    // The wreck effect shown on explosion.
    Engine::Ref<Engine::GameObject> _endGO;
    bool _spawned = false;
    bool _killed = false;
    // Kinematic and without gravity until the explosion.
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};
