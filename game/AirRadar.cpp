/*
 * Keeps the list of radar blips in step with the objects they track. AddIndicator clones a
 * template through SpawnEnemy or SpawnAlly, wires the clone and lists it; RemoveIndicator finds it
 * again by its target and destroys it. The combat manager's radar phase waits on IsThereEnemy, so
 * the list also decides when that phase ends.
 */
#include "game/AirRadar.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/AirRadarIndicator.h"
#include "game/GameTrace.h"

namespace {

// Enemy blips are told apart by their object's name, as clones keep their template's name.
constexpr std::string_view kEnemyMark = "Enemy";

}  // namespace

void AirRadar::Describe(Engine::FieldTable& fields) {
    fields.Add("_mainTarget", &AirRadar::_mainTarget)
        .Add("_airRadarEnemyPrefab", &AirRadar::_airRadarEnemyPrefab)
        .Add("_airRadarAllyPrefab", &AirRadar::_airRadarAllyPrefab);
}

AirRadarIndicator* AirRadar::SpawnEnemy() {
    if (!_airRadarEnemyPrefab) {
        Engine::Debug::LogError("AirRadar: no enemy blip template is set.");
        return nullptr;
    }
    return SpawnFrom(*_airRadarEnemyPrefab);
}

AirRadarIndicator* AirRadar::SpawnAlly() {
    // The enemy template is needed even for an ally blip, because SpawnFrom takes the map
    // container from it.
    if (!_airRadarAllyPrefab || !_airRadarEnemyPrefab) {
        Engine::Debug::LogError(
            "AirRadar: the ally blip template and the enemy blip template's map container are "
            "both needed.");
        return nullptr;
    }
    return SpawnFrom(*_airRadarAllyPrefab);
}

AirRadarIndicator* AirRadar::SpawnFrom(const Engine::GameObject& blipTemplate) {
    // Every blip goes into the enemy template's parent, the map container.
    Engine::Transform* container = _airRadarEnemyPrefab->Transform().Parent();
    // An enemy template without a parent is accepted; the clone is then made without one as well.
    Engine::GameObject& blip = container != nullptr ? Instantiate(blipTemplate, *container) : Instantiate(blipTemplate);
    auto* indicator = blip.GetComponent<AirRadarIndicator>();
    if (indicator == nullptr) {
        Engine::Debug::LogError("AirRadar: the blip template \"" + blipTemplate.Name() +
                                "\" has no AirRadarIndicator.");
        // The unusable clone is destroyed at once, and the null indicator returned below tells
        // AddIndicator to list nothing.
        Destroy(blip);
    }
    return indicator;
}

void AirRadar::AddIndicator(Engine::Ref<Engine::Transform> enemyTarget, bool ally) {
    AirRadarIndicator* blip = ally ? SpawnAlly() : SpawnEnemy();
    if (blip == nullptr) {
        return;
    }
    blip->Target = enemyTarget;
    blip->Main = _mainTarget;
    // Activated after both references are set, so a clone of an inactive template does not start
    // or update without them.
    blip->GameObject().SetActive(true);
    _indicators.emplace_back(blip);
    TraceGameEvent("blip_added", [&] {
        return nlohmann::json{
            {"blip", blip->Name()}, {"target", enemyTarget ? enemyTarget->Name() : std::string()}, {"ally", ally}};
    });
}

// Blips already destroyed are passed over. A target added twice has two blips and needs two calls.
void AirRadar::RemoveIndicator(Engine::Ref<Engine::Transform> enemy) {
    const auto found = std::find_if(_indicators.begin(), _indicators.end(),
                                    [&enemy](const auto& blip) { return blip && blip->Target == enemy; });
    if (found == _indicators.end()) {
        return;
    }
    AirRadarIndicator& blip = **found;
    TraceGameEvent("blip_removed", [&] {
        return nlohmann::json{{"blip", blip.Name()}, {"target", enemy ? enemy->Name() : std::string()}};
    });
    Destroy(blip.GameObject());
    _indicators.erase(found);
}

// Matches the name with regard to case: a blip named "RadarEnemy" counts, one named "RadarAlly"
// does not. Empty entries are skipped, so a blip destroyed elsewhere does not hold up the radar
// phase.
bool AirRadar::IsThereEnemy() const {
    return std::any_of(_indicators.begin(), _indicators.end(),
                       [](const auto& blip) { return blip && blip->Name().find(kEnemyMark) != std::string::npos; });
}
