#pragma once
// The per-element draw state of a UI element: an alpha that multiplies its graphic's colour.
#include "engine/core/Component.h"

namespace Engine {

class CanvasRenderer final : public Component {
public:
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

private:
    float alpha_ = 1.0f;
};

}  // namespace Engine
