/*
 * Turns the press and release of button 0 into callbacks on the components of the collider under
 * the pointer. Process casts a ray on a press and keeps the hit in pressed_, often over many
 * frames, until the release decides between Up alone and Up followed by Tap.
 */
#include "engine/input/ColliderPointerEvents.h"

#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {

enum class PointerMoment { Down, Up, Tap };

// The components are copied into Refs first, because a handler may add, remove or destroy
// components. Each Ref is tested just before its call, and a std::exception from one handler is
// logged so the rest are still told.
void Notify(Collider& collider, PointerMoment moment) {
    std::vector<Ref<Component>> receivers;
    for (Component* component : collider.GameObject().Components()) {
        receivers.emplace_back(component);
    }
    for (const Ref<Component>& receiver : receivers) {
        if (!receiver) {
            continue;
        }
        try {
            switch (moment) {
                case PointerMoment::Down: receiver->OnPointerDown(); break;
                case PointerMoment::Up: receiver->OnPointerUp(); break;
                case PointerMoment::Tap: receiver->OnPointerTap(); break;
            }
        } catch (const std::exception& exception) {
            Debug::LogException(exception, receiver->Name());
        }
    }
}

}  // namespace

Collider* ColliderPointerEvents::ColliderAt(Vector2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit)) {
        return nullptr;
    }
    return hit.collider;
}

void ColliderPointerEvents::Process(const InputState& state) {
    // The press comes before the release, so both in one frame still give Down, Up and Tap.
    if (state.ButtonDown(0)) {
        pressed_ = Blocked(state.PointerPosition()) ? nullptr : ColliderAt(state.PointerPosition());
        if (Collider* pressed = pressed_.Get()) {
            Notify(*pressed, PointerMoment::Down);
        }
    }
    if (state.ButtonUp(0) && pressed_) {
        // pressed_ is emptied before the handlers run. The local Ref is tested again because
        // OnPointerUp may destroy the collider.
        const Ref<Collider> pressed = pressed_;
        pressed_ = nullptr;
        Notify(*pressed, PointerMoment::Up);
        if (pressed && !Blocked(state.PointerPosition()) && ColliderAt(state.PointerPosition()) == pressed.Get()) {
            Notify(*pressed, PointerMoment::Tap);
        }
    }
}

}  // namespace Engine
