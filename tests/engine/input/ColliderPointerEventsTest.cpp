/*
 * Checks how pointer presses on the screen become Down, Up and Tap callbacks on objects with
 * colliders. A test queues input in a ProgrammaticInput, Runtime::Step turns it into callbacks,
 * and the PointerLog components append what they receive to one shared list. The list therefore
 * shows both who was called and in which order. Screen points are computed from object positions
 * through the camera, so the tests do not depend on its projection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One list for all components, so the order of calls across objects is visible. It outlives the
// tests, which is why the fixture clears it before and after each one.
std::vector<std::string>& PointerEvents() {
    static std::vector<std::string> events;
    return events;
}

// Logs each callback as "name:event", for example "left:Down".
class PointerLog : public Component {
public:
    void OnPointerDown() override { PointerEvents().push_back(Name() + ":Down"); }
    void OnPointerUp() override { PointerEvents().push_back(Name() + ":Up"); }
    void OnPointerTap() override { PointerEvents().push_back(Name() + ":Tap"); }
};

class ColliderPointerEventsTest : public InputTest {
protected:
    void SetUp() override {
        // The base set-up resets the runtime, so it has to run before the objects below are
        // created.
        InputTest::SetUp();
        PointerEvents().clear();
        GameObject& cameraObject = GameObject::Create("camera");
        // World pointer events look for the camera by this tag: a later test removes the tag and
        // taps then reach nothing.
        cameraObject.SetTag("MainCamera");
        camera_ = &cameraObject.AddComponent<Camera>();
        // The boxes are 2 units wide, so left covers x from -4 to -2 and right covers 2 to 4. They
        // do not overlap.
        left_ = &MakeTarget("left", {-3.0f, 0.0f, 10.0f});
        right_ = &MakeTarget("right", {3.0f, 0.0f, 10.0f});
        // Listens, but has no collider of its own.
        GameObject::Create("bystander").AddComponent<PointerLog>();
    }
    void TearDown() override {
        PointerEvents().clear();
        InputTest::TearDown();
    }

    static GameObject& MakeTarget(const std::string& name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        object.AddComponent<PointerLog>();
        return object;
    }
    Vector2 ScreenPointOf(const GameObject& object) const {
        // The z component is dropped, since pointer input is a point in screen pixels.
        const Vector3 point = camera_->WorldToScreenPoint(object.Transform().Position());
        return {point.x, point.y};
    }

    // Plain pointers to objects created in the engine's world; the fixture does not delete them.
    Camera* camera_ = nullptr;
    GameObject* left_ = nullptr;
    GameObject* right_ = nullptr;
};

TEST_F(ColliderPointerEventsTest, ATapReachesOnlyTheColliderUnderThePointer) {
    ProgrammaticInput input;
    input.PointerDown(ScreenPointOf(*left_));
    Runtime::Step();
    EXPECT_THAT(PointerEvents(), ElementsAre("left:Down"));
    // The release is 5 pixels off in each direction but still over the same box, so it counts as a
    // tap.
    input.PointerUp(ScreenPointOf(*left_) + Vector2(5.0f, 5.0f));
    Runtime::Step();
    EXPECT_THAT(PointerEvents(), ElementsAre("left:Down", "left:Up", "left:Tap"));

    PointerEvents().clear();
    // Press and release are both queued before one step, and all three callbacks arrive in that
    // single frame.
    input.Tap(ScreenPointOf(*right_));
    Runtime::Step();
    EXPECT_THAT(PointerEvents(), ElementsAre("right:Down", "right:Up", "right:Tap"));
}

TEST_F(ColliderPointerEventsTest, PressAndReleaseOverDifferentCollidersIsNoTap) {
    struct Case {
        const char* name;
        const char* pressOn;
        const char* releaseOn;
        std::vector<std::string> expected;
    };
    // Up goes to the object that was pressed, wherever the pointer is released. Tap needs press
    // and release on the same one. A press on nothing gives the object under the release no
    // callback at all.
    for (const Case& c : {
             Case{"left to right", "left", "right", {"left:Down", "left:Up"}},
             Case{"left to nothing", "left", "", {"left:Down", "left:Up"}},
             Case{"nothing to right", "", "right", {}},
         }) {
        PointerEvents().clear();
        ProgrammaticInput input;
        auto point = [&](const std::string& name) {
            // A name other than left or right maps to a fixed point that the cases treat as lying
            // over no collider.
            return name == "left"    ? ScreenPointOf(*left_)
                   : name == "right" ? ScreenPointOf(*right_)
                                     : Vector2(540.0f, 1900.0f);
        };
        input.PointerDown(point(c.pressOn));
        Runtime::Step();
        // The pointer travels in a frame of its own, so the release happens where the pointer
        // already is.
        input.PointerMove(point(c.releaseOn));
        Runtime::Step();
        input.PointerUp(point(c.releaseOn));
        Runtime::Step();
        EXPECT_EQ(PointerEvents(), c.expected) << c.name;
    }
}

TEST_F(ColliderPointerEventsTest, TapsFollowTheDefaultMaskAndNeedACamera) {
    ProgrammaticInput input;
    // The collider stays in place; only its layer takes it out of the pointer's reach.
    left_->SetLayer(Layers::IgnoreRaycast);
    input.Tap(ScreenPointOf(*left_));
    Runtime::Step();
    EXPECT_THAT(PointerEvents(), IsEmpty());

    // The right target keeps its layer, so only the untagged camera can explain why it stays
    // silent.
    const Vector2 rightPoint = ScreenPointOf(*right_);
    camera_->GameObject().SetTag("Untagged");
    input.Tap(rightPoint);
    Runtime::Step();
    EXPECT_THAT(PointerEvents(), IsEmpty());
}

TEST_F(ColliderPointerEventsTest, WhatTheBlockerTakesNeverReachesTheWorld) {
    // Something in front covers the left half of the screen.
    InputSystem::Instance().PointerEvents().SetBlocker([](Vector2 point) { return point.x < 540.0f; });
    ProgrammaticInput input;
    // Left lies at negative x, in the covered half, and right in the open half, so only the second
    // tap gets through.
    input.Tap(ScreenPointOf(*left_));
    Runtime::Step();
    input.Tap(ScreenPointOf(*right_));
    Runtime::Step();
    EXPECT_THAT(PointerEvents(), ElementsAre("right:Down", "right:Up", "right:Tap"));

    // Covered between press and release: released, but no tap.
    PointerEvents().clear();
    // An empty function removes the blocker. The press must reach the object first, so that just
    // the release is covered.
    InputSystem::Instance().PointerEvents().SetBlocker({});
    input.PointerDown(ScreenPointOf(*left_));
    Runtime::Step();
    InputSystem::Instance().PointerEvents().SetBlocker([](Vector2) { return true; });
    input.PointerUp(ScreenPointOf(*left_));
    Runtime::Step();
    InputSystem::Instance().PointerEvents().SetBlocker({});
    EXPECT_THAT(PointerEvents(), ElementsAre("left:Down", "left:Up"));
}

TEST_F(ColliderPointerEventsTest, NothingReachesAPressedObjectDestroyedBeforeTheRelease) {
    ProgrammaticInput input;
    input.PointerDown(ScreenPointOf(*left_));
    Runtime::Step();
    // From here on left_ points to a destroyed object and must not be used. The release is aimed
    // at the right target, which was not pressed and so gets nothing either.
    Object::DestroyImmediate(*left_);
    input.PointerUp(ScreenPointOf(*right_));
    Runtime::Step();
    EXPECT_THAT(PointerEvents(), ElementsAre("left:Down"));
}

}  // namespace
}  // namespace Engine::Testing
