#pragma once
// Resolves the references of one file's field values: {"ref": id} to the object made for that
// entry, {"template": path} to the template's root, and "component" to a component on it.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/FieldReadContext.h"
#include "engine/scene/SceneFile.h"

namespace Engine {

class FileReferenceResolver final : public FieldReadContext {
public:
    // objects[i] is the object made for file.Objects()[i].
    FileReferenceResolver(const SceneFile& file, const std::vector<GameObject*>& objects);

    GameObject* ReadObject(const nlohmann::json& value) override;
    Component* ReadComponent(const nlohmann::json& value, ComponentFilter accepts,
                             std::string_view typeName) override;

private:
    // The object a reference names (null for null); componentAllowed when the field holds a component.
    GameObject* Target(const nlohmann::json& reference, bool componentAllowed);
    GameObject& ObjectWithId(const nlohmann::json& id);

    const std::vector<GameObject*>& objects_;
    std::map<std::string, std::size_t, std::less<>> indexById_;
};

}  // namespace Engine
