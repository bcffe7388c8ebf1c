#pragma once
// While alive, objects created (and components added to them) wait to wake: Awake and OnEnable
// run for all of them, in creation order, when the outermost batch ends.
#include "engine/core/World.h"

namespace Engine {

class CreationBatch {
public:
    CreationBatch() { World::Instance().BeginCreation(); }
    ~CreationBatch() { World::Instance().EndCreation(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

}  // namespace Engine
