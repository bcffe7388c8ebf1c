#pragma once
// A TrueType font (rasterised with stb_truetype) with one glyph atlas per pixel size, filled on
// demand. The default font is DejaVu Sans, looked up at run time.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SharedAssetField.h"
#include "engine/ui/FontAtlas.h"

namespace Engine {

struct FontLineMetrics {
    float ascent = 0.0f;   // above the baseline, pixels
    float descent = 0.0f;  // below the baseline, pixels (negative)
    float lineGap = 0.0f;
};

// A glyph's coverage bitmap, rows from the top, and its box relative to the pen on the baseline
// (y down, as the rasteriser gives it).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<unsigned char> coverage;
};

class Font {
public:
    // Throws Base::ArgumentException when the file cannot be read or is no TrueType font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // DejaVu Sans from the system's fonts (or the assets' fonts folder); null, with a warning
    // in the log, when it is not there.
    static std::shared_ptr<Font> Default();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Name() const { return name_; }
    // 0 when the font has no glyph for the code point.
    int GlyphIndex(char32_t codePoint) const;
    FontLineMetrics LineMetrics(float pixelSize) const;
    float Advance(int glyph, float pixelSize) const;
    float Kerning(int glyph, int nextGlyph, float pixelSize) const;
    GlyphBitmap Rasterise(int glyph, float pixelSize) const;

    // The atlas of that pixel size (at least 1), made on first use.
    FontAtlas& Atlas(int pixelSize);

private:
    struct Face;
    Font(std::string name, std::unique_ptr<Face> face);

    std::string name_;
    std::unique_ptr<Face> face_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

template <>
struct FieldTraits<std::shared_ptr<Font>> : SharedAssetFieldTraits<Font> {};

}  // namespace Engine
