#pragma once
// Pointer presses on colliders. When the primary pointer is pressed, a ray from the main camera
// through it (default layers, triggers included) picks the collider under it, whose object's
// components get OnPointerDown. On release that object gets OnPointerUp wherever the pointer
// is, and OnPointerTap as well when the pointer is over the same collider again. Where something
// in front of the world takes the pointer (a full-screen fader, a button), the blocker says so:
// a press there reaches no collider, and a release there is no tap.
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Collider;
class InputState;

class ColliderPointerEvents {
public:
    // True when the screen point is taken by something in front of the world.
    using Blocker = std::function<bool(Vector2 screenPoint)>;

    // Called by the input service after the frame's events are applied.
    void Process(const InputState& state);
    void Clear() { pressed_ = nullptr; }
    // An empty blocker blocks nothing.
    void SetBlocker(Blocker blocker) { blocker_ = std::move(blocker); }

    // The collider under a screen point as seen by the main camera, or null (no camera, no hit).
    static Collider* ColliderAt(Vector2 screenPoint);

private:
    bool Blocked(Vector2 screenPoint) const { return blocker_ && blocker_(screenPoint); }

    Ref<Collider> pressed_;
    Blocker blocker_;
};

}  // namespace Engine
