#pragma once
// The scene's registry of object templates in named groups: code asks for a random template of
// a group, or for the one at an index, by the group's name. Names match exactly; the first group
// of a name answers.
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "helper/LocalSingleton.h"
#include "helper/PrefabGroup.h"

namespace Vesk::Helper {

class PrefabReferencer : public LocalSingleton<PrefabReferencer> {
public:
    static void Describe(Engine::FieldTable& fields);

    // None, silently, when no group has that name.
    Engine::Ref<Engine::GameObject> GetRandomPrefab(std::string_view groupName) const;
    // None when no group has that name (with the warning "no group found") or the index lies
    // outside the group.
    Engine::Ref<Engine::GameObject> GetPrefabByIndex(std::string_view groupName, int index) const;

private:
    const PrefabGroup* FindGroup(std::string_view groupName) const;

    std::vector<PrefabGroup> prefabGroups_;
};

}  // namespace Vesk::Helper
