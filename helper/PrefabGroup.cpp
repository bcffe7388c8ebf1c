/*
 * Looks up object templates in a list, answering with an empty reference where no member can be
 * given.
 */
#include "helper/PrefabGroup.h"

#include "engine/core/Random.h"

namespace Vesk::Helper {

void PrefabGroup::Describe(Engine::DataTable<PrefabGroup>& table) {
    table.Add("prefabGroupName", &PrefabGroup::prefabGroupName).Add("prefabs", &PrefabGroup::prefabs);
}

Engine::Ref<Engine::GameObject> PrefabGroup::GetRandomPrefab() const {
    if (prefabs.empty()) {
        return {};
    }
    // Relies on Range leaving out its upper end: 3 prefabs give Range(0, 3), so index 0, 1 or 2.
    return prefabs[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(prefabs.size())))];
}

Engine::Ref<Engine::GameObject> PrefabGroup::GetPrefabByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(prefabs.size())) {
        return {};
    }
    return prefabs[static_cast<std::size_t>(index)];
}

}  // namespace Vesk::Helper
