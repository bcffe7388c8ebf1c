/*
 * Turns a ratio into an anchored coordinate and places the marker there, at once or by a tween.
 * Both SetRatio forms pass through Retarget, so an older slide never competes with the new
 * position.
 */
#include "helper/ui/BarCursorUI.h"

#include "engine/tween/Tweens.h"

namespace Vesk::Helper::UI {

void BarCursorUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_horizontal", &BarCursorUI::horizontal_)
        .Add("_min", &BarCursorUI::min_)
        .Add("_max", &BarCursorUI::max_);
}

void BarCursorUI::Awake() { rectTransform_ = GetComponent<Engine::RectTransform>(); }

float BarCursorUI::Retarget(float newRatio) {
    // Stored before any movement, so GetRatio gives the destination even during a slide.
    ratio_ = newRatio;
    moveTween_.Kill();
    // From -100 to 100, ratio 0.25 gives -50 and 1.5 gives 200.
    return min_ + (max_ - min_) * newRatio;
}

void BarCursorUI::SetRatio(float newRatio, float speed) {
    const float position = Retarget(newRatio);
    moveTween_ = horizontal_ ? Engine::Tweens::AnchoredPositionX(*rectTransform_, position, speed)
                             : Engine::Tweens::AnchoredPositionY(*rectTransform_, position, speed);
    moveTween_.SetSpeedBased();
}

void BarCursorUI::SetRatio(float newRatio) {
    const float position = Retarget(newRatio);
    // The whole position is read first so that the other axis is kept.
    Engine::Vector2 anchored = rectTransform_->AnchoredPosition();
    (horizontal_ ? anchored.x : anchored.y) = position;
    rectTransform_->SetAnchoredPosition(anchored);
}

}  // namespace Vesk::Helper::UI
