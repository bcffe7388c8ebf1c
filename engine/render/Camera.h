#pragma once
// A perspective camera on a scene object: it looks along its transform's +Z. It draws the
// layers of its culling mask into the screen (or its target texture) after clearing it to its
// background colour; cameras draw in order of depth. The point conversions wrap
// CameraProjection with the camera's transform and the size of what it draws into, so they work
// headless too. No GL here: the renderer registers itself as the CameraRenderer.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/CameraMath.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Renders one camera once (set by the renderer; headless there is none).
class CameraRenderer {
public:
    virtual ~CameraRenderer() = default;
    virtual void RenderCamera(Camera& camera) = 0;
};

class Camera final : public Component {
public:
    static void Describe(FieldTable& table);

    // The first enabled camera, on an active object tagged "MainCamera", in creation order; null
    // when there is none.
    static Camera* Main();
    // Every enabled camera on an active object, by depth (then creation order).
    static const std::vector<Camera*>& AllCameras();

    float FieldOfView() const { return fieldOfView_; }
    // Vertical, in degrees; clamped to 1e-5..179.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Bit i set: objects on layer i are drawn. Every layer by default.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const { return (cullingMask_ >> layer) & 1u; }
    float Depth() const { return depth_; }
    void SetDepth(float depth);
    // The part of the target drawn to, in 0..1 of its size.
    Rect ViewportRect() const { return viewportRect_; }
    void SetViewportRect(Rect rect) { viewportRect_ = rect; }

    // Null: the screen. The caller keeps the texture alive while it is set.
    RenderTexture* TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(RenderTexture* target) { targetTexture_ = target; }

    // Size of the camera's rectangle in pixels (of the target texture, or the screen).
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // See CameraProjection for the conventions (screen pixels from the bottom left, z = distance
    // along the view axis).
    Ray ScreenPointToRay(Vector3 screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vector3 viewport) const { return Projection().ViewportPointToRay(viewport); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return Projection().ViewportToWorldPoint(viewport); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return Projection().ScreenToViewportPoint(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return Projection().ViewportToScreenPoint(viewport); }

    // The camera's projection now (transform, field of view, target size).
    CameraProjection Projection() const;

    // Draws the camera once, now, into its target. Headless (no renderer) a target texture is
    // filled with the background colour.
    void Render();

    static void SetRenderer(CameraRenderer* renderer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Color backgroundColor_ = {0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    float depth_ = 0.0f;
    Rect viewportRect_ = {0.0f, 0.0f, 1.0f, 1.0f};
    RenderTexture* targetTexture_ = nullptr;
};

}  // namespace Engine
