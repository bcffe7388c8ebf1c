#include "engine/core/Prefab.h"

#include "base/Exceptions.h"
#include "engine/core/World.h"

namespace Engine {

Prefab::Prefab(std::string rootName) { objects_.push_back(World::Instance().CreateAssetObject(std::move(rootName))); }

Prefab::Prefab(Prefab&&) noexcept = default;
Prefab& Prefab::operator=(Prefab&&) noexcept = default;
Prefab::~Prefab() = default;

GameObject& Prefab::CreateChild(GameObject& parent, std::string name) {
    // The objects of this Prefab hang below its root (scene objects cannot be parented to them).
    if (&parent.Transform().Root() != &Root().Transform()) {
        throw Base::ArgumentException("The parent is not part of this template: \"" + parent.Name() + "\"", "parent");
    }
    objects_.push_back(World::Instance().CreateAssetObject(std::move(name)));
    GameObject& child = *objects_.back();
    child.Transform().SetParent(&parent.Transform(), false);
    return child;
}

}  // namespace Engine
