#pragma once
// A text placed in the 3D world: its anchor point sits at the object's position and the letters
// face the screen, one em being characterSize world units tall at the object's distance from
// the main camera. It is drawn with the overlay, under every canvas, and not at all behind the
// camera or without one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class WorldText final : public Component {
public:
    static void Describe(FieldTable& table);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }

    // Appends the letters as seen by the main camera.
    void Draw(UiDrawList& list) const;

    // The enabled world texts on active objects, in enabling order.
    static const std::vector<WorldText*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    float characterSize_ = 1.0f;
    Color color_ = Color::White();
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    mutable TextLayout layout_;
};

}  // namespace Engine
