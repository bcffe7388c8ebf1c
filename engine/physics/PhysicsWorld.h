#pragma once
// The physics service in the frame loop: each physics step simulates the scene and then
// reports the contacts that began or ended. The engine context owns it and adds it to the frame
// loop.
#include <memory>

#include "engine/core/ContextSlot.h"
#include "engine/core/EngineSystem.h"

namespace Engine {

namespace PhysicsDetail {
class PhysicsScene;
}

class PhysicsWorld final : public EngineSystem {
public:
    // The context's physics.
    static PhysicsWorld& Instance() { return ContextSlot<PhysicsWorld>::Get(); }

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SimulatePhysics() override;
    void ReportContacts() override;
    void WorldReset() override;

    PhysicsDetail::PhysicsScene& Scene() { return *scene_; }

private:
    std::unique_ptr<PhysicsDetail::PhysicsScene> scene_;
};

}  // namespace Engine
