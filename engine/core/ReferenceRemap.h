#pragma once
// While cloning a hierarchy: which clone each original object (scene object or component)
// became, so that references into the copied hierarchy can be pointed at the copies.
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/ObjectLife.h"

namespace Engine {

class ReferenceRemap {
public:
    void Add(const Object& original, Object& copy) { copies_[original.Life().get()] = &copy; }
    // The copy of original, or null when original lies outside the copied hierarchy.
    Object* Find(const Object& original) const {
        const auto found = copies_.find(original.Life().get());
        return found == copies_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<const ObjectLife*, Object*> copies_;
};

}  // namespace Engine
