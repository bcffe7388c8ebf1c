/*
 * Registers the designer-set fields and combines the colour factors for drawing. The state tint is
 * left out of the field table because it is run-time state.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRenderer.h"

namespace Engine {

void Graphic::Describe(FieldTable& table) {
    table.Add("color", &Graphic::color_).Add("raycastTarget", &Graphic::raycastTarget_);
}

Color Graphic::DrawColor() const {
    Color color{color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b, color_.a * stateTint_.a};
    // The renderer is optional and affects alpha only: a colour alpha of 0.5 under a renderer
    // alpha of 0.5 draws at 0.25.
    if (const auto* renderer = GetComponent<CanvasRenderer>()) {
        color.a *= renderer->GetAlpha();
    }
    return color;
}

}  // namespace Engine
