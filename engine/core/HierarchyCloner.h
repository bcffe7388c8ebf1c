#pragma once
// Instantiate's deep copy: objects (name, tag, layer, active flag, local placement), components
// with their registered fields, children in order; then references into the copied hierarchy
// are pointed at the copies. The copy wakes as one creation batch.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceRemap.h"

namespace Engine {

class HierarchyCloner {
public:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };

    // parent may be null (scene root); placement null keeps the original's placement (world
    // placement at the root, local placement under a parent).
    static GameObject& Clone(const GameObject& original, Transform* parent, const Placement* placement);

private:
    using CopiedComponents = std::vector<std::pair<const Component*, Component*>>;
    static GameObject& CopyObject(const GameObject& original, std::string name, ReferenceRemap& remap,
                                  CopiedComponents& copied);
};

}  // namespace Engine
