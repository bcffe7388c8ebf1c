#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void RectTransform::Describe(FieldTable& table) {
    table.Add("anchorMin", &RectTransform::anchorMin_)
        .Add("anchorMax", &RectTransform::anchorMax_)
        .Add("pivot", &RectTransform::pivot_)
        .Add("anchoredPosition", &RectTransform::anchoredPosition_)
        .Add("sizeDelta", &RectTransform::sizeDelta_);
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, Transform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    anchoredPosition_ = {position.x, position.y};
    const Vector3 local = Transform().LocalPosition();
    Transform().SetLocalPosition({local.x, local.y, position.z});
}

RectTransform* RectTransform::ParentRectTransform() const {
    for (Engine::Transform* at = Transform().Parent(); at != nullptr; at = at->Parent()) {
        if (auto* rect = at->GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 anchorSpan = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_);
    const Vector2 size = anchorSpan + sizeDelta_;
    return {-Vector2::Scale(pivot_, size), size};
}

Matrix4x4 RectTransform::LocalToParent(const Rect& parentRect) const {
    const Vector2 anchorMinPoint = parentRect.position() + Vector2::Scale(parentRect.size(), anchorMin_);
    const Vector2 anchorMaxPoint = parentRect.position() + Vector2::Scale(parentRect.size(), anchorMax_);
    const Vector2 pivotPoint =
        anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_) + anchoredPosition_;
    return Matrix4x4::TRS({pivotPoint.x, pivotPoint.y, 0.0f}, Transform().LocalRotation(), Transform().LocalScale());
}

void RectTransform::ParentFrame(Rect& parentRect, Matrix4x4& parentToScreen) const {
    if (const RectTransform* parent = ParentRectTransform()) {
        parentRect = parent->GetRect();
        parentToScreen = parent->LocalToScreen();
    } else {
        parentRect = Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        parentToScreen = Matrix4x4::Identity();
    }
}

Rect RectTransform::GetRect() const {
    if (const Canvas* canvas = Canvas::RootCanvasOn(GameObject())) {
        return canvas->CanvasRect();
    }
    Rect parentRect;
    Matrix4x4 parentToScreen;
    ParentFrame(parentRect, parentToScreen);
    return RectIn(parentRect);
}

Matrix4x4 RectTransform::LocalToScreen() const {
    if (const Canvas* canvas = Canvas::RootCanvasOn(GameObject())) {
        return canvas->CanvasToScreen();
    }
    Rect parentRect;
    Matrix4x4 parentToScreen;
    ParentFrame(parentRect, parentToScreen);
    return parentToScreen * LocalToParent(parentRect);
}

Rect RectTransform::ScreenRect() const {
    const Rect rect = GetRect();
    const Matrix4x4 toScreen = LocalToScreen();
    Vector2 min{0.0f, 0.0f};
    Vector2 max{0.0f, 0.0f};
    const Vector2 corners[4] = {rect.min(), {rect.xMax(), rect.yMin()}, rect.max(), {rect.xMin(), rect.yMax()}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 point = toScreen.MultiplyPoint3x4({corners[i].x, corners[i].y, 0.0f});
        const Vector2 flat{point.x, point.y};
        min = i == 0 ? flat : Vector2::Min(min, flat);
        max = i == 0 ? flat : Vector2::Max(max, flat);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Engine
