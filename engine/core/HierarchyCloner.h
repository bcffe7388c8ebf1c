#pragma once
// Instantiate's deep copy: objects (name, tag, layer, active flag, local placement), components
// with their registered fields, children in order; then references into the copied hierarchy
// are pointed at the copies. A copy into the scene wakes as one creation batch; a copy into a
// template (a template file placing another) stays asset objects of that template.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceRemap.h"

namespace Engine {

class Prefab;

class HierarchyCloner {
public:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };

    // parent may be null (scene root); placement null keeps the original's placement (world
    // placement at the root, local placement under a parent).
    static GameObject& Clone(const GameObject& original, Transform* parent, const Placement* placement);
    // The same; remap is left telling which copy each original object and component became.
    static GameObject& Clone(const GameObject& original, Transform* parent, const Placement* placement,
                             ReferenceRemap& remap);
    // Makes target, an object of prefab, a copy of original: its state, components and children
    // (new objects of prefab); remap as above. target keeps its name and parent.
    static void CopyInto(const GameObject& original, GameObject& target, Prefab& prefab, ReferenceRemap& remap);

private:
    using MakeChild = std::function<GameObject&(GameObject& parent, std::string name)>;

    HierarchyCloner(MakeChild makeChild, ReferenceRemap& remap) : makeChild_(std::move(makeChild)), remap_(remap) {}
    void CopyOnto(const GameObject& original, GameObject& copy);
    void RemapCopies() const;

    MakeChild makeChild_;
    ReferenceRemap& remap_;
    std::vector<std::pair<const Component*, Component*>> copied_;
};

}  // namespace Engine
