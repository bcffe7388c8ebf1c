/*
 * Drives the image's fill, and derives colour and visibility from it. Both SetRatio forms end the
 * previous tween and then refresh the look, the animated one on each tween update, so the look
 * follows the fill actually shown.
 */
#include "helper/ui/BarUI.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::UI {

void BarUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_barImage", &BarUI::barImage_)
        .Add("_gradient", &BarUI::gradient_)
        .Add("_hideWhileEmpty", &BarUI::hideWhileEmpty_)
        .Add("_target", &BarUI::target_);
}

void BarUI::Awake() {
    if (hideWhileEmpty_) {
        CheckForEmpty();
    }
}

void BarUI::Update() {
    if (target_) {
        Transform().SetPosition(target_->Position());
    }
}

void BarUI::SetRatio(float ratio, float speed) {
    barTween.Kill();
    barTween = Engine::Tweens::FillAmount(*barImage_, ratio, speed).SetSpeedBased().OnUpdate([this] { RefreshLook(); });
}

void BarUI::SetRatio(float ratio) {
    barTween.Kill();
    barImage_->SetFillAmount(ratio);
    RefreshLook();
}

// Read from the image, so during an animation this is the current fill and not the goal.
float BarUI::GetRatio() const { return barImage_->FillAmount(); }

void BarUI::SetPosition(Engine::Vector3 position) { Transform().SetPosition(position); }

void BarUI::RefreshLook() {
    // The colour goes first, so that the alpha written by CheckForEmpty is the one that stays.
    barImage_->SetColor(gradient_.Evaluate(barImage_->FillAmount()));
    if (hideWhileEmpty_) {
        CheckForEmpty();
    }
}

void BarUI::CheckForEmpty() {
    // The tolerance counts a fill within rounding error of zero as empty.
    const float alpha = Engine::Mathf::Approximately(barImage_->FillAmount(), 0.0f) ? 0.0f : 1.0f;
    // The background is optional; without one only the bar fades.
    if (Engine::Image* background = GetComponent<Engine::Image>()) {
        GameUtility::ChangeAlphaImage(*background, alpha);
    }
    GameUtility::ChangeAlphaImage(*barImage_, alpha);
}

}  // namespace Vesk::Helper::UI
