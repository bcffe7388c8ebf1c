#pragma once
// A line of diagnostics text (a frame-rate readout) drawn over everything, the UI included, in
// screen pixels: its upper-left corner `offset` pixels right of and below the screen's upper-left
// corner, its letters `fontSize` pixels tall, in its colour, not wrapped. Labels draw in enabling
// order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class OverlayLabel final : public Component {
public:
    static void Describe(FieldTable& table);

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) { text_.assign(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Appends the letters for a screen of that height; nothing for an empty text or a size below 1.
    void Draw(UiDrawList& list, int screenHeight) const;

    // The enabled labels on active objects, in enabling order.
    static const std::vector<OverlayLabel*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    int fontSize_ = 14;
    Color color_ = Color::White();
    Vector2 offset_;
    mutable TextLayout layout_;
};

}  // namespace Engine
