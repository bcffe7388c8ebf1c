/*
 * Names the level's three lists for the field table and limits the missile delays to 0 to 3600
 * seconds.
 */
#include "game/AirCombatLevel.h"

#include "game/F16Enemy.h"
#include "game/HomingMissile.h"

void AirCombatLevel::Describe(Engine::FieldTable& fields) {
    fields.Add("FirstEnemies", &AirCombatLevel::FirstEnemies)
        .Add("SecondMissiles", &AirCombatLevel::SecondMissiles)
        .Add("MissileDelays", &AirCombatLevel::MissileDelays, Engine::FieldLimit::Between(0, 3600));
}
