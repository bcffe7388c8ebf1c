#pragma once
// Draws a polyline through its positions as a flat band that faces the camera, its width and
// colour running from the start values at the first point to the end values at the last.
// Positions are world points, or points of the object's space when not in world space.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer final : public Renderer {
public:
    static void Describe(FieldTable& table);

    RendererKind Kind() const override { return RendererKind::Line; }

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones. Negative counts as 0.
    void SetPositionCount(int count);
    // Throws Base::ArgumentOutOfRangeException outside 0..PositionCount()-1.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float width) { startWidth_ = endWidth_ = width; }
    void SetStartWidth(float width) { startWidth_ = width; }
    void SetEndWidth(float width) { endWidth_ = width; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColor(Color color) { startColor_ = endColor_ = color; }
    void SetStartColor(Color color) { startColor_ = color; }
    void SetEndColor(Color color) { endColor_ = color; }
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // The i-th point in world space.
    Vector3 WorldPosition(int index) const;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace Engine
