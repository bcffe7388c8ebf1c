#pragma once
// The glyphs of one font at one pixel size, packed in rows into a texture as they are first
// needed (white, with the glyph's coverage as alpha). Once a glyph is in, asking for it again
// costs a lookup and allocates nothing.
#include <memory>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Font;

struct AtlasGlyph {
    Rect box;       // relative to the pen on the baseline, pixels, y up
    Vector2 uvMin;  // texture coordinates of the box's corners
    Vector2 uvMax;
    float advance = 0.0f;
    bool drawn = false;  // false for blanks (spaces) and glyphs that did not fit
};

class FontAtlas {
public:
    FontAtlas(const Font& font, int pixelSize);

    int PixelSize() const { return pixelSize_; }
    const AtlasGlyph& Glyph(int glyphIndex);
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

private:
    AtlasGlyph Add(int glyphIndex);

    const Font& font_;
    int pixelSize_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<int, AtlasGlyph> glyphs_;
    int penX_ = 1;
    int penY_ = 1;
    int rowHeight_ = 0;
    bool fullReported_ = false;
};

}  // namespace Engine
