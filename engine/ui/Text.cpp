/*
 * Lays text out in real pixels and draws it as textured quads in canvas units. Draw calls Layout
 * with the canvas scale, so glyphs are built at the size they have on screen, then divides their
 * places by that scale, because localToScreen applies it again.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/UiMeshWriter.h"

namespace Engine {

void Text::Describe(FieldTable& table) {
    Graphic::Describe(table);
    table.Add("text", &Text::text_)
        .Add("fontSize", &Text::fontSize_, FieldLimit::Between(1, MaxFontSize))
        .Add("alignment", &Text::alignment_)
        .Add("horizontalOverflow", &Text::horizontalOverflow_)
        .Add("lineSpacing", &Text::lineSpacing_)
        .Add("font", &Text::font_);
}

const TextLayout& Text::Layout(Vector2 rectSize, float canvasScale) const {
    if (const auto font = GetFont()) {
        TextSettings settings;
        // Size 14 at scale 1.5 becomes 21 pixels; the result is never below 1.
        settings.pixelSize =
            static_cast<int>(std::lround(Mathf::Max(1.0f, static_cast<float>(fontSize_) * canvasScale)));
        settings.alignment = alignment_;
        settings.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
        settings.lineSpacing = lineSpacing_;
        settings.boxSize = rectSize * canvasScale;
        layout_.Build(*font, text_, settings);
    }
    // Without a font nothing is rebuilt and the previous layout is returned.
    return layout_;
}

void Text::Draw(UiDrawList& list, const UiElementFrame& frame) const {
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones; the scale is a divisor below.
    if (text_.empty() || !(frame.canvasScale > 0.0f) || !GetFont()) {
        return;
    }
    const TextLayout& layout = Layout(frame.rect.size(), frame.canvasScale);
    UiMeshWriter writer(list, frame.localToScreen, layout.Atlas()->GetTexture().get(), frame.rect, Vector2::Zero(),
                        Vector2::One(), Color32(DrawColor()));
    const float toLocal = 1.0f / frame.canvasScale;
    const Vector2 origin = frame.rect.min();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (!glyph.drawn) {
            continue;
        }
        const Vector2 min = origin + glyph.quad.min() * toLocal;
        const Vector2 max = origin + glyph.quad.max() * toLocal;
        const std::uint32_t a = writer.Add(min, glyph.uvMin);
        const std::uint32_t b = writer.Add({max.x, min.y}, {glyph.uvMax.x, glyph.uvMin.y});
        const std::uint32_t c = writer.Add(max, glyph.uvMax);
        const std::uint32_t d = writer.Add({min.x, max.y}, {glyph.uvMin.x, glyph.uvMax.y});
        // Both triangles share the diagonal from a to c, so four vertices are enough for a glyph.
        writer.Triangle(a, b, c);
        writer.Triangle(a, c, d);
    }
}

}  // namespace Engine
