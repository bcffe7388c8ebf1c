#pragma once
// Owns the engine's systems for one run: the world, the routine scheduler and the audio output,
// and the frame loop's input, UI, physics and tween services. Building it binds each system to its
// static Instance() and adds the services to the frame loop in the order written out in
// EngineContext.cpp. Destroying it tears the world down while every system still exists (each
// object gets its OnDisable and OnDestroy, routines stop), takes the services out of the frame loop
// and destroys the systems in reverse order. One context exists at a time: Application builds one
// for a run, and a test gets a fresh engine by destroying the context and building another, so
// nothing carries over. Without a context, a system's Instance() aborts with the system's name.
#include <array>
#include <memory>

namespace Engine {

class AudioSystem;
class EngineSystem;
class InputSystem;
class PhysicsWorld;
class RoutineScheduler;
class TweenSystem;
class UiSystem;
class World;

class EngineContext {
public:
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // Whether a context owns the systems now.
    static bool Exists();

    // The context's frame-loop services in the order each phase runs them.
    std::array<EngineSystem*, 4> FrameOrder() const;

private:
    // In build order; destroyed in reverse.
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenSystem> tweens_;
};

}  // namespace Engine
