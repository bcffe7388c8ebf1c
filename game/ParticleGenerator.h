#pragma once
// Spawns a named particle effect at a point and removes it after a given time. The effects are
// templates identified by their object names; the root of each carries the particle system.
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "helper/LocalSingleton.h"

class ParticleGenerator : public Vesk::Helper::LocalSingleton<ParticleGenerator> {
public:
    static void Describe(Engine::FieldTable& fields);

    // A clone of the effect at `position`, destroyed deathDuration seconds later; nothing when no
    // template bears the name.
    void SpawnParticle(std::string_view particleName, Engine::Vector3 position, float deathDuration);
    // The first template, in array order, whose name is exactly particleName; null for none.
    Engine::GameObject* GetParticleByName(std::string_view particleName) const;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _particlePrefabs;
};
