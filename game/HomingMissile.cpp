/*
 * Flies missiles from launch to destruction. Launch readies a clone and hands it a target, after
 * which Update moves and steers it each frame until it reaches the player or meets another
 * missile. A meeting goes through Kill on both missiles, and the killed_ flag keeps the blast, the
 * trail release and the trace from happening twice. Both endings detach the trails before the
 * missile's object goes, since children would vanish with it.
 */
#include "game/HomingMissile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/Explosions.h"
#include "game/F16Player.h"
#include "game/GameTrace.h"

void HomingMissile::Describe(Engine::FieldTable& fields) {
    fields.Add("_explosionClip", &HomingMissile::_explosionClip)
        .Add("speed", &HomingMissile::speed)
        .Add("rotationSpeed", &HomingMissile::rotationSpeed)
        .Add("focusDistance", &HomingMissile::focusDistance)
        .Add("target", &HomingMissile::target)
        .Add("isLookingAtObject", &HomingMissile::isLookingAtObject);
}

HomingMissile* HomingMissile::Launch(Engine::GameObject& clone, Engine::Ref<Engine::Transform> target,
                                     std::string_view by) {
    HomingMissile* missile = clone.GetComponent<HomingMissile>();
    if (missile == nullptr) {
        Engine::Debug::LogError(std::string(by) + ": the missile template " + clone.Name() + " has no HomingMissile");
        Destroy(clone);
        return nullptr;
    }
    // Turned before activation, so the missile does not start its flight in the template's
    // orientation.
    if (target) {
        clone.Transform().LookAt(target->Position());
    }
    clone.SetActive(true);
    // Set after activation, so the launcher's target replaces one that a PlayerJetTarget assigns
    // as the clone wakes. The parameter is moved from here, which is why the trace reads
    // missile->target.
    missile->target = std::move(target);
    TraceGameEvent("missile_launched", [&] {
        return nlohmann::json{
            {"name", clone.Name()}, {"by", by}, {"target", missile->target ? missile->target->Name() : std::string()}};
    });
    return missile;
}

void HomingMissile::Update() {
    if (!target) {
        return;
    }
    Engine::Transform& self = Transform();
    const float deltaTime = Engine::Time::DeltaTime();
    const Engine::Vector3 heading = self.Forward();
    const Engine::Vector3 towardsTarget = target->Position() - self.Position();
    // The turn is capped at rotationSpeed * deltaTime radians. With the default 1000 and a frame
    // of 0.02 s the cap is 20 radians, more than a half turn, so the missile faces its target at
    // once; a value of 2 would allow 0.04 radians.
    const Engine::Vector3 direction =
        Engine::Vector3::RotateTowards(heading, towardsTarget, rotationSpeed * deltaTime, 0.0f);

    // Moves along the heading held at the start of the frame; the new direction takes effect on
    // the next move. At speed 15 and 0.02 s the step is 0.3 units.
    self.SetPosition(self.Position() + heading * (speed * deltaTime));

    if (Engine::Vector3::Distance(self.Position(), target->Position()) < focusDistance) {
        const F16Player* player = F16Player::Registered();
        if (player != nullptr && target.Get() == &player->Transform()) {
            TraceGameEvent("missile_reached_player", [&] { return nlohmann::json{{"name", Name()}}; });
            AirCombatManager::Instance().Fail();
            ReleaseTrails();
            Destroy(GameObject());
        }
        // Nothing in this class sets the flag again, so a missile that misses keeps its last
        // heading even when the distance grows.
        isLookingAtObject = false;
    } else if (isLookingAtObject && direction.SqrMagnitude() > 0.0f) {
        self.SetRotation(Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()));
    }
}

void HomingMissile::OnTriggerEnter(Engine::Collider& other) {
    HomingMissile* otherMissile = other.GameObject().GetComponent<HomingMissile>();
    if (otherMissile == nullptr) {
        return;
    }
    PlayExplosionSound(_explosionClip);
    // Both missiles see the meeting; the first to handle it shows the blast between them.
    if (!killed_ && !otherMissile->killed_) {
        // The blast sits at the midpoint: missiles at x = 2 and x = 6 put it at x = 4. This has to
        // precede the Kill calls, which set the flags tested above.
        SpawnExplosionEffect((Transform().Position() + otherMissile->Transform().Position()) * 0.5f);
    }
    otherMissile->Kill(Name());
    Kill(otherMissile->Name());
}

void HomingMissile::Kill(std::string_view by) {
    AirRadar::Instance().RemoveIndicator(Transform());
    Destroy(GameObject());
    if (!killed_) {
        killed_ = true;
        ReleaseTrails();
        TraceGameEvent("missile_destroyed", [&] { return nlohmann::json{{"name", Name()}, {"by", by}}; });
    }
}

void HomingMissile::ReleaseTrails() {
    for (Engine::ParticleSystem* trail : GameObject().GetComponentsInChildren<Engine::ParticleSystem>()) {
        Engine::GameObject& emitter = trail->GameObject();
        if (&emitter == &GameObject()) {
            continue;
        }
        // Detached with its world pose kept, so the smoke stays in place instead of jumping.
        emitter.Transform().SetParent(nullptr, true);
        trail->Stop();
        Destroy(emitter, trail->startLifetime.y);
    }
}
