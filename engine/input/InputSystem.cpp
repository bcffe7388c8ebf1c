/*
 * Runs the input phase: gathers the events, applies them to the state, then lets the gesture and
 * collider services react to the finished result. Both therefore see the whole frame, not a state
 * halfway through its events.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/GestureService.h"
#include "engine/input/InputSource.h"

namespace Engine {

void InputSystem::ReadInput() {
    state_.BeginFrame();
    // Events queued from here on land in the emptied other buffer and wait for the next phase.
    frameEvents_.swap(queued_);
    if (queueObserver_) queueObserver_(frameEvents_);
    for (InputSource* source : sources_) {
        source->Poll(frameEvents_);
    }
    for (const PlatformEvent& event : frameEvents_) {
        state_.Apply(event);
    }
    frameEvents_.clear();
    GestureService::Dispatch(state_);
    pointerEvents_.Process(state_);
}

// Sources and the queue observer stay in place across a reset.
void InputSystem::WorldReset() {
    state_.Clear();
    pointerEvents_.Clear();
    queued_.clear();
    GestureService::Clear();
}

void InputSystem::AddSource(InputSource& source) {
    // A source added twice would be polled twice per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void InputSystem::RemoveSource(InputSource& source) { std::erase(sources_, &source); }

void InputSystem::QueueEvent(const PlatformEvent& event) { queued_.push_back(event); }

void InputSystem::SetQueueObserver(std::function<void(std::vector<PlatformEvent>&)> observer) {
    queueObserver_ = std::move(observer);
}

}  // namespace Engine
