#pragma once
// A clickable UI element: a press and release of the pointer over it (routed by the UI system to
// the nearest button at or above the pointer target hit) runs its click handlers in order, while
// it is interactable, enabled and on an active object.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/HandlerList.h"

namespace Engine {

class Button final : public Component {
public:
    static void Describe(FieldTable& table);

    HandlerList& OnClick() { return onClick_; }
    const HandlerList& OnClick() const { return onClick_; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // What a completed click does; nothing unless interactable, enabled and active.
    void Press();
    void OnPointerTap() override { Press(); }

private:
    HandlerList onClick_;
    bool interactable_ = true;
};

}  // namespace Engine
