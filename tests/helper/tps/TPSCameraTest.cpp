/*
 * Drives a follow camera through whole engine frames, from scenes written as JSON text. The first
 * test loads a fresh rig per case, lets one frame record the rig's distance from its target, moves
 * the target and compares the rig's next position. The second test takes the camera from its
 * static accessor, destroys the target, then assigns a new target and offset in code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "../HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "helper/tps/TPSCamera.h"

namespace Vesk::Helper::Testing {
namespace {

// A rig at (1, 2, -5) and a target at the origin; after the first frame the target jumps to
// (3, 4, 10) and the rig gets one more frame (1/60 s).
TEST_F(HelperTest, TPSCameraFollowsTheChosenAxesAtTheRecordedOffset) {
    struct Case {
        const char* name;
        const char* fields;
        Engine::Vector3 rig;
    };
    for (const Case& c : {
             // The recorded offset is (1, 2, -5), so a full follow ends at (3, 4, 10) + (1, 2, -5)
             // = (4, 6, 5); an axis that is not followed keeps its start value. Smoothing covers
             // speed × frame time of the gap: 6 / 60 = 0.1 of the 10 units from -5 to 5 gives -4,
             // while 600 / 60 = 10 is held to 1.
             Case{"only Z follows", R"("_followZ": true)", {1, 2, 5}},
             Case{"every axis", R"("_followX": true, "_followY": true, "_followZ": true)", {4, 6, 5}},
             Case{"smoothed a tenth of the way", R"("_followZ": true, "_smooth": true, "_smoothSpeed": 6)", {1, 2, -4}},
             Case{"smoothing speed 0 never moves",
                  R"("_followZ": true, "_smooth": true, "_smoothSpeed": 0)",
                  {1, 2, -5}},
             Case{"a factor over 1 snaps", R"("_followZ": true, "_smooth": true, "_smoothSpeed": 600)", {1, 2, 5}},
             Case{"inactive", R"("_followZ": true, "_active": false)", {1, 2, -5}},
             Case{"the designer's offset is replaced", R"("_followZ": true, "_offset": [0, 0, -20])", {1, 2, 5}},
         }) {
        Engine::Runtime::Reset();
        // Doubled braces are fmt's escape for literal ones; the single {} takes the case's fields,
        // which must read as further JSON members after "_target".
        const std::vector<Engine::GameObject*> objects = LoadSceneText(fmt::format(R"({{"objects": [
            {{"id": "target"}},
            {{"id": "rig", "position": [1, 2, -5], "components": [{{"type": "TPSCamera",
              "fields": {{"_target": {{"ref": "target"}}, {}}}}}]}}
        ]}})",
                                                                                   c.fields));
        Engine::Runtime::Step();
        objects[0]->Transform().SetPosition({3, 4, 10});
        Engine::Runtime::Step();
        const Engine::Vector3 rig = objects[1]->Transform().Position();
        EXPECT_NEAR(rig.x, c.rig.x, 1e-4f) << c.name;
        EXPECT_NEAR(rig.y, c.rig.y, 1e-4f) << c.name;
        EXPECT_NEAR(rig.z, c.rig.z, 1e-4f) << c.name;
    }
}

TEST_F(HelperTest, TPSCameraIsTheScenesOneRigAndStopsWhenItsTargetIsGone) {
    const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [
        {"id": "target"},
        {"id": "rig", "position": [0, 3, -6], "components": [{"type": "TPSCamera",
          "fields": {"_target": {"ref": "target"}, "_followZ": true}}]}
    ]})");
    TPS::TPSCamera& camera = TPS::TPSCamera::Instance();
    EXPECT_EQ(&camera.GameObject(), objects[1]);
    EXPECT_EQ(camera.GetTarget(), &objects[0]->Transform());
    Engine::Runtime::Step();
    Engine::Object::Destroy(*objects[0]);
    Engine::Runtime::Step();
    Engine::Runtime::Step();
    EXPECT_EQ(camera.GetTarget(), nullptr);
    EXPECT_EQ(objects[1]->Transform().Position(), (Engine::Vector3{0, 3, -6}));

    Engine::GameObject& next = Engine::GameObject::Create("next");
    next.Transform().SetPosition({0, 0, 10});
    camera.SetTarget(&next.Transform());
    camera.SetOffset({0, 0, -6});
    Engine::Runtime::Step();
    // Only _followZ is on, so z becomes 10 - 6 = 4 while x and y keep 0 and 3.
    EXPECT_EQ(objects[1]->Transform().Position(), (Engine::Vector3{0, 3, 4}));
}

}  // namespace
}  // namespace Vesk::Helper::Testing
