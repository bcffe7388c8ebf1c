/*
 * Collects events in queued_ as the calls come in and hands the whole batch over at the next Poll.
 * The constructor and destructor pair AddSource with RemoveSource, so the object is registered
 * under its own address for exactly its lifetime.
 */
#include "engine/input/ProgrammaticInput.h"

#include "engine/input/Input.h"

namespace Engine {

using Kind = PlatformEvent::Kind;

ProgrammaticInput::ProgrammaticInput() { Input::AddSource(*this); }

ProgrammaticInput::~ProgrammaticInput() { Input::RemoveSource(*this); }

void ProgrammaticInput::PointerDown(Vector2 position, int button) { Queue(Kind::MouseDown, position, button); }

void ProgrammaticInput::PointerMove(Vector2 position) { Queue(Kind::MouseMove, position); }

void ProgrammaticInput::PointerUp(Vector2 position, int button) { Queue(Kind::MouseUp, position, button); }

void ProgrammaticInput::Tap(Vector2 position) {
    // With no Poll in between, both events join the same batch, press first, and both use the
    // default button 0.
    PointerDown(position);
    PointerUp(position);
}

void ProgrammaticInput::FingerDown(std::int64_t finger, Vector2 position) {
    Queue(Kind::FingerDown, position, 0, finger);
}

void ProgrammaticInput::FingerMove(std::int64_t finger, Vector2 position) {
    Queue(Kind::FingerMove, position, 0, finger);
}

void ProgrammaticInput::FingerUp(std::int64_t finger, Vector2 position) { Queue(Kind::FingerUp, position, 0, finger); }

// Key events bypass Queue because they carry no position, button or finger; those fields keep
// PlatformEvent's defaults.
void ProgrammaticInput::KeyDown(KeyCode key) {
    PlatformEvent event;
    event.kind = Kind::KeyDown;
    event.key = key;
    queued_.push_back(event);
}

void ProgrammaticInput::KeyUp(KeyCode key) {
    PlatformEvent event;
    event.kind = Kind::KeyUp;
    event.key = key;
    queued_.push_back(event);
}

void ProgrammaticInput::Poll(std::vector<PlatformEvent>& events) {
    // Appending keeps whatever the vector already holds in front; clearing afterwards makes each
    // event go out once.
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void ProgrammaticInput::Queue(Kind kind, Vector2 position, int button, std::int64_t finger) {
    PlatformEvent event;
    event.kind = kind;
    event.position = position;
    event.button = button;
    event.finger = finger;
    queued_.push_back(event);
}

}  // namespace Engine
