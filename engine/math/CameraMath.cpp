/*
 * Converts points between world, viewport and screen space, and builds rays and GL matrices from
 * the same camera fields. Viewport space is the hub: the screen functions go through it, and the
 * world conversions scale by the view's half extent at the point's depth. Nothing is cached, so
 * changed fields take effect on the next call.
 */
#include "engine/math/CameraMath.h"

#include <cmath>

namespace Engine {

namespace {

// Half the view's extent at unit distance: vertically tan(fov / 2), horizontally times aspect.
Vector2 HalfExtentAtUnitDistance(const CameraProjection& camera) {
    // A 60 degree field of view gives tan(30°) = 0.577; at aspect 2 the half width is 1.155.
    const float halfHeight = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * camera.Aspect(), halfHeight};
}

}  // namespace

float CameraProjection::Aspect() const {
    return (pixelWidth * viewportRect.width) / (pixelHeight * viewportRect.height);
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const Vector2 half = HalfExtentAtUnitDistance(*this);
    // The view's edge at this depth lies at local.x = local.z * half.x, which maps to 0.5 + 0.5 =
    // 1; the centre maps to 0.5.
    return {0.5f + 0.5f * local.x / (local.z * half.x), 0.5f + 0.5f * local.y / (local.z * half.y), local.z};
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtentAtUnitDistance(*this);
    const Vector3 local((viewport.x * 2.0f - 1.0f) * half.x * viewport.z,
                        (viewport.y * 2.0f - 1.0f) * half.y * viewport.z, viewport.z);
    return position + rotation * local;
}

Vector3 CameraProjection::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 screen) const {
    // Undoes ViewportToScreenPoint: at pixelWidth 1000 with a rectangle of x 0.5 and width 0.5,
    // screen x 750 gives (0.75 - 0.5) / 0.5 = 0.5.
    return {(screen.x / pixelWidth - viewportRect.x) / viewportRect.width,
            (screen.y / pixelHeight - viewportRect.y) / viewportRect.height, screen.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 viewport) const {
    return {(viewportRect.x + viewport.x * viewportRect.width) * pixelWidth,
            (viewportRect.y + viewport.y * viewportRect.height) * pixelHeight, viewport.z};
}

Ray CameraProjection::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ViewportPointToRay(Vector3 viewport) const {
    // The near plane distance must not be 0, or this point would coincide with the camera and
    // leave the ray without a direction.
    const Vector3 onNearPlane = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return {onNearPlane, onNearPlane - position};
}

Matrix4x4 CameraProjection::ViewMatrix() const {
    // The rightmost factor applies first: move the camera to the origin, then undo its rotation.
    // Swapping them would rotate about the world origin.
    const Matrix4x4 worldToCamera = Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * Matrix4x4::Translate(-position);
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * worldToCamera;
}

Matrix4x4 CameraProjection::ProjectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

}  // namespace Engine
