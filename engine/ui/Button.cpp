/*
 * Answers pointer events: a press tints the target graphic and a completed click runs the
 * handlers, both only while the button is interactable, enabled and active.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace Engine {

void Button::Describe(FieldTable& table) {
    table.Add("onClick", &Button::onClick_)
        .Add("interactable", &Button::interactable_)
        .Add("targetGraphic", &Button::targetGraphic_)
        .Add("pressedColor", &Button::pressedColor_);
}

Graphic* Button::TargetGraphic() const { return targetGraphic_ ? targetGraphic_.Get() : GetComponent<Graphic>(); }

void Button::OnPointerDown() {
    if (interactable_ && IsActiveAndEnabled()) {
        SetPressedLook(true);
    }
}

// Release and disabling pass false without checking interactable_, so a button made
// non-interactable in mid-press still gets its white tint back.
void Button::SetPressedLook(bool pressed) {
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetStateTint(pressed ? pressedColor_ : Color::White());
    }
}

void Button::Press() {
    if (interactable_ && IsActiveAndEnabled()) {
        onClick_.Invoke();
    }
}

}  // namespace Engine
