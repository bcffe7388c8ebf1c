/*
 * Resolves a group name to a PrefabGroup and lets that group pick the template, so an empty result
 * can mean an unknown group or a group with nothing to give.
 */
#include "helper/PrefabReferencer.h"

#include "engine/core/Debug.h"

namespace Vesk::Helper {

void PrefabReferencer::Describe(Engine::FieldTable& fields) {
    // Files use the key _prefabGroups, which differs from the member's spelling.
    fields.Add("_prefabGroups", &PrefabReferencer::prefabGroups_);
}

Engine::Ref<Engine::GameObject> PrefabReferencer::GetRandomPrefab(std::string_view groupName) const {
    const PrefabGroup* group = FindGroup(groupName);
    return group != nullptr ? group->GetRandomPrefab() : Engine::Ref<Engine::GameObject>();
}

Engine::Ref<Engine::GameObject> PrefabReferencer::GetPrefabByIndex(std::string_view groupName, int index) const {
    const PrefabGroup* group = FindGroup(groupName);
    if (group == nullptr) {
        Engine::Debug::LogWarning("no group found");
        return {};
    }
    return group->GetPrefabByIndex(index);
}

const PrefabGroup* PrefabReferencer::FindGroup(std::string_view groupName) const {
    for (const PrefabGroup& group : prefabGroups_) {
        if (group.prefabGroupName == groupName) {
            // Points into prefabGroups_, so it holds only until the vector changes; the callers
            // use it at once.
            return &group;
        }
    }
    return nullptr;
}

}  // namespace Vesk::Helper
