/*
 * Scales a panel in and out as routines that end with the tween they wait for.
 */
#include "helper/ui/dialogue/DialoguePanelMotion.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vesk::Helper::UI::Dialogue {

Engine::Routine DialoguePanelMotion::GrowIn(Engine::Ref<Engine::Transform> panel, float duration) {
    // Completed before the scale is read; a half-grown size would otherwise become the new full
    // size.
    Engine::Tweens::Kill(*panel, true);
    const Engine::Vector3 scale = panel->LocalScale();
    panel->SetLocalScale(scale * GrowFrom);
    co_await Engine::Tweens::Scale(*panel, scale, duration);
}

Engine::Routine DialoguePanelMotion::ShrinkOut(Engine::Ref<Engine::Transform> panel, float duration) {
    const Engine::Vector3 scale = panel->LocalScale();
    co_await Engine::Tweens::Scale(*panel, scale * ShrinkTo, duration * 0.5f);
    // The panel may be gone after the wait. The old scale returns once it is inactive, so the jump
    // is not seen.
    if (panel) {
        panel->GameObject().SetActive(false);
        panel->SetLocalScale(scale);
    }
}

}  // namespace Vesk::Helper::UI::Dialogue
