/*
 * Works out an element's rectangle and its matrix to the screen by climbing through the parent
 * rectangles to a root canvas, or to the screen when there is none. Sizes and pivot points are
 * computed from the anchors on demand; the Transform's x and y are a copy written by
 * PlaceTransform. TakeTransformMove compares that copy with the Transform to find moves made from
 * outside, and must run before the anchored position is read.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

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

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Taken in here as well because PlaceTransform does nothing on a root canvas or without a
    // parent rectangle.
    TakeTransformMove();
    anchorMin_ = anchor;
    PlaceTransform();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    TakeTransformMove();
    anchorMax_ = anchor;
    PlaceTransform();
}

void RectTransform::SetPivot(Vector2 pivot) {
    TakeTransformMove();
    pivot_ = pivot;
    PlaceTransform();
}

Vector2 RectTransform::AnchoredPosition() const {
    TakeTransformMove();
    return anchoredPosition_;
}

// If no placement can follow, placed_ stays false and later Transform moves are ignored until the
// next placing.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    placed_ = false;  // the new position wins over a pending Transform move
    PlaceTransform();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 position = AnchoredPosition();
    return {position.x, position.y, Transform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    SetAnchoredPosition({position.x, position.y});
    // Read after the call above, so it holds the newly placed x and y. An older copy would write
    // the previous place back, and that would then count as a move.
    const Vector3 local = Transform().LocalPosition();
    Transform().SetLocalPosition({local.x, local.y, position.z});
}

void RectTransform::TakeTransformMove() const {
    const Vector3 local = Transform().LocalPosition();
    if (placed_ && (local.x != placedLocal_.x || local.y != placedLocal_.y)) {
        // Placed at x = 10 and found at 15, the anchored position gains 5. The record then becomes
        // 15, so a second call adds nothing.
        anchoredPosition_ += Vector2{local.x, local.y} - placedLocal_;
        placedLocal_ = {local.x, local.y};
    }
}

void RectTransform::PlaceTransform(const Rect& parentRect) {
    TakeTransformMove();
    const Vector2 point = PivotPoint(parentRect);
    const Vector3 local = Transform().LocalPosition();
    if (local.x != point.x || local.y != point.y) {
        Transform().SetLocalPosition({point.x, point.y, local.z});
    }
    // Recorded so that this write is not taken for an outside move next time.
    placedLocal_ = point;
    placed_ = true;
}

void RectTransform::PlaceTransform() {
    // A root canvas is placed by its canvas, and an element outside any rectangle not at all.
    const RectTransform* parent = ParentRectTransform();
    if (parent != nullptr && Canvas::RootCanvasOn(GameObject()) == nullptr) {
        PlaceTransform(parent->GetRect());
    }
}

// Objects in between without a rectangle are passed over, so their own position, rotation and
// scale do not enter LocalToScreen.
RectTransform* RectTransform::ParentRectTransform() const {
    for (Engine::Transform* at = Transform().Parent(); at != nullptr; at = at->Parent()) {
        if (auto* rect = at->GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

// In a 400 by 300 parent, anchors 0 to 1 and size delta (-20, -20) give 380 by 280; with the pivot
// in the middle the rectangle starts at (-190, -140).
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 anchorSpan = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_);
    const Vector2 size = anchorSpan + sizeDelta_;
    return {-Vector2::Scale(pivot_, size), size};
}

// The pivot also picks the reference point between the anchors: in a parent from -100 to 100,
// anchors 0 and 0.5 lie at -100 and 0, and pivot 0.5 gives -50 before the anchored position is
// added. The size delta has no part in it.
Vector2 RectTransform::PivotPoint(const Rect& parentRect) const {
    const Vector2 anchorMinPoint = parentRect.position() + Vector2::Scale(parentRect.size(), anchorMin_);
    const Vector2 anchorMaxPoint = parentRect.position() + Vector2::Scale(parentRect.size(), anchorMax_);
    return anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_) + anchoredPosition_;
}

Matrix4x4 RectTransform::LocalToParent(const Rect& parentRect) const {
    // PivotPoint reads the stored anchored position directly, so a pending move has to be added
    // first.
    TakeTransformMove();
    const Vector2 pivotPoint = PivotPoint(parentRect);
    return Matrix4x4::TRS({pivotPoint.x, pivotPoint.y, 0.0f}, Transform().LocalRotation(), Transform().LocalScale());
}

void RectTransform::ParentFrame(Rect& parentRect, Matrix4x4& parentToScreen) const {
    if (const RectTransform* parent = ParentRectTransform()) {
        parentRect = parent->GetRect();
        parentToScreen = parent->LocalToScreen();
    } else if (const Canvas* canvas = Canvas::RootCanvasAbove(Transform())) {
        // A canvas object without a rectangle transform of its own still frames its elements.
        parentRect = canvas->CanvasRect();
        parentToScreen = canvas->CanvasToScreen();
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

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& localPoint) const {
    Vector3 onScreen{screenPoint.x, screenPoint.y, 0.0f};
    if (const Canvas* canvas = Canvas::RootCanvasAbove(Transform())) {
        Vector2 canvasPoint;
        float distance = 0.0f;
        if (!canvas->ScreenToCanvasPoint(screenPoint, canvasPoint, distance)) {
            return false;
        }
        // The hit on the canvas plane is mapped back through the canvas matrix, which puts it in
        // the space LocalToScreen maps to, world units included.
        onScreen = canvas->CanvasToScreen().MultiplyPoint3x4({canvasPoint.x, canvasPoint.y, 0.0f});
    }
    const Vector3 local = LocalToScreen().Inverse().MultiplyPoint3x4(onScreen);
    // Rejects a result that cannot be used; localPoint is written only when the call succeeds.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return false;
    }
    localPoint = {local.x, local.y};
    return true;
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
        // The first corner replaces the zero start values. Otherwise an element from 100 to 200
        // would get bounds starting at 0.
        min = i == 0 ? flat : Vector2::Min(min, flat);
        max = i == 0 ? flat : Vector2::Max(max, flat);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Engine
