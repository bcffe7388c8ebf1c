#pragma once
// The root of a piece of UI. A screen-space root canvas (one without a canvas above it) spans the
// whole screen: its rectangle is the screen divided by the scale factor (from a CanvasScaler on
// the same object, else 1), centred on the screen, and its Transform is kept at the screen's
// centre, scaled by the scale factor, so that its elements' world positions are screen pixels
// (and its RectTransform's size delta at the canvas size).
// Screen-space canvases draw over the cameras in order of sorting order, then of enabling.
// A world-space canvas is placed in the world by its Transform: its rectangle (in canvas units)
// is its RectTransform's size about its pivot, at the object's position, turned and scaled by the
// Transform (one canvas unit is one world unit at scale 1). Cameras draw it with the transparent
// world geometry (depth-tested, by sorting order, then far to near); the pointer reaches it by a
// ray from its world camera (the main camera unless set) through the pointer onto its plane.
// Inside a canvas, elements draw in hierarchy order (parents first, siblings in order).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace Engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    static void Describe(FieldTable& table);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    bool IsWorldSpace() const { return renderMode_ == CanvasRenderMode::WorldSpace; }
    // The camera a screen-space-camera canvas is tied to (the overlay is drawn over the whole
    // screen either way), or that casts the pointer's rays onto a world-space canvas.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // The world camera if set, else the main camera; null when there is none.
    Camera* EventCamera() const;

    // No canvas on any ancestor.
    bool IsRootCanvas() const;
    // Screen pixels per canvas unit; 1 for a world-space canvas.
    float ScaleFactor() const;
    // The canvas rectangle in canvas units: centred on the origin in screen space, about the pivot
    // (the origin) in world space.
    Rect CanvasRect() const;
    // Canvas units (origin at the centre) to screen pixels (origin bottom left); for a world-space
    // canvas, to world units.
    Matrix4x4 CanvasToScreen() const;
    // Canvas units to the world (the Transform's position, rotation and scale).
    Matrix4x4 CanvasToWorld() const;
    // The point of a screen point on the canvas, in canvas units, and how far along the event
    // camera's ray it lies (0 in screen space). False when a world-space canvas has no event camera,
    // or the ray runs along its plane or meets it behind the camera.
    bool ScreenToCanvasPoint(Vector2 screenPoint, Vector2& canvasPoint, float& distance) const;
    // Keeps a screen-space root canvas's Transform at the screen's centre, scaled by the scale
    // factor, and its RectTransform's size at the canvas size.
    void PlaceOnScreen();

    // The enabled root canvases on active objects, in drawing order.
    static const std::vector<Canvas*>& RootCanvases();
    // The root canvas on this very object, or null.
    static Canvas* RootCanvasOn(const Engine::GameObject& object);
    // The root canvas an object under it (or itself) belongs to: the top-most canvas on it or
    // above it, or null.
    static Canvas* RootCanvasAbove(const Engine::Transform& transform);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
};

}  // namespace Engine
