/*
 * Loads a TrueType file into memory and answers glyph questions from it through stb_truetype:
 * metrics, kerning and coverage bitmaps, all scaled to a pixel size. Load builds the font only
 * after parsing succeeds, and Default keeps one shared result for the whole process. Atlas hands
 * out one glyph cache per size, and those caches call back into Advance and Rasterise on this same
 * font.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>

#include "base/Exceptions.h"
#include "engine/core/Debug.h"

namespace Engine {

// The parsed info points into the file's bytes rather than copying them, so both live together and
// data must not be resized or released once the font is initialised.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    auto face = std::make_unique<Face>();
    // When the size query fails, size holds no usable length, so the buffer stays empty and the
    // check below throws.
    face->data.resize(error ? 0 : size);
    if (error || !file || !file.read(reinterpret_cast<char*>(face->data.data()), static_cast<std::streamsize>(size))) {
        throw Base::ArgumentException("The font file " + path.string() + " cannot be read.", "path");
    }
    const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (face->data.size() < 12 || offset < 0 || stbtt_InitFont(&face->info, face->data.data(), offset) == 0) {
        throw Base::ArgumentException("The file " + path.string() + " is no TrueType font.", "path");
    }
    return std::shared_ptr<Font>(new Font(path.stem().string(), std::move(face)));
}

std::shared_ptr<Font> Font::Default() {
    // The search runs once, on the first call, and its outcome is kept even when it is null: a
    // font installed later is not noticed until the program restarts.
    static const std::shared_ptr<Font> font = [] {
        const std::filesystem::path candidates[] = {
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            std::filesystem::path(AC_ASSETS_DIR) / "fonts" / "DejaVuSans.ttf",
        };
        for (const auto& candidate : candidates) {
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) {
                // An unreadable or invalid candidate is only logged, so the next path still gets
                // its turn.
                try {
                    return Load(candidate);
                } catch (const Base::ArgumentException& exception) {
                    Debug::LogWarning(exception.what());
                }
            }
        }
        Debug::LogWarning("No usable DejaVuSans.ttf (install fonts-dejavu-core): texts are not drawn.");
        return std::shared_ptr<Font>();
    }();
    return font;
}

Font::Font(std::string name, std::unique_ptr<Face> face) : name_(std::move(name)), face_(std::move(face)) {}

// Defined here because destroying the unique_ptr needs the complete Face type, which the header
// only declares.
Font::~Font() = default;

int Font::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint));
}

FontLineMetrics Font::LineMetrics(float pixelSize) const {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
    // The pixel size maps to the font's em square, not to ascent minus descent. With 2048 units
    // per em at 16 pixels, a value of 1024 units becomes 8 pixels. Advance, Kerning and Rasterise
    // use the same scale, so their results fit together.
    const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale,
            static_cast<float>(lineGap) * scale};
}

float Font::Advance(int glyph, float pixelSize) const {
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &leftBearing);
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
}

float Font::Kerning(int glyph, int nextGlyph, float pixelSize) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, glyph, nextGlyph)) *
           stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
}

GlyphBitmap Font::Rasterise(int glyph, float pixelSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
    GlyphBitmap bitmap;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyph, scale, scale, &bitmap.left, &bitmap.top, &x1, &y1);
    bitmap.width = x1 - bitmap.left;
    bitmap.height = y1 - bitmap.top;
    // Blank glyphs such as a space have an empty box. Both sizes are set to 0 because FontAtlas
    // tests the width alone to recognise them.
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        bitmap.width = 0;
        bitmap.height = 0;
        return bitmap;
    }
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    // The stride equals the width, so rows are packed without padding and a pixel is found at row
    // * width + column.
    stbtt_MakeGlyphBitmap(&face_->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                          glyph);
    return bitmap;
}

FontAtlas& Font::Atlas(int pixelSize) {
    // Clamping comes before the lookup, so 0 and negative sizes share the atlas of size 1 instead
    // of creating their own entries.
    pixelSize = pixelSize < 1 ? 1 : pixelSize;
    auto& atlas = atlases_[pixelSize];
    if (!atlas) {
        // The atlas keeps a reference to this font, which therefore has to outlive it; owning the
        // atlases in the font ensures that.
        atlas = std::make_unique<FontAtlas>(*this, pixelSize);
    }
    return *atlas;
}

}  // namespace Engine
