/*
 * Folds platform events into the state that the rest of the input code reads. BeginFrame must run
 * once before a frame's events, then Apply takes them in order. Mouse buttons and the primary
 * finger meet in Press and Release, which ignore repeated presses and releases without a press.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace Engine {

namespace {

bool ValidButton(int button) { return button >= 0 && button < InputState::MouseButtons; }

std::size_t ButtonIndex(int button) { return static_cast<std::size_t>(button); }

}  // namespace

void InputState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    keysDown_.reset();
    keysUp_.reset();
    // PointerDelta measures from here, so the movement restarts at zero each frame.
    dragOrigin_ = pointer_;
    // Walks backwards so that erasing doesn't shift entries still to be visited. Both lists lose
    // the same index, which keeps them parallel.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            platformFingers_.erase(platformFingers_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            touches_[i].phase = TouchPhase::Stationary;
            touches_[i].deltaPosition = Vector2::Zero();
        }
    }
}

void InputState::Apply(const PlatformEvent& event) {
    using Kind = PlatformEvent::Kind;
    switch (event.kind) {
        case Kind::MouseDown: Press(event.button, event.position); break;
        case Kind::MouseUp: Release(event.button, event.position); break;
        case Kind::MouseMove: pointer_ = event.position; break;
        case Kind::FingerDown: FingerDown(event.finger, event.position); break;
        case Kind::FingerMove: FingerMove(event.finger, event.position, false); break;
        // A lift goes through FingerMove so that its last bit of movement still counts.
        case Kind::FingerUp: FingerMove(event.finger, event.position, true); break;
        case Kind::KeyDown:
            // Key repeats arrive while the key is held and must not raise the down flag again.
            // Down and up within one frame leave both flags set and the key not held.
            if (!keysHeld_.test(Index(event.key))) {
                keysHeld_.set(Index(event.key));
                keysDown_.set(Index(event.key));
            }
            break;
        case Kind::KeyUp:
            if (keysHeld_.test(Index(event.key))) {
                keysHeld_.reset(Index(event.key));
                keysUp_.set(Index(event.key));
            }
            break;
        case Kind::Quit:
        case Kind::Resized:
        case Kind::FocusLost:
        case Kind::Minimized:
        case Kind::Backgrounded: break;
    }
}

void InputState::Clear() { *this = InputState(); }

bool InputState::Button(int button) const { return ValidButton(button) && held_[ButtonIndex(button)]; }

bool InputState::ButtonDown(int button) const { return ValidButton(button) && down_[ButtonIndex(button)]; }

bool InputState::ButtonUp(int button) const { return ValidButton(button) && up_[ButtonIndex(button)]; }

void InputState::Press(int button, Vector2 position) {
    // The pointer moves even when the button is unknown or already held.
    pointer_ = position;
    if (!ValidButton(button) || held_[ButtonIndex(button)]) {
        return;
    }
    held_[ButtonIndex(button)] = true;
    down_[ButtonIndex(button)] = true;
    // The jump to the press point is not a drag: with the pointer at x = 0, a press at 100 and a
    // move to 110 give a delta of 10.
    if (button == 0) {
        dragOrigin_ = position;
    }
}

void InputState::Release(int button, Vector2 position) {
    pointer_ = position;
    if (!ValidButton(button) || !held_[ButtonIndex(button)]) {
        return;
    }
    held_[ButtonIndex(button)] = false;
    up_[ButtonIndex(button)] = true;
}

void InputState::FingerDown(std::int64_t finger, Vector2 position) {
    // A second down for a finger already touching counts as a move. If its entry has ended, a new
    // one is added beside it.
    if (const auto index = FindFinger(finger); index && touches_[*index].phase != TouchPhase::Ended) {
        FingerMove(finger, position, false);
        return;
    }
    touches_.push_back({FreeFingerId(), position, Vector2::Zero(), TouchPhase::Began});
    platformFingers_.push_back(finger);
    // Lifting the primary finger doesn't promote another that is already down; the next one to
    // touch down takes the role, if button 0 is free.
    if (!primaryFinger_ && !held_[0]) {
        primaryFinger_ = finger;
        Press(0, position);
    }
}

void InputState::FingerMove(std::int64_t finger, Vector2 position, bool lifted) {
    const auto index = FindFinger(finger);
    if (!index || touches_[*index].phase == TouchPhase::Ended) {
        return;
    }
    Touch& touch = touches_[*index];
    // Moves within a frame add up: from x = 10 to 13 to 18 gives a delta of 8.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (lifted) {
        // A finger that began this frame stays Began when it moves, so readers don't miss its
        // start. A lift overrides even that.
        touch.phase = TouchPhase::Ended;
    } else if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
    }
    if (primaryFinger_ == finger) {
        if (lifted) {
            primaryFinger_.reset();
            Release(0, position);
        } else {
            pointer_ = position;
        }
    }
}

// Gives the lowest number not in the list: with 0 and 2 taken it returns 1. Fingers lifted this
// frame still hold theirs.
int InputState::FreeFingerId() const {
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& touch) { return touch.fingerId == id; })) {
        ++id;
    }
    return id;
}

std::optional<std::size_t> InputState::FindFinger(std::int64_t finger) const {
    // The latest entry: a lifted finger may touch down again in the same frame.
    for (std::size_t i = platformFingers_.size(); i-- > 0;) {
        if (platformFingers_[i] == finger) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
