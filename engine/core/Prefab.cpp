#include "engine/core/Prefab.h"

#include "base/Exceptions.h"
#include "engine/core/World.h"

namespace Engine {

Prefab::Prefab(std::string rootName) { objects_.push_back(World::Instance().CreateAssetObject(std::move(rootName))); }

Prefab::Prefab(Prefab&&) noexcept = default;
Prefab& Prefab::operator=(Prefab&&) noexcept = default;
Prefab::~Prefab() = default;

GameObject& Prefab::CreateChild(GameObject& parent, std::string name) {
    // Every object of this Prefab hangs below its root, and no other object does.
    if (&parent.Transform().Root() != &Root().Transform()) {
        throw Base::ArgumentException("The parent is not part of this template: \"" + parent.Name() + "\"",
                                      "parent");
    }
    objects_.push_back(World::Instance().CreateAssetObject(std::move(name)));
    GameObject& child = *objects_.back();
    child.Transform().SetParent(&parent.Transform(), false);
    return child;
}

}  // namespace Engine
