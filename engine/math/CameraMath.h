#pragma once
// The pure projection maths of a perspective camera. The camera looks along its +Z in the
// engine's left-handed space. Screen points are pixels with the origin at the bottom left of the
// target; viewport points run 0..1 across the camera's own rectangle. In both, z is the distance
// along the view axis in world units.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct CameraProjection {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Size of the render target (the screen) in pixels; both must be set, and positive.
    float pixelWidth = 0.0f;
    float pixelHeight = 0.0f;
    // The part of the target the camera draws to, in 0..1 of the target's size.
    Rect viewportRect = {0.0f, 0.0f, 1.0f, 1.0f};

    // Width over height of the camera's rectangle in pixels.
    float Aspect() const;

    // Points behind the camera come out mirrored through the centre, with a negative z; points
    // level with the camera (z = 0) have no projection and give non-finite x and y.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through the given point, away from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // World to GL eye space: the camera's +Z becomes GL's -Z.
    Matrix4x4 ViewMatrix() const;
    // GL perspective projection for this camera.
    Matrix4x4 ProjectionMatrix() const;
};

}  // namespace Engine
