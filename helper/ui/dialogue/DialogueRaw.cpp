/*
 * Shows a message panel with an arrow that pulses for as long as the message is up. Show starts
 * the pulse and waits for the panel alone; Hide and OnDestroy both stop the pulse, which has no
 * end of its own.
 */
#include "helper/ui/dialogue/DialogueRaw.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "helper/ui/dialogue/DialoguePanelMotion.h"

namespace Vesk::Helper::UI::Dialogue {

namespace {
constexpr float kArrowPulse = 1.2f;
constexpr float kArrowPulseDuration = 0.6f;
}  // namespace

void DialogueRaw::Describe(Engine::FieldTable& fields) {
    DialogueBase::Describe(fields);
    fields.Add("_dialoguePanel", &DialogueRaw::dialoguePanel_).Add("_arrowButton", &DialogueRaw::arrowButton_);
}

Engine::Routine DialogueRaw::Show() {
    Engine::Transform& arrow = arrowButton_->Transform();
    // Not awaited, as it loops forever: from scale 1 the arrow swells to 1.2 in 0.6 s and returns
    // in another 0.6 s.
    Engine::Tweens::Scale(arrow, arrow.LocalScale() * kArrowPulse, kArrowPulseDuration)
        .SetLoops(-1, Engine::LoopType::Yoyo);
    dialoguePanel_->GameObject().SetActive(true);
    co_await DialoguePanelMotion::GrowIn(&dialoguePanel_->Transform(), ShowDuration());
}

Engine::Routine DialogueRaw::Hide() {
    Engine::Tweens::Kill(arrowButton_->Transform(), true);
    co_await DialoguePanelMotion::ShrinkOut(&dialoguePanel_->Transform(), ShowDuration());
}

void DialogueRaw::OnDestroy() {
    // The arrow may be destroyed before this component.
    if (arrowButton_) {
        Engine::Tweens::Kill(arrowButton_->Transform());
    }
}

}  // namespace Vesk::Helper::UI::Dialogue
