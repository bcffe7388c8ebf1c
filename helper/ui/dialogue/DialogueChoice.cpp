/*
 * Turns button clicks into one reported answer and animates the answer's panel. A click passes
 * through OnChoiceClick to the owner by way of OnClick, and further clicks are dropped until
 * Reset. Show and Hide work on the panel's object and its scale, not on the answered flag.
 */
#include "helper/ui/dialogue/DialogueChoice.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vesk::Helper::UI::Dialogue {

namespace {
constexpr float kBounceStrength = 0.1f;
constexpr float kBounceDuration = 0.3f;
constexpr int kBounceVibrato = 6;
constexpr float kBounceElasticity = 1.0f;
constexpr float kShowFrom = 0.5f;
constexpr float kShowTo = 2.0f;
}  // namespace

void DialogueChoice::Describe(Engine::FieldTable& fields) {
    fields.Add("_choicePanel", &DialogueChoice::choicePanel_)
        .Add("_choiceText", &DialogueChoice::choiceText_)
        .Add("_choiceIndex", &DialogueChoice::choiceIndex_);
}

void DialogueChoice::OnChoiceClick() {
    if (alreadyChoiced_) {
        return;
    }
    // Set before the event goes out, so a click raised from inside a handler is already ignored.
    alreadyChoiced_ = true;
    Bounce();
    OnClick.Invoke(choiceIndex_);
}

void DialogueChoice::Bounce() {
    Engine::Tweens::PunchScale(choicePanel_->Transform(), Engine::Vector3::One() * kBounceStrength, kBounceDuration,
                               kBounceVibrato, kBounceElasticity);
}

void DialogueChoice::SetText(std::string text) { choiceText_->SetText(std::move(text)); }

void DialogueChoice::Show(float duration) {
    Engine::Transform& panel = choicePanel_->Transform();
    // A grow or bounce still running ends first, so that each show starts from the full size.
    Engine::Tweens::Kill(panel, true);
    panel.GameObject().SetActive(true);
    panel.SetLocalScale(panel.LocalScale() * kShowFrom);
    // The target is read after the halving. With this object at scale 1 and a separate panel at 2,
    // the panel drops to 1 and grows back to 2.
    Engine::Tweens::Scale(panel, Transform().LocalScale() * kShowTo, duration);
}

void DialogueChoice::Hide() {
    Engine::Transform& panel = choicePanel_->Transform();
    Engine::Tweens::Kill(panel, true);
    panel.GameObject().SetActive(false);
}

}  // namespace Vesk::Helper::UI::Dialogue
