/*
 * Counts a shown integer toward a target through one tween that reads and writes points_ and
 * redraws the text as it runs. Both setters kill the running tween first, so an old count cannot
 * overwrite a new value.
 */
#include "helper/ui/SmoothNumberText.h"

#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::UI {

void SmoothNumberText::Describe(Engine::FieldTable& fields) {
    fields.Add("_isSpeedBased", &SmoothNumberText::isSpeedBased_).Add("_speed", &SmoothNumberText::speed_);
}

void SmoothNumberText::Awake() { textComponent_ = GetComponent<Engine::Text>(); }

void SmoothNumberText::SetPoints(int points) {
    targetPoints_ = points;
    smoothTween_.Kill();
    // The start comes from the getter: a new target of 200, set when a count has reached 40,
    // continues from 40.
    smoothTween_ = Engine::Tweens::To<int>([this] { return points_; }, [this](int value) { points_ = value; },
                                           targetPoints_, speed_)
                       .SetTarget(*this)
                       .SetSpeedBased(isSpeedBased_)
                       .OnUpdate([this] { UpdateText(); });
}

void SmoothNumberText::SetPointsInstantly(int points) {
    smoothTween_.Kill();
    targetPoints_ = points;
    points_ = points;
    UpdateText();
}

void SmoothNumberText::UpdateText() {
    if (textComponent_) {
        textComponent_->SetText(GameUtility::FormatFloatToReadableString(static_cast<float>(points_)));
    }
}

}  // namespace Vesk::Helper::UI
