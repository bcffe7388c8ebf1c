/*
 * Converts points of an element's rectangle into screen vertices of one colour and joins them into
 * triangles. The constructor selects the texture, both Add overloads end in the same transform,
 * and Quad builds on them.
 */
#include "engine/ui/UiMeshWriter.h"

namespace Engine {

// The list and the matrix are kept by reference, so both must outlive the writer.
UiMeshWriter::UiMeshWriter(UiDrawList& list, const Matrix4x4& localToScreen, const Texture* texture, Rect rect,
                           Vector2 uvMin, Vector2 uvMax, Color32 color)
    : list_(list), localToScreen_(localToScreen), rect_(rect), uvMin_(uvMin), uvMax_(uvMax), color_(color) {
    list_.SetTexture(texture);
}

std::uint32_t UiMeshWriter::Add(Vector2 localPoint) {
    // A rectangle without width or height uses uvMin instead of dividing by zero. With x 10 and
    // width 40, point 30 gives 0.5, and point 60 extrapolates to 1.25.
    const Vector2 normalized{rect_.width != 0.0f ? (localPoint.x - rect_.x) / rect_.width : 0.0f,
                             rect_.height != 0.0f ? (localPoint.y - rect_.y) / rect_.height : 0.0f};
    return Add(localPoint, {Mathf::LerpUnclamped(uvMin_.x, uvMax_.x, normalized.x),
                            Mathf::LerpUnclamped(uvMin_.y, uvMax_.y, normalized.y)});
}

std::uint32_t UiMeshWriter::Add(Vector2 localPoint, Vector2 uv) {
    const Vector3 screen = localToScreen_.MultiplyPoint3x4({localPoint.x, localPoint.y, 0.0f});
    return list_.AddVertex({screen.x, screen.y}, uv, color_);
}

void UiMeshWriter::Quad(Vector2 normalizedMin, Vector2 normalizedMax) {
    const Vector2 min = rect_.NormalizedToPoint(normalizedMin);
    const Vector2 max = rect_.NormalizedToPoint(normalizedMax);
    const std::uint32_t a = Add(min);
    const std::uint32_t b = Add({max.x, min.y});
    const std::uint32_t c = Add(max);
    const std::uint32_t d = Add({min.x, max.y});
    Triangle(a, b, c);
    Triangle(a, c, d);
}

}  // namespace Engine
