#pragma once
// A template file once loaded: its hierarchy of asset objects (a Prefab) and those objects by id
// path: "Body" is the object with the id "Body" in the file, "enemy1/Body" the object with the id
// "Body" inside the template that the file places as "enemy1", and so on down nested templates.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Prefab.h"

namespace Engine {

class LoadedTemplate {
public:
    using ObjectsByPath = std::map<std::string, GameObject*, std::less<>>;

    LoadedTemplate(Prefab prefab, ObjectsByPath objects) : prefab_(std::move(prefab)), objects_(std::move(objects)) {}

    GameObject& Root() const { return prefab_.Root(); }
    // Null when no object has that id path.
    GameObject* Find(std::string_view idPath) const {
        const auto found = objects_.find(idPath);
        return found == objects_.end() ? nullptr : found->second;
    }
    const ObjectsByPath& Objects() const { return objects_; }

private:
    Prefab prefab_;
    ObjectsByPath objects_;
};

}  // namespace Engine
