/*
 * Checks how cameras map points between world, viewport and screen, how the main camera and the
 * list of cameras are chosen, and what a render into a texture contains. The expected numbers rest
 * on a 100 x 100 screen unless a test resizes it or sets a target texture. Viewport and screen
 * coordinates have their origin at the bottom left, and their z is the distance along the view
 * direction.
 */
#include "engine/render/Camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine::Testing {
namespace {

using CameraTest = RenderTest;

Camera& MakeCamera(const char* name, Vector3 position, Vector3 euler, float fieldOfView) {
    GameObject& object = GameObject::Create(name);
    object.Transform().SetPosition(position);
    object.Transform().SetEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(fieldOfView);
    return camera;
}

// With a 90 degree view, x in the viewport is 0.5 + x / (2 d). The point (-1, 0, 2) gives 0.5 - 1
// / 4 = 0.25. Turned to +X, the camera sees (4, 0, 2) at depth 4 and 2 to the left, which is 0.5 -
// 2 / 8 = 0.25.
TEST_F(CameraTest, WorldToViewportAndScreenOfKnownCameras) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 euler;
        Vector3 world;
        Vector3 viewport;
    };
    // A 90 degree field of view on the 100 x 100 screen: at distance d the view spans +-d.
    const std::vector<Case> cases = {
        {"centre", {}, {}, {0, 0, 5}, {0.5f, 0.5f, 5}},
        {"top right corner", {}, {}, {1, 1, 1}, {1, 1, 1}},
        {"left of centre, farther", {}, {}, {-1, 0, 2}, {0.25f, 0.5f, 2}},
        {"moved camera", {10, 0, 0}, {}, {10, -2, 4}, {0.5f, 0.25f, 4}},
        {"turned to +X", {}, {0, 90, 0}, {5, 0, 0}, {0.5f, 0.5f, 5}},
        {"turned to +X, +Z is left", {}, {0, 90, 0}, {4, 0, 2}, {0.25f, 0.5f, 4}},
        {"pitched down 90", {}, {90, 0, 0}, {0, -3, 0}, {0.5f, 0.5f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = MakeCamera(c.what, c.position, c.euler, 90.0f);
        EXPECT_THAT(camera.WorldToViewportPoint(c.world), IsNear(c.viewport, 1e-4f));
        // Only x and y scale with the screen; z stays a distance in world units.
        const Vector3 screen = {c.viewport.x * 100.0f, c.viewport.y * 100.0f, c.viewport.z};
        EXPECT_THAT(camera.WorldToScreenPoint(c.world), IsNear(screen, 1e-3f));
        // The way back must restore the world point, which works only because the viewport's z
        // carries the depth.
        EXPECT_THAT(camera.ViewportToWorldPoint(c.viewport), IsNear(c.world, 1e-4f));
    }
}

// At 90 degrees the edges of the screen lie one unit out for each unit of depth, so the corner
// pixel (100, 100) looks along (1, 1, 1) and the bottom centre (50, 0) along (0, -1, 1).
TEST_F(CameraTest, ScreenPointToRayGoesThroughThePixel) {
    struct Case {
        Vector3 screen;
        Vector3 direction;
    };
    const std::vector<Case> cases = {
        {{50, 50, 0}, {0, 0, 1}},
        {{100, 100, 0}, Vector3{1, 1, 1}.Normalized()},
        {{0, 50, 0}, Vector3{-1, 0, 1}.Normalized()},
        {{50, 0, 0}, Vector3{0, -1, 1}.Normalized()},
    };
    Camera& camera = MakeCamera("camera", {0, 2, -10}, {}, 90.0f);
    for (const Case& c : cases) {
        const Ray ray = camera.ScreenPointToRay(c.screen);
        EXPECT_THAT(ray.direction, IsNear(c.direction, 1e-5f));
        // The ray starts on the near plane, on the line through the camera.
        EXPECT_NEAR(Vector3::Dot(ray.origin - Vector3{0, 2, -10}, Vector3::Forward()), camera.NearClipPlane(), 1e-5f);
        // A zero cross product means that the offset from the camera to the start of the ray is
        // parallel to the ray.
        EXPECT_THAT(Vector3::Cross(ray.origin - Vector3{0, 2, -10}, c.direction), IsNear(Vector3::Zero(), 1e-5f));
    }
}

TEST_F(CameraTest, ScreenCentreRayFollowsTheScreenSize) {
    Camera& camera = MakeCamera("camera", {}, {0, 90, 0}, 60.0f);
    // Resized after the camera was made, so the camera must read the size when asked and not keep
    // the one it started with. The middle pixel then still looks straight ahead, which is +X after
    // the turn of 90 degrees.
    Screen::SetSize(540, 960);
    const Ray ray = camera.ScreenPointToRay({540 * 0.5f, 960 * 0.5f, 0});
    EXPECT_THAT(ray.direction, IsNear(Vector3::Right(), 1e-5f));
    EXPECT_EQ(camera.PixelWidth(), 540);
    EXPECT_EQ(camera.PixelHeight(), 960);
}

TEST_F(CameraTest, TargetTextureGivesThePixelSize) {
    Camera& camera = MakeCamera("camera", {}, {}, 90.0f);
    RenderTexture target(200, 100, 24);
    camera.SetTargetTexture(&target);
    EXPECT_EQ(camera.PixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // Twice as wide as high: at distance 1 the view spans +-2 across and +-1 up.
    EXPECT_THAT(camera.WorldToViewportPoint({2, 1, 1}), IsNear(Vector3{1, 1, 1}, 1e-5f));
    // The camera lives on after the local texture is gone, so the target is cleared here; the
    // pixel size then comes from the screen again.
    camera.SetTargetTexture(nullptr);
    EXPECT_EQ(camera.PixelWidth(), 100);
}

// Both ends have to stay strictly between 0 and 180 degrees, because the tangent of half the angle
// is zero at one end and unbounded at the other.
TEST_F(CameraTest, FieldOfViewIsClampedToAUsableRange) {
    Camera& camera = MakeCamera("camera", {}, {}, 60.0f);
    camera.SetFieldOfView(0.0f);
    EXPECT_GT(camera.FieldOfView(), 0.0f);
    camera.SetFieldOfView(400.0f);
    EXPECT_LT(camera.FieldOfView(), 180.0f);
}

// A camera counts only while it is enabled, its object is active and it has the tag; among those
// the one created first wins. The steps below take these conditions away one at a time, and the
// result is null when no camera is left.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& untagged = MakeCamera("untagged", {}, {}, 60.0f);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("first", {}, {}, 60.0f);
    first.GameObject().SetTag("MainCamera");
    Camera& second = MakeCamera("second", {}, {}, 60.0f);
    second.GameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);  // enabled again: creation order counts, not enabling order
    EXPECT_EQ(Camera::Main(), &first);

    first.GameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GameObject().SetTag("Untagged");  // the tag is read at each call
    EXPECT_EQ(Camera::Main(), nullptr);
    untagged.GameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &untagged);

    Object::DestroyImmediate(untagged.GameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    Camera& a = MakeCamera("a", {}, {}, 60.0f);
    Camera& b = MakeCamera("b", {}, {}, 60.0f);
    Camera& c = MakeCamera("c", {}, {}, 60.0f);
    b.SetDepth(-1.0f);
    c.SetDepth(5.0f);
    // Lowest depth first. The camera a keeps its default depth, which lies between -1 and 5, so
    // the result differs from the creation order.
    EXPECT_THAT(Camera::AllCameras(), ::testing::ElementsAre(&b, &a, &c));
    a.SetEnabled(false);
    // Disabled cameras are left out of the list altogether.
    EXPECT_THAT(Camera::AllCameras(), ::testing::ElementsAre(&b, &c));
}

TEST_F(CameraTest, HeadlessRenderIntoATextureGivesTheBackgroundAtTheTargetSize) {
    Camera& camera = MakeCamera("camera", {}, {}, 60.0f);
    camera.SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
    RenderTexture target(Screen::Width(), Screen::Height(), 24);
    camera.SetTargetTexture(&target);
    Texture snapshot(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
    camera.Render();
    // ReadPixels copies from the active render texture, so the target has to be made active after
    // the render and before the read.
    RenderTexture::SetActive(&target);
    snapshot.ReadPixels(Rect(0, 0, 100, 100), 0, 0);
    snapshot.Apply();
    // The camera and the active slot both let go of the target before it is destroyed at the end
    // of the test.
    camera.SetTargetTexture(nullptr);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(snapshot.Width(), 100);
    EXPECT_EQ(snapshot.GetPixel32(0, 0), Color32(255, 0, 0, 255));
    // Opposite corners are compared, so an image that was only partly filled or copied would show.
    EXPECT_EQ(snapshot.GetPixel32(99, 99), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace Engine::Testing
