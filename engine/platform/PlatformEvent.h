#pragma once
// One input or window event from a platform backend, in engine terms: positions are pixels of the
// drawable area with the origin at the bottom left, as screen points are.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {

// The keys the platform reports; others arrive as Other.
enum class PlatformKey : std::uint8_t {
    Other,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    F11,
    F12,
};

struct PlatformEvent {
    enum class Kind : std::uint8_t {
        Quit,
        Resized,     // size = the new drawable size
        MouseDown,   // button, position
        MouseUp,     // button, position
        MouseMove,   // position
        FingerDown,  // finger, position
        FingerUp,    // finger, position
        FingerMove,  // finger, position
        KeyDown,     // key (not repeated while held)
        KeyUp,       // key
        // The app moves out of the player's sight or reach: moments to persist what must not be
        // lost if the system ends it there.
        FocusLost,     // the window lost the keyboard focus
        Minimized,     // the window was minimised or hidden (a browser tab put away)
        Backgrounded,  // the app is paused or sent to the background, or the system ends it
    };

    Kind kind = Kind::Quit;
    // Mouse button: 0 left, 1 right, 2 middle.
    int button = 0;
    std::int64_t finger = 0;
    Vector2 position;
    int width = 0;
    int height = 0;
    PlatformKey key = PlatformKey::Other;
};

}  // namespace Engine
