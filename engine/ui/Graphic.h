#pragma once
// The base of the drawn UI elements (images, raw images, texts): a colour, and whether the
// element is a pointer target (takes pointer presses, and hides what lies under it from them).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

// Where an element is drawn this frame.
struct UiElementFrame {
    Rect rect;                 // the element's rectangle in its own space
    Matrix4x4 localToScreen;   // own space to screen pixels (to canvas units on a world-space canvas)
    float canvasScale = 1.0f;  // screen pixels per canvas unit
};

class Graphic : public Component {
public:
    static void Describe(FieldTable& table);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // A multiplier of the colour set by the element's state (a button held down), not by design.
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // The colour drawn: the colour times the state tint, with the alpha of a CanvasRenderer on
    // the object.
    Color DrawColor() const;
    // Appends this element's triangles.
    virtual void Draw(UiDrawList& list, const UiElementFrame& frame) const = 0;

protected:
    Graphic() = default;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color stateTint_ = Color::White();
};

}  // namespace Engine
