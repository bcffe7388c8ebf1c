#pragma once
// A named group of object templates that a designer fills in (a data object of PrefabReferencer):
// a random member, or the member at an index.
#include <string>
#include <vector>

#include "engine/core/FieldDataObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vesk::Helper {

struct PrefabGroup {
    std::string prefabGroupName;
    std::vector<Engine::Ref<Engine::GameObject>> prefabs;

    static void Describe(Engine::DataTable<PrefabGroup>& table);

    // A member drawn uniformly; none for an empty group.
    Engine::Ref<Engine::GameObject> GetRandomPrefab() const;
    // None when the index lies outside the members.
    Engine::Ref<Engine::GameObject> GetPrefabByIndex(int index) const;
};

}  // namespace Vesk::Helper
