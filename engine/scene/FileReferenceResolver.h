#pragma once
// Resolves the references of one file's field values: {"ref": id} to the object made for that
// entry, {"ref": "id/inner/..."} to an object inside the template that entry places (ids of the
// template's file, down nested templates), {"template": path} to the template's root, and
// "component" to a component on the object.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldReadContext.h"
#include "engine/core/ReferenceRemap.h"
#include "engine/scene/LoadedTemplate.h"
#include "engine/scene/SceneFile.h"

namespace Engine {

// The copy of a template that a file's entry places: the template, and which copy each of its
// objects became. Empty for an entry that places none.
struct PlacedTemplateCopy {
    const LoadedTemplate* source = nullptr;
    ReferenceRemap remap;
};

class FileReferenceResolver final : public FieldReadContext {
public:
    // objects[i] is the object made for file.Objects()[i], placed[i] its template copy.
    FileReferenceResolver(const SceneFile& file, const std::vector<GameObject*>& objects,
                          const std::vector<PlacedTemplateCopy>& placed);

    GameObject* ReadObject(const nlohmann::json& value) override;
    Component* ReadComponent(const nlohmann::json& value, ComponentFilter accepts, std::string_view typeName) override;
    // The object at an id path of the file; throws FieldValueError.
    GameObject& ObjectAt(std::string_view path) const;

private:
    // The object a reference names (null for null); componentAllowed when the field holds a component.
    GameObject* Target(const nlohmann::json& reference, bool componentAllowed);

    const SceneFile& file_;
    const std::vector<GameObject*>& objects_;
    const std::vector<PlacedTemplateCopy>& placed_;
};

}  // namespace Engine
