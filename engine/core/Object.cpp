/*
 * Gives engine objects their identity and life flag, and passes requests to destroy, clone or keep
 * them on to World and HierarchyCloner. The Instantiate overloads differ only in the parent and
 * placement they hand over, null meaning none was given. The component overloads reduce to the
 * object ones through the owning GameObject or through MatchingComponent.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyCloner.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// Increments before returning, so the first id is 1.
std::uint64_t NextInstanceId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(NextInstanceId()) {}

// Handles share ownership of the flag, so they can still read it, now false, after the object's
// memory is gone.
Object::~Object() { life_->alive = false; }

void Object::Destroy(GameObject& object, float delaySeconds) { World::Instance().DestroyLater(object, delaySeconds); }

void Object::Destroy(Component& component, float delaySeconds) {
    World::Instance().DestroyLater(component, delaySeconds);
}

void Object::DestroyImmediate(GameObject& object) { World::Instance().DestroyNow(object); }

void Object::DestroyImmediate(Component& component) { World::Instance().DestroyNow(component); }

GameObject& Object::Instantiate(const GameObject& original) {
    return HierarchyCloner::Clone(original, nullptr, nullptr);
}

GameObject& Object::Instantiate(const GameObject& original, Transform& parent) {
    return HierarchyCloner::Clone(original, &parent, nullptr);
}

GameObject& Object::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation) {
    // Clone receives a pointer to this local, which is valid only during the call.
    const HierarchyCloner::Placement placement{position, rotation};
    return HierarchyCloner::Clone(original, nullptr, &placement);
}

GameObject& Object::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform& parent) {
    const HierarchyCloner::Placement placement{position, rotation};
    return HierarchyCloner::Clone(original, &parent, &placement);
}

void Object::DontDestroyOnLoad(GameObject& object) {
    // The root is marked whichever descendant was passed, so the asset check looks at the root as
    // well.
    GameObject& root = object.Transform().Root().GameObject();
    if (root.IsAsset()) {
        throw Base::ArgumentException("A template object is not in any scene: \"" + root.Name() + "\"", "object");
    }
    World::Instance().MarkSurvivor(root);
}

void Object::DontDestroyOnLoad(Component& component) { DontDestroyOnLoad(component.GameObject()); }

namespace Detail {

const std::vector<std::unique_ptr<GameObject>>& SceneObjects() { return World::Instance().Objects(); }

Component& MatchingComponent(const Component& component, const GameObject& clone) {
    // Pairs components by position: the one at index 2 on the original yields index 2 on the
    // clone, which relies on both lists having the same order. A component not in the list gives
    // an index equal to its size.
    const std::vector<Component*> originals = component.GameObject().Components();
    const auto at = std::find(originals.begin(), originals.end(), &component) - originals.begin();
    return *clone.Components().at(static_cast<std::size_t>(at));
}

}  // namespace Detail

}  // namespace Engine
