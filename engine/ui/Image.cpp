/*
 * Draws a sprite, or a plain rectangle without one, as a full quad or as the cut shape from
 * FillGeometry. Draw gathers texture, coordinates and final colour into a mesh writer, which then
 * receives the geometry.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace Engine {

void Image::Describe(FieldTable& table) {
    Graphic::Describe(table);
    table.Add("sprite", &Image::sprite_)
        .Add("type", &Image::type_)
        .Add("fillMethod", &Image::fillMethod_)
        .Add("fillOrigin", &Image::fillOrigin_, FieldLimit::Between(0, 3))
        .Add("fillClockwise", &Image::fillClockwise_)
        .Add("fillAmount", &Image::fillAmount_, FieldLimit::Between(0, 1));
}

// NaN is turned into 0, for which a filled image draws nothing.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

void Image::Draw(UiDrawList& list, const UiElementFrame& frame) const {
    const Texture* texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
    const Vector2 uvMin = sprite_ ? sprite_->UvMin() : Vector2::Zero();
    // Without a sprite the texture is null and the coordinates span the full 0..1 range.
    const Vector2 uvMax = sprite_ ? sprite_->UvMax() : Vector2::One();
    UiMeshWriter writer(list, frame.localToScreen, texture, frame.rect, uvMin, uvMax, Color32(DrawColor()));
    // The fill settings matter only for the Filled type; other types ignore them and draw the
    // whole rectangle.
    if (type_ == ImageType::Filled) {
        FillGeometry::Write(writer, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    } else {
        writer.Quad(Vector2::Zero(), Vector2::One());
    }
}

}  // namespace Engine
