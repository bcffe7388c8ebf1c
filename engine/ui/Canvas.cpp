/*
 * Keeps the list of enabled canvases and converts between screen pixels, canvas units and the
 * world. The sizing and mapping methods branch on the render mode: a screen-space canvas works
 * from the screen size and ScaleFactor, a world-space one from its Transform and RectTransform.
 * OnEnable and OnDisable maintain the shared list, from which RootCanvases builds the drawing
 * order. PlaceOnScreen copies the screen-space results into the Transform, so it has to run again
 * after the screen size or scale factor changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/math/Plane.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Enabled canvases in enabling order; RootCanvases sorts a copy by sorting order.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

void Canvas::Describe(FieldTable& table) {
    table.Add("sortingOrder", &Canvas::sortingOrder_, FieldLimit::Between(-32768, 32767))
        .Add("renderMode", &Canvas::renderMode_)
        .Add("worldCamera", &Canvas::worldCamera_);
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

// Erasing keeps the rest in enabling order, which decides ties in RootCanvases.
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so a canvas does not count itself.
    for (Engine::Transform* at = Transform().Parent(); at != nullptr; at = at->Parent()) {
        if (at->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

Camera* Canvas::EventCamera() const { return worldCamera_ ? worldCamera_.Get() : Camera::Main(); }

float Canvas::ScaleFactor() const {
    if (IsWorldSpace()) {
        return 1.0f;
    }
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

Rect Canvas::CanvasRect() const {
    if (IsWorldSpace()) {
        const auto* rect = GetComponent<RectTransform>();
        const Vector2 size = rect != nullptr ? rect->SizeDelta() : Vector2{100.0f, 100.0f};
        const Vector2 pivot = rect != nullptr ? rect->Pivot() : Vector2{0.5f, 0.5f};
        // Puts the pivot on the origin: a size of 100 by 100 with pivot (0.5, 0.5) starts at (-50,
        // -50).
        return {-Vector2::Scale(pivot, size), size};
    }
    // A 1920 by 1080 screen at scale factor 2 gives a 960 by 540 canvas starting at (-480, -270).
    const Vector2 size = ScreenSize() / ScaleFactor();
    return {size * -0.5f, size};
}

Matrix4x4 Canvas::CanvasToScreen() const {
    if (IsWorldSpace()) {
        return CanvasToWorld();
    }
    const Vector2 centre = ScreenSize() * 0.5f;
    const float scale = ScaleFactor();
    // The scale applies first, then the move: at factor 2 on a 1920 by 1080 screen, canvas point
    // (240, 0) becomes (480, 0), then (1440, 540).
    return Matrix4x4::Translate({centre.x, centre.y, 0.0f}) * Matrix4x4::Scale({scale, scale, 1.0f});
}

Matrix4x4 Canvas::CanvasToWorld() const {
    return Matrix4x4::TRS(Transform().Position(), Transform().Rotation(), Transform().LossyScale());
}

// On false, canvasPoint and distance are left untouched.
bool Canvas::ScreenToCanvasPoint(Vector2 screenPoint, Vector2& canvasPoint, float& distance) const {
    if (!IsWorldSpace()) {
        const float scale = ScaleFactor();
        canvasPoint = (screenPoint - ScreenSize() * 0.5f) / scale;
        distance = 0.0f;
        return true;
    }
    const Camera* camera = EventCamera();
    if (camera == nullptr) {
        return false;
    }
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    const Plane plane(Transform().Forward(), Transform().Position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) {
        return false;
    }
    const Vector3 local = CanvasToWorld().Inverse().MultiplyPoint3x4(ray.GetPoint(enter));
    // A Transform with a zero scale has no true inverse, so a point that comes out infinite or NaN
    // counts as a miss.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return false;
    }
    canvasPoint = {local.x, local.y};
    distance = enter;
    return true;
}

void Canvas::PlaceOnScreen() {
    if (IsWorldSpace()) {
        return;
    }
    const Vector2 centre = ScreenSize() * 0.5f;
    const float scale = ScaleFactor();
    const Vector3 position{centre.x, centre.y, 0.0f};
    const Vector3 localScale{scale, scale, scale};
    // Position and scale are written only when they differ, so a frame without changes does not
    // touch them.
    if (Transform().Position() != position) {
        Transform().SetPosition(position);
    }
    if (Transform().LocalScale() != localScale) {
        Transform().SetLocalScale(localScale);
    }
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetSizeDelta(CanvasRect().size());
    }
}

// Each call refills and returns the same static vector, so a caller must not go on walking an
// earlier result after calling again.
const std::vector<Canvas*>& Canvas::RootCanvases() {
    static std::vector<Canvas*> ordered;
    ordered.clear();
    for (Canvas* canvas : EnabledCanvases()) {
        if (canvas->IsRootCanvas()) {
            ordered.push_back(canvas);
        }
    }
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (this runs every frame).
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        Canvas* moving = ordered[i];
        std::size_t at = i;
        // The strict comparison stops at equal orders, so ties stay in enabling order: orders 5,
        // 0, 5 become 0, 5, 5 with the earlier 5 still first.
        for (; at > 0 && ordered[at - 1]->sortingOrder_ > moving->sortingOrder_; --at) {
            ordered[at] = ordered[at - 1];
        }
        ordered[at] = moving;
    }
    return ordered;
}

Canvas* Canvas::RootCanvasOn(const Engine::GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
}

Canvas* Canvas::RootCanvasAbove(const Engine::Transform& transform) {
    Canvas* root = nullptr;
    for (const Engine::Transform* at = &transform; at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<Canvas>()) {
            // No early exit: each canvas found higher up replaces the last, leaving the top-most.
            root = canvas;
        }
    }
    return root;
}

}  // namespace Engine
