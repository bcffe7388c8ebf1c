/*
 * Turns a UTF-8 string into placed glyph quads and later writes those quads into a draw list.
 * Build runs the stages in a fixed order: Decode fills three parallel arrays that share one index,
 * BreakLines cuts that index range into lines, and a pen then walks each line to place its
 * letters. The stages share font_ and atlas_, which Build sets first, so the measuring helpers
 * work only after that. AppendTo reads the stored result and can be repeated at other origins or
 * scales, but it needs an earlier Build and a font that is still alive.
 */
#include "engine/ui/TextLayout.h"

#include "base/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The share of a line's leftover width that goes to its left: none, half or all of it.
float HorizontalShare(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

// 0 keeps the block at the top, 1 puts it at the bottom.
float VerticalShare(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace

void TextLayout::Decode(Font& font, std::string_view text) {
    // The three arrays are cleared and filled together, so one index names the same letter in
    // each. A line break keeps its slot with glyph 0 and no advance.
    codePoints_.clear();
    glyphIndices_.clear();
    advances_.clear();
    const float size = static_cast<float>(atlas_->PixelSize());
    // The loop steps by the decoded length, so it relies on DecodeAt reporting at least one byte
    // for malformed input too.
    for (std::size_t at = 0; at < text.size();) {
        const Base::Utf8::CodePoint decoded = Base::Utf8::DecodeAt(text, at);
        at += decoded.length;
        const char32_t codePoint = decoded.valid ? decoded.value : ReplacementCharacter;
        const int glyph = codePoint == U'\n' ? 0 : font.GlyphIndex(codePoint);
        codePoints_.push_back(codePoint);
        glyphIndices_.push_back(glyph);
        advances_.push_back(codePoint == U'\n' ? 0.0f : font.Advance(glyph, size));
    }
}

float TextLayout::KernedAdvance(std::size_t index) const {
    // There is no kerning against a line break or past the end. A wrapped line's last letter would
    // still be kerned against the next line's first, so callers use the plain advance there.
    const bool kerned = index + 1 < codePoints_.size() && codePoints_[index + 1] != U'\n';
    return advances_[index] + (kerned ? font_->Kerning(glyphIndices_[index], glyphIndices_[index + 1],
                                                       static_cast<float>(atlas_->PixelSize()))
                                      : 0.0f);
}

float TextLayout::Width(std::size_t begin, std::size_t end) const {
    // Trailing spaces do not count, so centred and right-aligned lines are placed by their visible
    // letters.
    while (end > begin && codePoints_[end - 1] == U' ') {
        --end;
    }
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += i + 1 < end ? KernedAdvance(i) : advances_[i];
    }
    return width;
}

// Greedy breaking. With advances of 10, no kerning and a width of 50, "aaa bbb" reaches 50 after
// the first b; the second would make 60, so the line ends at the space (index 3) and the next
// begins at index 4 with x back at 10.
void TextLayout::BreakLines(bool wrap, float width) {
    lines_.clear();
    std::size_t lineBegin = 0;
    // SIZE_MAX means that the current line has no space yet.
    std::size_t lastSpace = SIZE_MAX;
    float x = 0.0f;
    for (std::size_t i = 0; i < codePoints_.size();) {
        const char32_t codePoint = codePoints_[i];
        if (codePoint == U'\n') {
            lines_.push_back({lineBegin, i});
            lineBegin = i + 1;
            lastSpace = SIZE_MAX;
            x = 0.0f;
            ++i;
            continue;
        }
        // The test i > lineBegin leaves at least one letter on each wrapped line; without it a box
        // narrower than a letter would loop forever. Spaces never cause a break and may hang over
        // the edge.
        if (wrap && i > lineBegin && codePoint != U' ' && x + advances_[i] > width) {
            const bool atSpace = lastSpace != SIZE_MAX && lastSpace > lineBegin;
            lines_.push_back({lineBegin, atSpace ? lastSpace : i});
            lineBegin = atSpace ? lastSpace + 1 : i;
            lastSpace = SIZE_MAX;
            x = 0.0f;
            // Measures the part of the word carried to the new line. The index stays put, so the
            // same letter is tested again there.
            for (std::size_t j = lineBegin; j < i; ++j) {
                x += KernedAdvance(j);
            }
            continue;
        }
        if (codePoint == U' ') {
            lastSpace = i;
        }
        x += KernedAdvance(i);
        ++i;
    }
    // The last line is added even when empty: an empty text has one line, and a text ending in a
    // line break has a blank one after it.
    lines_.push_back({lineBegin, codePoints_.size()});
}

void TextLayout::Build(Font& font, std::string_view text, const TextSettings& settings) {
    font_ = &font;
    atlas_ = &font.Atlas(settings.pixelSize);
    Decode(font, text);
    BreakLines(settings.wrap, settings.boxSize.x);

    // Metrics are taken at the atlas's own size, like the advances, so lines and letters agree.
    const FontLineMetrics metrics = font.LineMetrics(static_cast<float>(atlas_->PixelSize()));
    const float lineHeight = (metrics.ascent - metrics.descent + metrics.lineGap) * settings.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    // y points up. In a box 100 high, a block of 40 has its top at 100, 70 or 40 for upper, middle
    // and lower.
    const float top = settings.boxSize.y - (settings.boxSize.y - blockHeight) * VerticalShare(settings.alignment);
    const float horizontalShare = HorizontalShare(settings.alignment);

    glyphs_.clear();
    extent_ = {0.0f, blockHeight};
    for (std::size_t lineIndex = 0; lineIndex < lines_.size(); ++lineIndex) {
        const Line& line = lines_[lineIndex];
        const float lineWidth = Width(line.begin, line.end);
        extent_.x = Mathf::Max(extent_.x, lineWidth);
        float penX = (settings.boxSize.x - lineWidth) * horizontalShare;
        const float baseline = top - metrics.ascent - lineHeight * static_cast<float>(lineIndex);
        // Runs on to the next line's start, so the space swallowed by a wrap still gets an entry,
        // though an undrawn one.
        const std::size_t next = lineIndex + 1 < lines_.size() ? lines_[lineIndex + 1].begin : codePoints_.size();
        for (std::size_t i = line.begin; i < next; ++i) {
            if (codePoints_[i] == U'\n') {
                continue;
            }
            const AtlasGlyph& glyph = atlas_->Glyph(glyphIndices_[i]);
            PlacedGlyph placed;
            placed.codePoint = codePoints_[i];
            placed.glyphIndex = glyphIndices_[i];
            placed.drawn = glyph.drawn && i < line.end;
            if (placed.drawn) {
                placed.quad = Rect(penX + glyph.box.x, baseline + glyph.box.y, glyph.box.width, glyph.box.height);
                placed.uvMin = glyph.uvMin;
                placed.uvMax = glyph.uvMax;
            }
            glyphs_.push_back(placed);
            penX += i + 1 < line.end ? KernedAdvance(i) : advances_[i];
        }
    }
}

void TextLayout::AppendTo(UiDrawList& list, Vector2 origin, float scale, Color32 colour) const {
    // The texture must be chosen before the vertices that use it.
    list.SetTexture(atlas_->GetTexture().get());
    for (const PlacedGlyph& glyph : glyphs_) {
        if (!glyph.drawn) {
            continue;
        }
        const Vector2 min = origin + glyph.quad.min() * scale;
        const Vector2 max = origin + glyph.quad.max() * scale;
        const std::uint32_t a = list.AddVertex(min, glyph.uvMin, colour);
        const std::uint32_t b = list.AddVertex({max.x, min.y}, {glyph.uvMax.x, glyph.uvMin.y}, colour);
        const std::uint32_t c = list.AddVertex(max, glyph.uvMax, colour);
        const std::uint32_t d = list.AddVertex({min.x, max.y}, {glyph.uvMin.x, glyph.uvMax.y}, colour);
        list.AddTriangle(a, b, c);
        list.AddTriangle(a, c, d);
    }
}

}  // namespace Engine
