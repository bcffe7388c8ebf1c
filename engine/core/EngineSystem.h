#pragma once
// A service that plugs into the frame loop (input, physics, tweens, rendering, audio). Each
// method runs at its point of the frame; see Runtime for the whole order.
namespace Engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // First in the frame.
    virtual void ReadInput() {}
    // Once per physics step, after FixedUpdate; Time::DeltaTime() is the step length.
    virtual void SimulatePhysics() {}
    // After the simulation of each step: trigger and collision callbacks.
    virtual void ReportContacts() {}
    // After Update and the routines that resume after it.
    virtual void AdvanceTweens() {}
    // After LateUpdate.
    virtual void Render() {}
    // After the end-of-frame routines, before deferred destroys.
    virtual void EndFrame() {}
    // The world has been torn down (Runtime::Reset): drop every per-world state.
    virtual void WorldReset() {}
};

}  // namespace Engine
