#include "engine/core/HierarchyCloner.h"

#include "engine/core/CreationBatch.h"
#include "engine/core/World.h"

namespace Engine {

GameObject& HierarchyCloner::Clone(const GameObject& original, Transform* parent, const Placement* placement) {
    CreationBatch batch;
    ReferenceRemap remap;
    CopiedComponents copied;
    GameObject& root = CopyObject(original, original.Name() + "(Clone)", remap, copied);
    for (const auto& [from, to] : copied) {
        from->Type().Fields().RemapAll(*to, remap);
    }
    Transform& transform = root.Transform();
    if (parent != nullptr) {
        transform.SetParent(parent, false);
    } else if (placement == nullptr) {
        transform.SetPositionAndRotation(original.Transform().Position(), original.Transform().Rotation());
    }
    if (placement != nullptr) {
        transform.SetPositionAndRotation(placement->position, placement->rotation);
    }
    return root;
}

GameObject& HierarchyCloner::CopyObject(const GameObject& original, std::string name, ReferenceRemap& remap,
                                        CopiedComponents& copied) {
    GameObject& copy = World::Instance().CreateObject(std::move(name));
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    World::Instance().RefreshActivity(copy);
    const Transform& from = original.Transform();
    Transform& to = copy.Transform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    remap.Add(original, copy);
    remap.Add(from, to);

    for (const Component* component : original.Components()) {
        if (component == original.transform_) {
            continue;
        }
        Component& made = copy.AddComponent(component->Type());
        component->Type().Fields().CopyAll(*component, made);
        made.SetEnabled(component->Enabled());
        remap.Add(*component, made);
        copied.emplace_back(component, &made);
    }
    for (const Transform* child : from.Children()) {
        const GameObject& childOriginal = child->GameObject();
        GameObject& childCopy = CopyObject(childOriginal, childOriginal.Name(), remap, copied);
        childCopy.Transform().SetParent(&to, false);
    }
    return copy;
}

}  // namespace Engine
