#pragma once
// Places the letters of a UTF-8 text in a box (pixels, origin bottom left): lines break at '\n'
// and, when wrapping, at the last space that keeps the line inside the box width (inside a word
// when it has none); lines are aligned within the box by the anchor. Bytes that are no UTF-8
// show as U+FFFD. Results are kept in buffers that only grow, so relaying out allocates nothing
// once warmed up (the atlas may still take in new letters).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Font.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    int pixelSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    Vector2 boxSize;
};

struct PlacedGlyph {
    char32_t codePoint = 0;
    int glyphIndex = 0;  // 0: the font has no such letter
    Rect quad;           // pixels in the box; empty for blanks
    Vector2 uvMin;
    Vector2 uvMax;
    bool drawn = false;
};

class TextLayout {
public:
    void Build(Font& font, std::string_view text, const TextSettings& settings);

    // One entry per code point but line breaks, in text order.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The widest line's width and the lines' total height, pixels.
    Vector2 Extent() const { return extent_; }
    // The atlas the quads' texture coordinates refer to.
    const FontAtlas* Atlas() const { return atlas_; }
    // Appends the drawn letters' quads, the box's origin at `origin` and its pixels `scale` units.
    void AppendTo(UiDrawList& list, Vector2 origin, float scale, Color32 colour) const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
    };

    void Decode(Font& font, std::string_view text);
    void BreakLines(bool wrap, float width);
    float Width(std::size_t begin, std::size_t end) const;
    float KernedAdvance(std::size_t index) const;

    std::vector<char32_t> codePoints_;
    std::vector<int> glyphIndices_;
    std::vector<float> advances_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    Font* font_ = nullptr;
    FontAtlas* atlas_ = nullptr;
    Vector2 extent_;
};

}  // namespace Engine
