#pragma once
// The input service in the frame loop. In the input phase it starts the frame's state, applies
// the queued events and those of every source in order, then reports fingers to the gesture
// service and pointer presses to colliders. The engine context owns it and adds it to the frame
// loop.
#include <functional>
#include <vector>

#include "engine/core/ContextSlot.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/ColliderPointerEvents.h"
#include "engine/input/InputState.h"

namespace Engine {

class InputSource;

class InputSystem final : public EngineSystem {
public:
    // The context's input.
    static InputSystem& Instance() { return ContextSlot<InputSystem>::Get(); }

    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void ReadInput() override;
    void WorldReset() override;

    const InputState& State() const { return state_; }
    ColliderPointerEvents& PointerEvents() { return pointerEvents_; }
    // Sources stay added until removed; the caller keeps them alive meanwhile.
    void AddSource(InputSource& source);
    void RemoveSource(InputSource& source);
    // Applied at the next input phase, before the sources' events.
    void QueueEvent(const PlatformEvent& event);
    // Called in every input phase with the queued events (the window's) before they are applied,
    // which it may change; empty for none. A session recording uses it.
    void SetQueueObserver(std::function<void(std::vector<PlatformEvent>& queued)> observer);

private:
    InputState state_;
    ColliderPointerEvents pointerEvents_;
    std::vector<InputSource*> sources_;
    std::vector<PlatformEvent> queued_;
    std::vector<PlatformEvent> frameEvents_;
    std::function<void(std::vector<PlatformEvent>&)> queueObserver_;
};

}  // namespace Engine
