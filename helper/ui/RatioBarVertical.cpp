/*
 * Keeps a percentage text in step with an image by reading the fill back every frame, so a fill
 * changed by other code is shown too.
 */
#include "helper/ui/RatioBarVertical.h"

#include <string>

namespace Vesk::Helper::UI {

void RatioBarVertical::Describe(Engine::FieldTable& fields) {
    fields.Add("_percentText", &RatioBarVertical::percentText_).Add("_image", &RatioBarVertical::image_);
}

void RatioBarVertical::Init() { image_ = GetComponent<Engine::Image>(); }

void RatioBarVertical::SetRatio(float ratio) { image_->SetFillAmount(ratio); }

void RatioBarVertical::SetColor(Engine::Color color) { image_->SetColor(color); }

void RatioBarVertical::Update() {
    if (!image_ || !percentText_) {
        return;
    }
    // The cast drops the fraction: a fill of 0.559 shows as 55.
    const int percent = static_cast<int>(image_->FillAmount() * 100.0f);
    percentText_->SetText("%" + std::to_string(percent));
}

}  // namespace Vesk::Helper::UI
