/*
 * Turns two colours into a tiny texture and hands it to the raw image on the same object, building
 * a fresh texture on each SetColors call.
 */
#include "helper/ui/GradientRawImage.h"

#include <array>

#include "engine/math/Color32.h"

namespace Vesk::Helper::UI {

void GradientRawImage::Describe(Engine::FieldTable& fields) {
    fields.Add("_topColor", &GradientRawImage::topColor_).Add("_bottomColor", &GradientRawImage::bottomColor_);
}

void GradientRawImage::SetColors(Engine::Color topColor, Engine::Color bottomColor) {
    topColor_ = topColor;
    bottomColor_ = bottomColor;
    UpdateImage();
}

void GradientRawImage::UpdateImage() {
    image_ = GetComponent<Engine::RawImage>();
    auto texture = std::make_shared<Engine::Texture>(1, 2);
    // Clamping keeps the filter from wrapping round and mixing the opposite colour into the top
    // and bottom edges.
    texture->SetWrap(Engine::TextureWrapMode::Clamp);
    texture->SetFilter(Engine::FilterMode::Bilinear);
    const std::array<Engine::Color32, 2> pixels = {Engine::Color32(bottomColor_), Engine::Color32(topColor_)};
    texture->SetPixels32(pixels);
    texture->Apply();
    // Stored before the move below, which empties the local pointer.
    backgroundTexture = texture;
    if (image_) {
        image_->SetTexture(std::move(texture));
    }
}

}  // namespace Vesk::Helper::UI
