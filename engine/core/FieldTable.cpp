#include "engine/core/FieldTable.h"

#include <algorithm>

#include "base/Exceptions.h"

namespace Engine {

const FieldAccessor* FieldTable::Find(std::string_view name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const auto& field) { return field->Name() == name; });
    return found == fields_.end() ? nullptr : found->get();
}

void FieldTable::CopyAll(const Component& from, Component& to) const {
    for (const auto& field : fields_) {
        field->Copy(from, to);
    }
}

void FieldTable::RemapAll(Component& component, const ReferenceRemap& remap) const {
    for (const auto& field : fields_) {
        field->Remap(component, remap);
    }
}

void FieldTable::CheckUnique(std::string_view name) const {
    if (Find(name) != nullptr) {
        throw Base::ArgumentException("The field \"" + std::string(name) + "\" is registered twice.", "name");
    }
}

}  // namespace Engine
