/*
 * Draws a texture, or a part of it, as one tinted quad over the element's rectangle, and can fit
 * that rectangle to the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshWriter.h"

namespace Engine {

void RawImage::Describe(FieldTable& table) {
    Graphic::Describe(table);
    table.Add("texture", &RawImage::texture_)
        .Add("uvPosition", &RawImage::uvPosition_)
        .Add("uvSize", &RawImage::uvSize_);
}

void RawImage::SetNativeSize() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || !texture_) {
        return;
    }
    // With both anchors at one point the parent's size adds nothing, so the size delta alone is
    // the size: a 256 by 128 texture gives exactly that.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())});
}

void RawImage::Draw(UiDrawList& list, const UiElementFrame& frame) const {
    UiMeshWriter writer(list, frame.localToScreen, texture_.get(), frame.rect, uvPosition_, uvPosition_ + uvSize_,
                        Color32(DrawColor()));
    writer.Quad(Vector2::Zero(), Vector2::One());
}

}  // namespace Engine
