#pragma once
// What game code reads of the input in the current frame. The primary pointer is the left mouse
// button or the first finger; "Down" and "Up" are true only in the frame in which the button,
// finger or key went down or up. Screen points are pixels from the bottom left.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"
#include "engine/platform/PlatformEvent.h"

namespace Engine {

class InputSource;

class Input {
public:
    Input() = delete;

    // Button 0 is the left button (and the first finger), 1 the right, 2 the middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer's screen position (z = 0).
    static Vector3 MousePosition();

    static int TouchCount();
    // Throws Base::ArgumentOutOfRangeException outside 0..TouchCount()-1.
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static int ScreenWidth();
    static int ScreenHeight();

    static void AddSource(InputSource& source);
    static void RemoveSource(InputSource& source);
    // For a platform loop that reads the events itself: applied at the next input phase.
    static void QueueEvent(const PlatformEvent& event);
};

}  // namespace Engine
