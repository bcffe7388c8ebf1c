/*
 * Forwards static calls to the current InputSystem and Screen and keeps no state of its own. Reads
 * see the InputState as the last input phase left it; queued events change nothing until the next
 * one.
 */
#include "engine/input/Input.h"

#include <string>

#include "base/Exceptions.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

// Looked up on each call, so no reference to an earlier context's input is held.
const InputState& State() { return InputSystem::Instance().State(); }

}  // namespace

bool Input::GetMouseButton(int button) { return State().Button(button); }

bool Input::GetMouseButtonDown(int button) { return State().ButtonDown(button); }

bool Input::GetMouseButtonUp(int button) { return State().ButtonUp(button); }

Vector3 Input::MousePosition() {
    const Vector2 position = State().PointerPosition();
    return {position.x, position.y, 0.0f};
}

// Fingers lifted this frame still count; they leave the list when the next frame begins.
int Input::TouchCount() { return static_cast<int>(State().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches();
    // With two touches, indexes 0 and 1 pass while -1 and 2 throw. The result is a copy, so it
    // keeps its values when the next frame changes the list.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        throw Base::ArgumentOutOfRangeException(
            "Touch " + std::to_string(index) + " does not exist; there are " + std::to_string(touches.size()) + ".",
            "index");
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(KeyCode key) { return State().Key(key); }

bool Input::GetKeyDown(KeyCode key) { return State().KeyDown(key); }

bool Input::GetKeyUp(KeyCode key) { return State().KeyUp(key); }

int Input::ScreenWidth() { return Screen::Width(); }

int Input::ScreenHeight() { return Screen::Height(); }

void Input::AddSource(InputSource& source) { InputSystem::Instance().AddSource(source); }

void Input::RemoveSource(InputSource& source) { InputSystem::Instance().RemoveSource(source); }

void Input::QueueEvent(const PlatformEvent& event) { InputSystem::Instance().QueueEvent(event); }

}  // namespace Engine
