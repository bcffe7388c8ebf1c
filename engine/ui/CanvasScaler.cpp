/*
 * Turns the scaler's settings into one factor of screen pixels per canvas unit, falling back to 1
 * whenever the inputs give no usable number.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace Engine {

void CanvasScaler::Describe(FieldTable& table) {
    table.Add("uiScaleMode", &CanvasScaler::scaleMode_)
        .Add("referenceResolution", &CanvasScaler::referenceResolution_, FieldLimit::Between(1, 16384))
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_, FieldLimit::Between(0, 1))
        .Add("scaleFactor", &CanvasScaler::scaleFactor_, FieldLimit::Above(0, 100));
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    float factor = scaleFactor_;
    if (scaleMode_ == CanvasScaleMode::ScaleWithScreenSize) {
        if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenSize.x <= 0.0f ||
            screenSize.y <= 0.0f) {
            return 1.0f;
        }
        const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
        const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
        // Blending logarithms makes doubling one axis and halving the other cancel out at match
        // 0.5. A 2160x1920 screen against 1080x1920 gives logs 1 and 0, so match 0.5 yields 2^0.5,
        // about 1.41.
        factor = std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_));
    }
    // The setters check nothing, so a zero, negative or NaN factor can reach this point.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

}  // namespace Engine
