/*
 * Keeps a shared registry of enabled cameras and gives each its projection and render call.
 * Enabling inserts a camera in creation order, the order Main searches; AllCameras sorts a copy by
 * depth, rebuilt only after enabling, disabling or SetDepth has marked it stale. Sizes come from
 * the target texture when one is set, else from the screen. Render hands the camera to the
 * registered renderer, or without one at most fills the target.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

struct CameraRegistry {
    // Enabled cameras in their objects' creation order.
    std::vector<Camera*> enabled;
    // Depth-sorted copy of enabled, current only while depthOrderStale is false.
    std::vector<Camera*> byDepth;
    bool depthOrderStale = true;
    CameraRenderer* renderer = nullptr;
};

CameraRegistry& Registry() {
    static CameraRegistry registry;
    return registry;
}

bool CreatedBefore(const Camera* a, const Camera* b) {
    // The objects' ids decide first; two cameras on one object fall back to their own ids.
    if (a->GameObject().InstanceId() != b->GameObject().InstanceId()) {
        return a->GameObject().InstanceId() < b->GameObject().InstanceId();
    }
    return a->InstanceId() < b->InstanceId();
}

}  // namespace

void Camera::Describe(FieldTable& table) {
    table.Add("fieldOfView", &Camera::fieldOfView_, FieldLimit::Above(0, 179))
        .Add("nearClipPlane", &Camera::nearClipPlane_, FieldLimit::Above(0, 1e7))
        .Add("farClipPlane", &Camera::farClipPlane_, FieldLimit::Above(0, 1e7))
        .Require<Camera>(
            "farClipPlane", [](const Camera& camera) { return camera.nearClipPlane_ < camera.farClipPlane_; },
            "the far clip plane must lie beyond nearClipPlane")
        .Add("backgroundColor", &Camera::backgroundColor_)
        .Add("clearFlags", &Camera::clearFlags_)
        .Add("cullingMask", &Camera::cullingMask_)
        .Add("depth", &Camera::depth_);
}

Camera* Camera::Main() {
    for (Camera* camera : Registry().enabled) {
        if (camera->GameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    CameraRegistry& registry = Registry();
    if (registry.depthOrderStale) {
        registry.byDepth = registry.enabled;
        std::sort(registry.byDepth.begin(), registry.byDepth.end(), [](const Camera* a, const Camera* b) {
            // Depths 1, 0, 0 come out as the two zeros in creation order, then the 1.
            return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : CreatedBefore(a, b);
        });
        registry.depthOrderStale = false;
    }
    // The reference is to the shared list, which a later call may rewrite once a camera has
    // changed.
    return registry.byDepth;
}

void Camera::OnEnable() {
    auto& enabled = Registry().enabled;
    // upper_bound needs the list sorted by CreatedBefore, and inserting at its result keeps it so:
    // object id 5 goes between 3 and 9.
    enabled.insert(std::upper_bound(enabled.begin(), enabled.end(), this, CreatedBefore), this);
    Registry().depthOrderStale = true;
}

void Camera::OnDisable() {
    auto& enabled = Registry().enabled;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
    Registry().depthOrderStale = true;
}

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f); }

void Camera::SetDepth(float depth) {
    depth_ = depth;
    Registry().depthOrderStale = true;
}

int Camera::PixelWidth() const {
    const int target = targetTexture_ != nullptr ? targetTexture_->Width() : Screen::Width();
    // Half of a 1080-pixel target gives 540. The minimum of 1, used for the height too, keeps
    // Aspect from dividing by zero when the rectangle is empty.
    return std::max(1, Mathf::RoundToInt(viewportRect_.width * static_cast<float>(target)));
}

int Camera::PixelHeight() const {
    const int target = targetTexture_ != nullptr ? targetTexture_->Height() : Screen::Height();
    return std::max(1, Mathf::RoundToInt(viewportRect_.height * static_cast<float>(target)));
}

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

CameraProjection Camera::Projection() const {
    CameraProjection projection;
    projection.position = Transform().Position();
    projection.rotation = Transform().Rotation();
    projection.fieldOfView = fieldOfView_;
    projection.nearClipPlane = nearClipPlane_;
    projection.farClipPlane = farClipPlane_;
    // The whole target's size, not PixelWidth(), because the viewport rectangle is passed on
    // separately below.
    projection.pixelWidth = static_cast<float>(targetTexture_ != nullptr ? targetTexture_->Width() : Screen::Width());
    projection.pixelHeight =
        static_cast<float>(targetTexture_ != nullptr ? targetTexture_->Height() : Screen::Height());
    projection.viewportRect = viewportRect_;
    return projection;
}

void Camera::Render() {
    if (CameraRenderer* renderer = Registry().renderer) {
        renderer->RenderCamera(*this);
    } else if (targetTexture_ != nullptr && clearFlags_ == CameraClearFlags::SolidColor) {
        // The Depth and Nothing flags leave the texture as it was, and with no target a headless
        // render does nothing.
        targetTexture_->Pixels().Fill(Color32(backgroundColor_));
    }
}

// The registry does not own the renderer: pass null before destroying it, or Render would still
// call it.
void Camera::SetRenderer(CameraRenderer* renderer) { Registry().renderer = renderer; }

}  // namespace Engine
