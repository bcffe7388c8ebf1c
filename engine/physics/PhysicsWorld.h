#pragma once
// The physics service in the frame loop: each physics step simulates the scene and then
// reports the contacts that began or ended. Made, and added to the frame loop, on first use.
#include <memory>

#include "engine/core/EngineSystem.h"

namespace Engine {

namespace PhysicsDetail {
class PhysicsScene;
}

class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Instance();

    void SimulatePhysics() override;
    void ReportContacts() override;
    void WorldReset() override;

    PhysicsDetail::PhysicsScene& Scene() { return *scene_; }

private:
    PhysicsWorld();
    ~PhysicsWorld() override;

    std::unique_ptr<PhysicsDetail::PhysicsScene> scene_;
};

}  // namespace Engine
