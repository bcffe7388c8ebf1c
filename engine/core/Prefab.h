#pragma once
// Holds a template: a hierarchy of asset objects outside every scene. Asset objects get no
// lifecycle calls and are never found; Instantiate copies them into the scene. Handles to them
// test false once the Prefab is gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

class Prefab {
public:
    explicit Prefab(std::string rootName);
    Prefab(Prefab&&) noexcept;
    Prefab& operator=(Prefab&&) noexcept;
    ~Prefab();

    GameObject& Root() const { return *objects_.front(); }
    // A new asset object under parent (which must belong to this Prefab).
    GameObject& CreateChild(GameObject& parent, std::string name);

private:
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace Engine
