/*
 * Turns pointer positions into a deflection. Press and drag go through Follow, while release and
 * disabling reset to zero; all of them end in SetDirection, which keeps the value and the handle
 * in step.
 */
#include "helper/ui/VirtualJoystick.h"

#include "engine/ui/PointerEventData.h"

namespace Vesk::Helper::UI {

void VirtualJoystick::Describe(Engine::FieldTable& fields) {
    fields.Add("_handle", &VirtualJoystick::_handle).Add("_handleRange", &VirtualJoystick::_handleRange);
}

void VirtualJoystick::OnPointerRelease(const Engine::PointerEventData& /*event*/) { SetDirection({}); }

void VirtualJoystick::OnDisable() { SetDirection({}); }

void VirtualJoystick::Follow(Engine::Vector2 screenPoint) {
    const auto* area = GetComponent<Engine::RectTransform>();
    Engine::Vector2 local;
    if (area == nullptr || !area->ScreenPointToLocal(screenPoint, local)) {
        return;
    }
    const Engine::Rect rect = area->GetRect();
    const Engine::Vector2 halfSize{rect.width * 0.5f, rect.height * 0.5f};
    // An area without size would divide by zero; the last direction is kept.
    if (halfSize.x <= 0.0f || halfSize.y <= 0.0f) {
        return;
    }
    // In a 200 by 100 area, local (50, 50) gives (0.5, 1), which is longer than one and becomes
    // about (0.45, 0.89).
    Engine::Vector2 direction{local.x / halfSize.x, local.y / halfSize.y};
    if (direction.SqrMagnitude() > 1.0f) {
        direction = direction.Normalized();
    }
    SetDirection(direction);
}

void VirtualJoystick::SetDirection(Engine::Vector2 direction) {
    direction_ = direction;
    if (_handle) {
        _handle->SetAnchoredPosition(direction * _handleRange);
    }
}

}  // namespace Vesk::Helper::UI
