#pragma once
// A template file once loaded: its hierarchy of asset objects (a Prefab) and those objects by id
// path: "Body" is the object with the id "Body" in the file, "enemy1/Body" the object with the id
// "Body" inside the template that the file places as "enemy1", and so on down nested templates.
#include <cstddef>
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

    // height: levels of objects below the root; objectCount: objects in the hierarchy.
    LoadedTemplate(Prefab prefab, ObjectsByPath objects, std::size_t height, std::size_t objectCount)
        : prefab_(std::move(prefab)), objects_(std::move(objects)), height_(height), objectCount_(objectCount) {}

    GameObject& Root() const { return prefab_.Root(); }
    // Null when no object has that id path.
    GameObject* Find(std::string_view idPath) const {
        const auto found = objects_.find(idPath);
        return found == objects_.end() ? nullptr : found->second;
    }
    const ObjectsByPath& Objects() const { return objects_; }
    std::size_t Height() const { return height_; }
    std::size_t ObjectCount() const { return objectCount_; }

private:
    Prefab prefab_;
    ObjectsByPath objects_;
    std::size_t height_ = 0;
    std::size_t objectCount_ = 0;
};

}  // namespace Engine
