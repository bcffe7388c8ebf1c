#pragma once
// A clickable UI element: a press and release of the pointer over it (routed by the UI system to
// the nearest button at or above the pointer target hit) runs its click handlers in order, while
// it is interactable, enabled and on an active object. While pressed it tints its target graphic
// (the one on its own object unless set) with the pressed colour.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HandlerList.h"

namespace Engine {

class Button final : public Component {
public:
    static void Describe(FieldTable& table);

    HandlerList& OnClick() { return onClick_; }
    const HandlerList& OnClick() const { return onClick_; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    Color PressedColor() const { return pressedColor_; }
    void SetPressedColor(Color color) { pressedColor_ = color; }

    // What a completed click does; nothing unless interactable, enabled and active.
    void Press();
    void OnPointerDown() override;
    void OnPointerUp() override { SetPressedLook(false); }
    void OnPointerTap() override { Press(); }

protected:
    void OnDisable() override { SetPressedLook(false); }

private:
    void SetPressedLook(bool pressed);

    HandlerList onClick_;
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
};

}  // namespace Engine
