/*
 * Copies an object tree in two passes. CopyOnto walks the original depth-first, makes children
 * through makeChild_, copies state and fields, and records each original with its copy;
 * RemapCopies then redirects references using those records. Clone makes scene objects this way,
 * and CopyInto makes objects of a prefab.
 */
#include "engine/core/HierarchyCloner.h"

#include "engine/core/CreationBatch.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

namespace Engine {

GameObject& HierarchyCloner::Clone(const GameObject& original, Transform* parent, const Placement* placement) {
    ReferenceRemap remap;
    return Clone(original, parent, placement, remap);
}

GameObject& HierarchyCloner::Clone(const GameObject& original, Transform* parent, const Placement* placement,
                                   ReferenceRemap& remap) {
    // The batch stays open until this function returns, so no copy wakes before its fields,
    // references and placement are set.
    CreationBatch batch;
    HierarchyCloner cloner(
        [](GameObject& childParent, std::string name) -> GameObject& {
            GameObject& child = World::Instance().CreateObject(std::move(name));
            child.Transform().SetParent(&childParent.Transform(), false);
            return child;
        },
        remap);
    GameObject& root = World::Instance().CreateObject(original.Name() + "(Clone)");
    cloner.CopyOnto(original, root);
    cloner.RemapCopies();
    Transform& transform = root.Transform();
    if (parent != nullptr) {
        transform.SetParent(parent, false);
    } else if (placement == nullptr) {
        // CopyOnto copied local values only. An original at local x 2 under an unrotated, unscaled
        // parent at x 10 would land at 2 instead of 12 without this step.
        transform.SetPositionAndRotation(original.Transform().Position(), original.Transform().Rotation());
    }
    // Applied last, so an explicit placement overrides the copied one, with or without a parent.
    if (placement != nullptr) {
        transform.SetPositionAndRotation(placement->position, placement->rotation);
    }
    return root;
}

void HierarchyCloner::CopyInto(const GameObject& original, GameObject& target, Prefab& prefab, ReferenceRemap& remap) {
    HierarchyCloner cloner(
        [&prefab](GameObject& parent, std::string name) -> GameObject& {
            return prefab.CreateChild(parent, std::move(name));
        },
        remap);
    cloner.CopyOnto(original, target);
    cloner.RemapCopies();
}

void HierarchyCloner::CopyOnto(const GameObject& original, GameObject& copy) {
    // The name is left alone, so a cloned root keeps its "(Clone)" suffix; children get theirs
    // through makeChild_.
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    // activeSelf_ was written directly, not through SetActive, so World has to refresh the
    // object's activity before components are added.
    World::Instance().RefreshActivity(copy);
    const Transform& from = original.Transform();
    Transform& to = copy.Transform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    remap_.Add(original, copy);
    remap_.Add(from, to);

    for (const Component* component : original.Components()) {
        // The copy has its own Transform already, and AddComponent throws when asked for another.
        if (component == original.transform_) {
            continue;
        }
        Component& made = copy.AddComponent(component->Type());
        component->Type().Fields().CopyAll(*component, made);
        made.SetEnabled(component->Enabled());
        remap_.Add(*component, made);
        copied_.emplace_back(component, &made);
    }
    for (const Transform* child : from.Children()) {
        const GameObject& childOriginal = child->GameObject();
        CopyOnto(childOriginal, makeChild_(copy, childOriginal.Name()));
    }
}

// Runs once the whole tree is copied, because a field may refer to an object visited later, such
// as a parent's component pointing at a child.
void HierarchyCloner::RemapCopies() const {
    for (const auto& [from, to] : copied_) {
        from->Type().Fields().RemapAll(*to, remap_);
    }
}

}  // namespace Engine
