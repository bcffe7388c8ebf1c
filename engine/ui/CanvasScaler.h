#pragma once
// How a canvas scales with the screen: with ScaleWithScreenSize the canvas keeps the reference
// resolution's proportions, matching the screen's width (match 0), height (match 1) or a
// logarithmic blend of both; ConstantPixelSize keeps one canvas unit per scaleFactor pixels.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
public:
    static void Describe(FieldTable& table);

    CanvasScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    float ConstantScaleFactor() const { return scaleFactor_; }
    void SetConstantScaleFactor(float factor) { scaleFactor_ = factor; }

    // Screen pixels per canvas unit on a screen of that size; 1 for a degenerate setting.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 1.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace Engine
