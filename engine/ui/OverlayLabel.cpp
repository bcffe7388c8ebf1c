/*
 * Keeps a list of the enabled labels and turns each label's text into glyphs for a draw list.
 * OnEnable appends the label and OnDisable erases it, so the raw pointers stay in enabling order.
 * Draw lays the text out again on each call.
 */
#include "engine/ui/OverlayLabel.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

std::vector<OverlayLabel*>& EnabledLabels() {
    static std::vector<OverlayLabel*> labels;
    return labels;
}

}  // namespace

void OverlayLabel::Describe(FieldTable& table) {
    table.Add("text", &OverlayLabel::text_)
        .Add("fontSize", &OverlayLabel::fontSize_, FieldLimit::Between(1, Text::MaxFontSize))
        .Add("color", &OverlayLabel::color_)
        .Add("offset", &OverlayLabel::offset_);
}

const std::vector<OverlayLabel*>& OverlayLabel::Enabled() { return EnabledLabels(); }

void OverlayLabel::OnEnable() { EnabledLabels().push_back(this); }

void OverlayLabel::OnDisable() { std::erase(EnabledLabels(), this); }

void OverlayLabel::Draw(UiDrawList& list, int screenHeight) const {
    const auto font = Font::Default();
    if (text_.empty() || fontSize_ < 1 || !font) {
        return;
    }
    TextSettings settings;
    settings.pixelSize = fontSize_;
    settings.alignment = TextAnchor::UpperLeft;
    settings.wrap = false;
    layout_.Build(*font, text_, settings);  // a zero box: the letters hang below its corner
    // The offset runs down from the top while the draw list's y runs up, so y is flipped: height
    // 1080 and offset 10 give 1070.
    layout_.AppendTo(list, {offset_.x, static_cast<float>(screenHeight) - offset_.y}, 1.0f, Color32(color_));
}

}  // namespace Engine
