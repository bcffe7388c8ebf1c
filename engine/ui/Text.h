#pragma once
// A UI text: UTF-8 letters of a font (DejaVu Sans unless set) at a size in canvas units, in the
// colour, aligned in the rectangle and wrapped at its width unless told to overflow. Letters are
// rasterised at the size they have on the screen, so they stay crisp at any canvas scale.
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    // Pixels at a canvas scale of 1, at most: a glyph atlas of that size stays a few megabytes.
    static constexpr int MaxFontSize = 500;

    static void Describe(FieldTable& table);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // The font drawn: the one set, else the default; null when there is none.
    std::shared_ptr<Font> GetFont() const { return font_ ? font_ : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

    // Lays the text out for a rectangle of that size at that canvas scale.
    const TextLayout& Layout(Vector2 rectSize, float canvasScale) const;
    void Draw(UiDrawList& list, const UiElementFrame& frame) const override;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    float lineSpacing_ = 1.0f;
    std::shared_ptr<Font> font_;
    mutable TextLayout layout_;
};

}  // namespace Engine
