#include "engine/app/EngineContext.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ContextSlot.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

template <class System>
std::unique_ptr<System> MakeBound() {
    auto system = std::make_unique<System>();
    ContextSlot<System>::Bind(*system);
    return system;
}

template <class System>
void DestroyBound(std::unique_ptr<System>& system) {
    ContextSlot<System>::Unbind();
    system.reset();
}

}  // namespace

EngineContext::EngineContext()
    : world_(MakeBound<World>()),
      routines_(MakeBound<RoutineScheduler>()),
      audio_(MakeBound<AudioSystem>()),
      input_(MakeBound<InputSystem>()),
      ui_(MakeBound<UiSystem>()),
      physics_(MakeBound<PhysicsWorld>()),
      tweens_(std::make_unique<TweenSystem>()) {
    ContextSlot<TweenRunner>::Bind(tweens_->Runner());
    for (EngineSystem* system : FrameOrder()) {
        Runtime::AddSystem(*system);
    }
    // A press on a UI pointer target does not reach the colliders behind it.
    input_->PointerEvents().SetBlocker(
        [ui = ui_.get()](Vector2 screenPoint) { return ui->Raycast(screenPoint) != nullptr; });
}

EngineContext::~EngineContext() {
    Runtime::Reset();
    for (EngineSystem* system : FrameOrder()) {
        Runtime::RemoveSystem(*system);
    }
    ContextSlot<TweenRunner>::Unbind();
    tweens_.reset();
    DestroyBound(physics_);
    DestroyBound(ui_);
    DestroyBound(input_);
    DestroyBound(audio_);
    DestroyBound(routines_);
    DestroyBound(world_);
}

bool EngineContext::Exists() { return ContextSlot<World>::IsBound(); }

std::array<EngineSystem*, 4> EngineContext::FrameOrder() const {
    return {
        input_.get(),    // reads the frame's pointer, fingers and keys first
        ui_.get(),       // then routes the pointer it read to the UI (and builds the UI's draw lists)
        physics_.get(),  // simulates each physics step and reports its contacts
        tweens_.get(),   // advances the tweens after Update
    };
}

}  // namespace Engine
