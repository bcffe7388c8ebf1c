/*
 * Turns mouse state into points on the plane: Update decides which events are due and PlaneHit
 * supplies the point, casting a fresh ray for each. An event is raised only when its own cast
 * lands on the plane. When a press also yields an update in the same frame, OnMouseDown comes
 * first.
 */
#include "helper/MouseOnPlane.h"

#include <initializer_list>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Vesk::Helper {

void MouseOnPlane::Describe(Engine::FieldTable& fields) {
    fields.Add("_planeTransform", &MouseOnPlane::_planeTransform)
        .Add("_activated", &MouseOnPlane::_activated)
        .Add("_holdRequired", &MouseOnPlane::_holdRequired)
        .Add("_planeLayerName", &MouseOnPlane::_planeLayerName);
}

bool MouseOnPlane::PlaneHit(Engine::Vector3& point) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return false;
    }
    // The mask limits the ray to one layer, so objects on other layers cannot block the plane.
    const Engine::LayerMask mask = Engine::Layers::GetMask({std::string_view(_planeLayerName)});
    Engine::RaycastHit hit;
    // The transform is read only after a successful cast. Another object of that layer in front of
    // the plane makes this false, and point is then left untouched.
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::MousePosition()), hit, MaxDistance, mask) ||
        &hit.Transform() != _planeTransform.Get()) {
        return false;
    }
    point = hit.point;
    return true;
}

void MouseOnPlane::Update() {
    if (!_activated) {
        return;
    }
    Engine::Vector3 point;
    if (Engine::Input::GetMouseButtonDown(0)) {
        if (PlaneHit(point)) {
            OnMouseDown.Invoke(point);
        }
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        if (PlaneHit(point)) {
            OnMouseUp.Invoke(point);
        }
    }
    if (_holdRequired && !Engine::Input::GetMouseButton(0)) {
        return;
    }
    if (PlaneHit(point)) {
        OnMouseUpdate.Invoke(point);
    }
}

}  // namespace Vesk::Helper
