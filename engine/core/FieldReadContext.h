#pragma once
// What a field value that refers to something needs from the file being loaded: objects and
// components by id, and templates by path. Both throw FieldValueError for what is not there.
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Component;
class GameObject;

class FieldReadContext {
public:
    // Whether a component fits the field (is of the field's component type).
    using ComponentFilter = bool (*)(const Component&);

    virtual ~FieldReadContext() = default;

    // {"ref": id} or {"template": path}; null for a JSON null.
    virtual GameObject* ReadObject(const nlohmann::json& value) = 0;
    // The same with an optional "component": type name; without it the first component that
    // accepts takes. typeName names the field's type in messages.
    virtual Component* ReadComponent(const nlohmann::json& value, ComponentFilter accepts,
                                     std::string_view typeName) = 0;
};

}  // namespace Engine
