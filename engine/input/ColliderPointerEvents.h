#pragma once
// Pointer presses on colliders. When the primary pointer is pressed, a ray from the main camera
// through it (default layers, triggers included) picks the collider under it, whose object's
// components get OnPointerDown. On release that object gets OnPointerUp wherever the pointer
// is, and OnPointerTap as well when the pointer is over the same collider again.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Collider;
class InputState;

class ColliderPointerEvents {
public:
    // Called by the input service after the frame's events are applied.
    void Process(const InputState& state);
    void Clear() { pressed_ = nullptr; }

    // The collider under a screen point as seen by the main camera, or null (no camera, no hit).
    static Collider* ColliderAt(Vector2 screenPoint);

private:
    Ref<Collider> pressed_;
};

}  // namespace Engine
