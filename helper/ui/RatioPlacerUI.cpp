/*
 * Places this object's image by another image's fill every frame, leaving its X alone.
 * SetImageActive changes just the alpha, so a hidden image keeps following.
 */
#include "helper/ui/RatioPlacerUI.h"

#include "engine/ui/RectTransform.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::UI {

void RatioPlacerUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_targetImage", &RatioPlacerUI::targetImage_)
        .Add("_offsetY", &RatioPlacerUI::offsetY_)
        .Add("_maxHeight", &RatioPlacerUI::maxHeight_);
}

void RatioPlacerUI::Awake() { image_ = GetComponent<Engine::Image>(); }

void RatioPlacerUI::SetImageActive(bool active) { GameUtility::ChangeAlphaImage(*image_, active ? 1.0f : 0.0f); }

void RatioPlacerUI::Update() {
    if (!targetImage_ || !image_) {
        return;
    }
    Engine::RectTransform& rect = *image_->GetComponent<Engine::RectTransform>();
    Engine::Vector2 anchored = rect.AnchoredPosition();
    // With a maximum height of 200, an offset of 10 and a fill of 0.25, Y becomes 60.
    anchored.y = maxHeight_ * targetImage_->FillAmount() + offsetY_;
    rect.SetAnchoredPosition(anchored);
}

}  // namespace Vesk::Helper::UI
