#pragma once
// The input of one frame, built from platform events: mouse buttons, the primary pointer, the
// fingers and the keys, with "this frame" flags that last exactly one frame. The first finger
// (the one that touched down while no other was down) also drives mouse button 0 and the pointer
// position, so that touch and mouse read alike.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/platform/PlatformEvent.h"

namespace Engine {

class InputState {
public:
    static constexpr int MouseButtons = 3;

    // Starts a frame: clears the frame flags, drops lifted fingers, makes the others stationary.
    void BeginFrame();
    void Apply(const PlatformEvent& event);
    // Everything released, no fingers, no flags.
    void Clear();

    // Buttons outside 0..2 read false.
    bool Button(int button) const;
    bool ButtonDown(int button) const;
    bool ButtonUp(int button) const;
    Vector2 PointerPosition() const { return pointer_; }
    // Pointer movement this frame while button 0 is held (zero in the frame it is pressed).
    Vector2 PointerDelta() const { return pointer_ - dragOrigin_; }

    const std::vector<Touch>& Touches() const { return touches_; }

    bool Key(KeyCode key) const { return keysHeld_.test(Index(key)); }
    bool KeyDown(KeyCode key) const { return keysDown_.test(Index(key)); }
    bool KeyUp(KeyCode key) const { return keysUp_.test(Index(key)); }

private:
    static constexpr std::size_t KeyCount = 256;
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    void Press(int button, Vector2 position);
    void Release(int button, Vector2 position);
    void FingerDown(std::int64_t finger, Vector2 position);
    void FingerMove(std::int64_t finger, Vector2 position, bool lifted);
    int FreeFingerId() const;
    std::optional<std::size_t> FindFinger(std::int64_t finger) const;

    std::array<bool, MouseButtons> held_{};
    std::array<bool, MouseButtons> down_{};
    std::array<bool, MouseButtons> up_{};
    Vector2 pointer_;
    Vector2 dragOrigin_;
    // Parallel: the platform's id of each listed finger.
    std::vector<Touch> touches_;
    std::vector<std::int64_t> platformFingers_;
    std::optional<std::int64_t> primaryFinger_;
    std::bitset<KeyCount> keysHeld_;
    std::bitset<KeyCount> keysDown_;
    std::bitset<KeyCount> keysUp_;
};

}  // namespace Engine
