#pragma once
// Writes one element's triangles into the draw list: points in the element's own space go
// through its matrix to screen pixels; texture coordinates map the element's rectangle onto the
// texture rectangle uvMin..uvMax.
#include <cstdint>

#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

class UiMeshWriter {
public:
    UiMeshWriter(UiDrawList& list, const Matrix4x4& localToScreen, const Texture* texture, Rect rect, Vector2 uvMin,
                 Vector2 uvMax, Color32 color);

    // A vertex at a point of the own space, textured by its place in the rectangle.
    std::uint32_t Add(Vector2 localPoint);
    // A vertex with explicit texture coordinates.
    std::uint32_t Add(Vector2 localPoint, Vector2 uv);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { list_.AddTriangle(a, b, c); }
    // The part of the rectangle between two normalised corners (0..1 of the rectangle).
    void Quad(Vector2 normalizedMin, Vector2 normalizedMax);

    const Rect& ElementRect() const { return rect_; }

private:
    UiDrawList& list_;
    const Matrix4x4& localToScreen_;
    Rect rect_;
    Vector2 uvMin_;
    Vector2 uvMax_;
    Color32 color_;
};

}  // namespace Engine
