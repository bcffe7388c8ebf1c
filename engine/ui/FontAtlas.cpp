/*
 * Packs glyph bitmaps into one square texture, left to right in rows, and remembers where each one
 * went. Glyph answers from the map and calls Add only for an index it has not seen; Add rasterises
 * through the font, advances the shared pen and uploads the texture. Space is never reclaimed, so
 * a full atlas stays full.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <bit>

#include "engine/core/Debug.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

// Room for a few hundred glyphs of that size.
int AtlasSide(int pixelSize) {
    // The side is a power of two within 256..2048: size 20 gives 320, rounded up to 512, while
    // size 200 gives 4096 and is cut to 2048.
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixelSize) * 16u)), 256, 2048);
}

}  // namespace

FontAtlas::FontAtlas(const Font& font, int pixelSize)
    : font_(font),
      pixelSize_(pixelSize),
      texture_(std::make_shared<Texture>(AtlasSide(pixelSize), AtlasSide(pixelSize))) {
    texture_->SetName(font.Name() + " " + std::to_string(pixelSize) + "px");
    // Empty texels are white with zero alpha, so filtering at a glyph's edge fades its alpha
    // without darkening its colour.
    texture_->Fill(Color32(255, 255, 255, 0));
    texture_->Apply();
}

const AtlasGlyph& FontAtlas::Glyph(int glyphIndex) {
    if (auto found = glyphs_.find(glyphIndex); found != glyphs_.end()) {
        return found->second;
    }
    // Blanks and glyphs that did not fit are stored too, so they are not rasterised again.
    // References returned earlier stay valid, since an unordered_map does not move its elements
    // when it grows.
    return glyphs_.emplace(glyphIndex, Add(glyphIndex)).first->second;
}

AtlasGlyph FontAtlas::Add(int glyphIndex) {
    const float size = static_cast<float>(pixelSize_);
    AtlasGlyph glyph;
    glyph.advance = font_.Advance(glyphIndex, size);
    const GlyphBitmap bitmap = font_.Rasterise(glyphIndex, size);
    if (bitmap.width == 0) {
        return glyph;
    }
    const int side = texture_->Width();
    // One texel is kept free after each glyph and between rows so neighbours do not bleed in. On a
    // side of 256, a glyph 8 wide at pen 250 needs 259 and starts a new row.
    if (penX_ + bitmap.width + 1 > side) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (bitmap.width + 2 > side || penY_ + bitmap.height + 1 > side) {
        if (!fullReported_) {
            fullReported_ = true;
            Debug::LogWarning("The glyph atlas " + texture_->Name() + " is full: some letters are not drawn.");
        }
        // The advance is already set, so text keeps its spacing even where a letter is not drawn.
        return glyph;
    }
    // The bitmap's rows run from the top, the texture's from the bottom.
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const unsigned char coverage = bitmap.coverage[static_cast<std::size_t>(row * bitmap.width + column)];
            texture_->SetPixel32(penX_ + column, penY_ + bitmap.height - 1 - row, Color32(255, 255, 255, coverage));
        }
    }
    texture_->Apply();
    const float fside = static_cast<float>(side);
    // Flips the rasteriser's y-down box to y-up: top -12 with height 15 gives a bottom edge at -3,
    // three pixels below the baseline.
    glyph.box = Rect(static_cast<float>(bitmap.left), static_cast<float>(-bitmap.top - bitmap.height),
                     static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    glyph.uvMin = {static_cast<float>(penX_) / fside, static_cast<float>(penY_) / fside};
    glyph.uvMax = {static_cast<float>(penX_ + bitmap.width) / fside, static_cast<float>(penY_ + bitmap.height) / fside};
    glyph.drawn = true;
    penX_ += bitmap.width + 1;
    rowHeight_ = std::max(rowHeight_, bitmap.height);
    return glyph;
}

}  // namespace Engine
