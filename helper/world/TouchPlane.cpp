/*
 * Each frame, casts a ray from the main camera through the pointer and raises events with the hit
 * point when it meets _planeTransform. The checks before that end the frame without an event.
 */
#include "helper/world/TouchPlane.h"

#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Vesk::Helper::World {

void TouchPlane::Describe(Engine::FieldTable& fields) {
    fields.Add("_planeTransform", &TouchPlane::_planeTransform)
        .Add("_activated", &TouchPlane::_activated)
        .Add("_holdRequired", &TouchPlane::_holdRequired)
        .Add("_layers", &TouchPlane::_layers);
}

void TouchPlane::Update() {
    if (!_activated || (_holdRequired && !Engine::Input::GetMouseButton(0))) {
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::MousePosition()), hit,
                                  Engine::Physics::Infinity, Engine::Layers::GetMask(_layers))) {
        return;
    }
    // The cast yields one hit, so another object reported in the plane's place silences the plane
    // for this frame.
    if (&hit.Transform() != _planeTransform.Get()) {
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        OnTouchDown.Invoke(hit.point);
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        OnTouchUp.Invoke(hit.point);
    }
    // Follows a down or up event of the same frame: a press raises OnTouchDown, then
    // OnTouchUpdate.
    OnTouchUpdate.Invoke(hit.point);
}

}  // namespace Vesk::Helper::World
