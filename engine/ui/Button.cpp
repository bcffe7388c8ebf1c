#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine {

void Button::Describe(FieldTable& table) {
    table.Add("onClick", &Button::onClick_).Add("interactable", &Button::interactable_);
}

ENGINE_REGISTER_COMPONENT(Button)

void Button::Press() {
    if (interactable_ && IsActiveAndEnabled()) {
        onClick_.Invoke();
    }
}

}  // namespace Engine
