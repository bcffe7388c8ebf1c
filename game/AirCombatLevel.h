#pragma once
// The data of one level template: the enemy jets of the dogfight phase in spawn order, and the
// incoming missiles of the radar phase with the wait before each launch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

class F16Enemy;
class HomingMissile;

class AirCombatLevel : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Their number is the kill count that ends the dogfight phase.
    std::vector<Engine::Ref<F16Enemy>> FirstEnemies;
    // Inactive in the template, each with its target set; launched in order.
    std::vector<Engine::Ref<HomingMissile>> SecondMissiles;
    // Seconds to wait before launching the missile of the same index.
    std::vector<float> MissileDelays;
};
