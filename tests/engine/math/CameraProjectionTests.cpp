/*
 * Checks that a camera maps points between world, viewport and screen space and back, with
 * hand-computed frustum geometry as the reference. Two fixtures feed the tests: an untransformed
 * portrait camera, whose expected values can be worked out directly, and a moved and turned copy
 * that exposes mistakes in transform order. Later tests lean on the same mapping in reverse, for
 * rays and round trips, and then compare it with the view and projection matrices. Viewport and
 * screen points carry depth along the view axis in z, not distance from the camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/CameraMath.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

constexpr float kEps = 1e-4f;

// A portrait phone camera at the origin looking along +Z.
CameraProjection PhoneCamera() {
    // Fields not set here keep their defaults, and the expected values below depend on a default
    // vertical field of view of 60 degrees.
    CameraProjection camera;
    camera.pixelWidth = 1080;
    camera.pixelHeight = 1920;
    return camera;
}

// Pitch applies before yaw, so this camera looks along +X tilted 10 degrees down. With no
// component of the position zero, a skipped or misordered translation shows up.
CameraProjection TurnedCamera() {
    CameraProjection camera = PhoneCamera();
    camera.position = {1, 2, 3};
    camera.rotation = Quaternion::Euler(10, 90, 0);
    return camera;
}

// Half the visible height at depth 1, about 0.577. At depth 10 the top edge is therefore about
// 5.77 above the axis.
const float kTanHalfFov = std::tan(30.0f * Mathf::Deg2Rad);
// Width over height, 0.5625. The field of view is vertical, so horizontal extents are the vertical
// ones times this factor.
const float kAspect = 1080.0f / 1920.0f;

struct ProjectionCase {
    const char* name;
    Vector3 world;
    Vector3 viewport;
};

TEST(CameraProjection, MapsWorldPointsToViewportWithDepthAlongTheViewAxis) {
    // In the off-axis case the half width at depth 10 is about 3.25, so x = 3 lands at 0.5 + 0.5 *
    // 3 / 3.25, about 0.96. The point is about 10.44 away from the camera, yet the expected z
    // stays 10.
    const std::vector<ProjectionCase> cases = {
        {"straight ahead", {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"top edge of the 60 degree frustum", {0, 10 * kTanHalfFov, 10}, {0.5f, 1, 10}},
        {"bottom edge", {0, -4 * kTanHalfFov, 4}, {0.5f, 0, 4}},
        {"right edge", {10 * kTanHalfFov * kAspect, 0, 10}, {1, 0.5f, 10}},
        {"off-axis point keeps its axial depth", {3, 0, 10}, {0.5f + 0.15f / (kTanHalfFov * kAspect), 0.5f, 10}},
    };
    const CameraProjection camera = PhoneCamera();
    for (const ProjectionCase& c : cases) {
        EXPECT_THAT(camera.WorldToViewportPoint(c.world), IsNear(c.viewport, kEps)) << c.name;
    }
}

TEST(CameraProjection, FollowsTheCameraTransform) {
    const CameraProjection camera = TurnedCamera();
    // The product runs left to right: the forward axis is rotated first and then scaled to 5
    // units, which makes 5 the expected depth.
    const Vector3 ahead = camera.position + camera.rotation * Vector3::Forward() * 5;
    EXPECT_THAT(camera.WorldToViewportPoint(ahead), IsNear(Vector3(0.5f, 0.5f, 5), kEps));
    // The camera's up is the top of the screen, its right the right side.
    EXPECT_GT(camera.WorldToViewportPoint(ahead + camera.rotation * Vector3::Up()).y, 0.5f);
    EXPECT_GT(camera.WorldToViewportPoint(ahead + camera.rotation * Vector3::Right()).x, 0.5f);
}

TEST(CameraProjection, ScreenPointsArePixelsFromTheBottomLeft) {
    const CameraProjection camera = PhoneCamera();
    // The tolerance is in pixels here, so it is looser than kEps: viewport errors grow by a factor
    // of up to 1920.
    EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 10}), IsNear(Vector3(540, 960, 10), 1e-2f));
    EXPECT_THAT(camera.WorldToScreenPoint({0, 10 * kTanHalfFov, 10}), IsNear(Vector3(540, 1920, 10), 1e-2f));
    // 270 / 1080 = 0.25 and 1440 / 1920 = 0.75. Depth passes through unchanged in both directions.
    EXPECT_THAT(camera.ScreenToViewportPoint({270, 1440, 7}), IsNear(Vector3(0.25f, 0.75f, 7), kEps));
    EXPECT_THAT(camera.ViewportToScreenPoint({0.25f, 0.75f, 7}), IsNear(Vector3(270, 1440, 7), 1e-3f));
}

TEST(CameraProjection, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
    CameraProjection camera = PhoneCamera();
    // Holds x, y, width and height as fractions of the screen. This is the right half, pixels 540
    // to 1080, so its centre is at x = 810.
    camera.viewportRect = {0.5f, 0, 0.5f, 1};
    // The camera's own rectangle is 540 x 1920, so a point on its right edge lies at the
    // narrower aspect.
    const float halfWidth = kTanHalfFov * (540.0f / 1920.0f);
    EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 10}), IsNear(Vector3(810, 960, 10), 1e-2f));
    // Viewport coordinates are relative to the camera's own rectangle, so its right edge reads 1
    // although the rectangle covers half the screen.
    EXPECT_THAT(camera.WorldToViewportPoint({10 * halfWidth, 0, 10}), IsNear(Vector3(1, 0.5f, 10), kEps));
    EXPECT_THAT(camera.ScreenToViewportPoint({810, 960, 1}), IsNear(Vector3(0.5f, 0.5f, 1), kEps));
}

// The direction is in camera space with z = 1, so x and y are the tangents of the angles off the
// axis. It is not unit length.
struct RayCase {
    const char* name;
    Vector3 screen;
    Vector3 localDirection;
};

TEST(CameraProjection, ScreenPointToRayStartsOnTheNearPlane) {
    const std::vector<RayCase> cases = {
        {"centre", {540, 960, 0}, Vector3::Forward()},
        {"bottom-left corner", {0, 0, 0}, {-kTanHalfFov * kAspect, -kTanHalfFov, 1}},
        {"top-right corner", {1080, 1920, 0}, {kTanHalfFov * kAspect, kTanHalfFov, 1}},
        {"middle of the top edge", {540, 1920, 0}, {0, kTanHalfFov, 1}},
    };
    for (const CameraProjection& camera : {PhoneCamera(), TurnedCamera()}) {
        for (const RayCase& c : cases) {
            const Ray ray = camera.ScreenPointToRay(c.screen);
            const Vector3 direction = camera.rotation * c.localDirection.Normalized();
            EXPECT_THAT(ray.direction, IsNear(direction, kEps)) << c.name;
            // Undoing the translation and then the rotation gives the origin in camera space,
            // where z is the depth. Corner rays start at the same depth as the centre ray, hence
            // farther from the camera position.
            const Vector3 local = Quaternion::Inverse(camera.rotation) * (ray.origin - camera.position);
            EXPECT_NEAR(local.z, camera.nearClipPlane, kEps) << c.name;
            // The cross product of parallel vectors is zero. It would also vanish for an origin at
            // the camera itself, which the near plane check above excludes.
            EXPECT_THAT(Vector3::Cross(ray.origin - camera.position, direction), IsNear(Vector3::Zero(), kEps))
                << c.name << ": the ray passes through the camera position";
        }
    }
}

TEST(CameraProjection, ViewportWorldViewportRoundTrips) {
    // The last point lies outside the 0 to 1 range: the mapping must extrapolate off screen rather
    // than clamp.
    const std::vector<Vector3> viewportPoints = {
        {0.5f, 0.5f, 10}, {0, 0, 1}, {1, 1, 0.3f}, {0.25f, 0.8f, 250}, {-0.5f, 1.5f, 3}};
    CameraProjection inset = TurnedCamera();
    // Covers 648 x 960 pixels starting at (108, 384), so both the offset and the changed aspect
    // take part in the round trip.
    inset.viewportRect = {0.1f, 0.2f, 0.6f, 0.5f};
    for (const CameraProjection& camera : {PhoneCamera(), TurnedCamera(), inset}) {
        for (Vector3 v : viewportPoints) {
            const Vector3 world = camera.ViewportToWorldPoint(v);
            EXPECT_THAT(camera.WorldToViewportPoint(world), IsNear(v, 1e-3f)) << testing::PrintToString(v);
            // Going through pixels must reach the same world point as going straight from the
            // viewport.
            const Vector3 screen = camera.ViewportToScreenPoint(v);
            EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world, 1e-2f));
        }
    }
}

TEST(CameraProjection, ViewAndProjectionMatricesAgreeWithTheDirectMapping) {
    const CameraProjection camera = TurnedCamera();
    // Vectors multiply on the right, so the view matrix applies first.
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (Vector3 v : {Vector3(0.5f, 0.5f, 10), Vector3(0.1f, 0.9f, 2), Vector3(0.7f, 0.3f, 40)}) {
        const Vector4 clip = viewProjection * Vector4(camera.ViewportToWorldPoint(v), 1);
        EXPECT_NEAR(clip.w, v.z, 1e-3f) << "GL's w is the depth along the view axis";
        // Clip space divided by w runs from -1 to 1, and this maps it to 0 to 1. For example, -0.8
        // becomes 0.1.
        EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, v.x, 1e-4f);
        EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, v.y, 1e-4f);
    }
    // Depth after the perspective divide for a point on the view axis at the given distance.
    const auto ndcDepth = [&](float distance) {
        const Vector4 clip = viewProjection * Vector4(camera.ViewportToWorldPoint({0.5f, 0.5f, distance}), 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcDepth(camera.nearClipPlane), -1.0f, 1e-3f);
    EXPECT_NEAR(ndcDepth(camera.farClipPlane), 1.0f, 1e-3f);
}

TEST(CameraProjection, ViewMatrixPutsTheCameraForwardOnGlNegativeZ) {
    const CameraProjection camera = TurnedCamera();
    const Matrix4x4 view = camera.ViewMatrix();
    EXPECT_THAT(view.MultiplyPoint(camera.position), IsNear(Vector3::Zero(), kEps));
    // The camera's local z comes out negated while x and y keep their signs, so the matrix is more
    // than the plain inverse of the camera transform.
    EXPECT_THAT(view.MultiplyPoint(camera.position + camera.rotation * Vector3(1, 2, 3)),
                IsNear(Vector3(1, 2, -3), kEps));
}

}  // namespace
}  // namespace Engine
