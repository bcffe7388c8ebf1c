#pragma once
// The root of a piece of screen-space UI. A root canvas (one without a canvas above it) spans the
// whole screen: its rectangle is the screen divided by the scale factor (from a CanvasScaler on
// the same object, else 1), centred on the screen. Canvases draw in order of sorting order, then
// of enabling; inside one, elements draw in hierarchy order (parents first, siblings in order).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace Engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Component {
public:
    static void Describe(FieldTable& table);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    // The camera a screen-space-camera canvas is tied to; the overlay is drawn over the whole
    // screen either way.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

    // No canvas on any ancestor.
    bool IsRootCanvas() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas rectangle in canvas units, centred on the origin.
    Rect CanvasRect() const;
    // Canvas units (origin at the centre) to screen pixels (origin bottom left).
    Matrix4x4 CanvasToScreen() const;

    // The enabled root canvases on active objects, in drawing order.
    static const std::vector<Canvas*>& RootCanvases();
    // The root canvas on this very object, or null.
    static Canvas* RootCanvasOn(const Engine::GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
};

}  // namespace Engine
