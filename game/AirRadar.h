#pragma once
// The radar's director: makes a blip for every enemy jet and missile in flight (enemy blips for
// enemies and incoming missiles, ally blips for the player's missiles), lists them in creation
// order and removes them. Blips are clones of two templates that share one map container.
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "helper/LocalSingleton.h"

class AirRadarIndicator;

class AirRadar : public Vesk::Helper::LocalSingleton<AirRadar> {
public:
    static void Describe(Engine::FieldTable& fields);

    // A new blip tracking enemyTarget, an ally blip when `ally`.
    void AddIndicator(Engine::Ref<Engine::Transform> enemyTarget, bool ally);
    // Removes the first listed blip that tracks `enemy`; nothing when none does.
    void RemoveIndicator(Engine::Ref<Engine::Transform> enemy);
    // An enemy blip is listed.
    bool IsThereEnemy() const;
    // A clone of the enemy / ally blip template in the map container (null for a template
    // without an AirRadarIndicator, with an error in the log).
    AirRadarIndicator* SpawnEnemy();
    AirRadarIndicator* SpawnAlly();

    // The live blips in creation order.
    const std::vector<Engine::Ref<AirRadarIndicator>>& Indicators() const { return _indicators; }

private:
    AirRadarIndicator* SpawnFrom(const Engine::GameObject& blipTemplate);

    // The map's centre (the player jet).
    Engine::Ref<Engine::Transform> _mainTarget;
    // Its parent is the map container; its name contains "Enemy".
    Engine::Ref<Engine::GameObject> _airRadarEnemyPrefab;
    // Its name does not contain "Enemy".
    Engine::Ref<Engine::GameObject> _airRadarAllyPrefab;
    std::vector<Engine::Ref<AirRadarIndicator>> _indicators;
};
