#pragma once
// The grow-in and shrink-out of a dialogue panel, shared by the views. Each leaves the panel at
// the scale it had before, so that any number of cycles keeps its size.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Vesk::Helper::UI::Dialogue {

class DialoguePanelMotion {
public:
    DialoguePanelMotion() = delete;

    static constexpr float GrowFrom = 0.2f;
    static constexpr float ShrinkTo = 0.3f;

    // Completes the panel's tweens, drops it to 0.2 of its scale and grows it back over duration.
    static Engine::Routine GrowIn(Engine::Ref<Engine::Transform> panel, float duration);
    // Shrinks it to 0.3 of its scale over half the duration, then deactivates it at its old scale.
    static Engine::Routine ShrinkOut(Engine::Ref<Engine::Transform> panel, float duration);
};

}  // namespace Vesk::Helper::UI::Dialogue
