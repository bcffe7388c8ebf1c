/*
 * Finds an effect template by name and clones it at the requested point with the template's own
 * rotation. An unknown name is ignored silently, so a misspelt effect shows up as a missing
 * particle_spawned event in the trace.
 */
#include "game/ParticleGenerator.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "game/GameTrace.h"

void ParticleGenerator::Describe(Engine::FieldTable& fields) {
    fields.Add("_particlePrefabs", &ParticleGenerator::_particlePrefabs);
}

void ParticleGenerator::SpawnParticle(std::string_view particleName, Engine::Vector3 position, float deathDuration) {
    const Engine::GameObject* effect = GetParticleByName(particleName);
    if (effect == nullptr) {
        return;
    }
    Engine::GameObject& clone = Instantiate(*effect, position, effect->Transform().Rotation());
    // A template kept inactive in the scene still makes a visible effect.
    clone.SetActive(true);
    // Scheduled at spawn, so callers need not keep the clone; deathDuration has to cover the time
    // the effect should be visible.
    Destroy(clone, deathDuration);
    TraceGameEvent("particle_spawned", [&] {
        return nlohmann::json{{"name", particleName}, {"position", {position.x, position.y, position.z}}};
    });
}

Engine::GameObject* ParticleGenerator::GetParticleByName(std::string_view particleName) const {
    for (const Engine::Ref<Engine::GameObject>& effect : _particlePrefabs) {
        // Emptied array slots are skipped before the name is read.
        if (effect && effect->Name() == particleName) {
            return effect.Get();
        }
    }
    return nullptr;
}
