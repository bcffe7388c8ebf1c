#pragma once
// An on-screen joystick: pressing or dragging a finger (or the mouse) inside its area deflects
// it toward the pointer, measured from the area's pivot and scaled by half the area's size, the
// deflection limited to the unit circle; the handle follows within the handle range. Releasing
// the pointer centres it. Horizontal() and Vertical() lie in [-1, 1].
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::Helper::UI {

class VirtualJoystick : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::FieldTable& fields);

    Engine::Vector2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }

    void OnPointerPress(const Engine::PointerEventData& event) override { Follow(event.position); }
    void OnPointerDrag(const Engine::PointerEventData& event) override { Follow(event.position); }
    void OnPointerRelease(const Engine::PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void Follow(Engine::Vector2 screenPoint);
    void SetDirection(Engine::Vector2 direction);

    // The knob that shows the deflection; optional.
    Engine::Ref<Engine::RectTransform> _handle;
    // How far, in the area's units, the knob moves at full deflection.
    float _handleRange = 100.0f;
    Engine::Vector2 direction_;
};

}  // namespace Vesk::Helper::UI
