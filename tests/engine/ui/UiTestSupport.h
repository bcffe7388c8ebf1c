/*
 * Gives each UI test a reset world and the default screen size, and cleans up after it by
 * restarting the engine. Tests derive from UiTest, make a canvas first and then hang elements
 * under it, each laid out from a Placement.
 */
#pragma once
// Shared by the UI tests: a clean world on a chosen screen size, and builders for canvases and
// rectangles.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace Engine::UiTesting {

// The defaults describe a 100 x 100 box centred on its parent.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    // Applied as the size delta, so it is the real size only while both anchors coincide. With
    // anchors (0, 0) and (1, 1), a size of (0, 0) fills the parent.
    Vector2 size{100.0f, 100.0f};
};

// Centred, of that size.
inline Placement Sized(float width, float height) {
    Placement placement;
    placement.size = {width, height};
    return placement;
}

class UiTest : public ::testing::Test {
protected:
    // A fixture that overrides this has to call it first, since the reset would otherwise hit the
    // objects it has just made.
    void SetUp() override {
        Runtime::Reset();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }
    void TearDown() override {
        Engine::Testing::RestartEngine();
        // Restored here as well as in SetUp, so a test that changes the size does not pass it on
        // to tests outside this fixture.
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }

    // A root canvas scaled to 1080 x 1920, matching height.
    static Canvas& MakeCanvas(const std::string& name = "Canvas") {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<CanvasScaler>();
        return object.AddComponent<Canvas>();
    }

    // Any component can be the parent, so a canvas or another element's rectangle both work.
    static RectTransform& MakeElement(Component& parent, const std::string& name, const Placement& placement = {}) {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetParent(&parent.Transform(), false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(placement.anchorMin);
        rect.SetAnchorMax(placement.anchorMax);
        rect.SetPivot(placement.pivot);
        rect.SetAnchoredPosition(placement.position);
        rect.SetSizeDelta(placement.size);
        return rect;
    }
};

// The four values are checked separately and without stopping, so one call reports every one that
// is off.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace Engine::UiTesting
