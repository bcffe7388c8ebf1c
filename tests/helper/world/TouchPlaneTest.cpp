/*
 * Checks when a TouchPlane reports pointer contact with its plane, and at which point. The fixture
 * names two physics layers, builds a scene with a camera, a plane and sometimes a board between
 * them, and subscribes to the component's three events. The tests place simulated pointer input
 * between frames, and the handlers write each report as text with its frame number. Comparing that
 * list checks the kind, order, frame and hit point of the reports together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "../HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/physics/Layers.h"
#include "helper/world/TouchPlane.h"

namespace Vesk::Helper::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kTouchPlaneLayer = 8;
// The ray through this pixel meets the plane at x = 0, y = 0. The plane's box is 0.1 thick around
// z = 10, so its near face, and the expected hit, is at z = 9.95.
const Engine::Vector2 kTouchPlaneCentre{540.0f, 960.0f};

// The camera looks along +Z at a plane 10 units ahead; a second board may stand in front of it.
class TouchPlaneTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // Scene files name layers by text, so the names have to be registered before MakeScene
        // loads one.
        Engine::Layers::SetLayerName(kTouchPlaneLayer, "MousePlane");
        Engine::Layers::SetLayerName(kTouchPlaneLayer + 1, "Boards");
    }
    void TearDown() override {
        HelperTest::TearDown();
        // The layer names outlive the scene, so they are reset here to keep them from reaching
        // other tests.
        Engine::Layers::ResetNames();
    }

    // holdRequired and the layers the component tests; a board in front on boardLayer, if any.
    void MakeScene(bool holdRequired, const std::string& layers, const std::string& boardLayer = "",
                   bool activated = true) {
        // The board's text starts with a comma because it is appended straight after the last
        // object of the list; without a board it is empty and the JSON stays valid. Doubled braces
        // are how fmt writes a single one.
        const std::string board = boardLayer.empty()
                                      ? std::string()
                                      : fmt::format(R"(,{{"id": "board", "layer": "{}", "position": [0, 0, 5],
                                  "components": [{{"type": "BoxCollider", "fields": {{"size": [4, 4, 0.1]}}}}]}})",
                                                    boardLayer);
        // The layers argument goes in as raw JSON, so it has to be a complete array such as
        // ["MousePlane"]. The bools print as true and false, which JSON accepts as they are.
        const std::vector<Engine::GameObject*> objects =
            LoadSceneText(fmt::format(R"({{"objects": [
            {{"id": "camera", "tag": "MainCamera", "components": [{{"type": "Camera"}}]}},
            {{"id": "plane", "layer": "MousePlane", "position": [0, 0, 10],
             "components": [{{"type": "BoxCollider", "fields": {{"size": [40, 40, 0.1]}}}}]}},
            {{"id": "touch", "components": [{{"type": "TouchPlane",
              "fields": {{"_planeTransform": {{"ref": "plane"}}, "_holdRequired": {}, "_layers": {}, "_activated": {}}}}}]}}{}
        ]}})",
                                      holdRequired, layers, activated, board));
        for (Engine::GameObject* object : objects) {
            if (auto* touch = object->GetComponent<World::TouchPlane>()) {
                touch->OnTouchDown.Add([this](Engine::Vector3 at) { Record("down", at); });
                touch->OnTouchUpdate.Add([this](Engine::Vector3 at) { Record("update", at); });
                touch->OnTouchUp.Add([this](Engine::Vector3 at) { Record("up", at); });
            }
        }
    }

    void Record(const char* what, Engine::Vector3 at) {
        // The frame number is that of the frame in which the event fired, so "down@2" means the
        // second frame stepped since the runtime was reset.
        reports_.push_back(
            fmt::format("{}@{} ({:.2f}, {:.2f}, {:.2f})", what, Engine::Time::FrameCount(), at.x, at.y, at.z));
    }

    static void Frame() { Engine::Runtime::Step(); }

    Engine::ProgrammaticInput input_;
    std::vector<std::string> reports_;
};

TEST_F(TouchPlaneTest, HoldingReportsDownThenUpdatesButNeverUp) {
    MakeScene(true, R"(["MousePlane"])");
    Frame();
    // Frame 1 passes without a press and reports nothing. The press counts in frame 2, where down
    // comes before the first update; frame 3 still holds, and the release in frame 4 adds no
    // report.
    input_.PointerDown(kTouchPlaneCentre);
    Frame();
    Frame();
    input_.PointerUp(kTouchPlaneCentre);
    Frame();
    Frame();
    EXPECT_THAT(reports_,
                ElementsAre("down@2 (0.00, 0.00, 9.95)", "update@2 (0.00, 0.00, 9.95)", "update@3 (0.00, 0.00, 9.95)"));
}

TEST_F(TouchPlaneTest, WithoutHoldItReportsHoveringAndTheRelease) {
    MakeScene(false, R"(["MousePlane"])");
    // Moving over the plane without pressing is enough for an update in frame 1. In frames 2 and 3
    // the press or release is reported first, and the update of the same frame follows.
    input_.PointerMove(kTouchPlaneCentre);
    Frame();
    input_.PointerDown(kTouchPlaneCentre);
    Frame();
    input_.PointerUp(kTouchPlaneCentre);
    Frame();
    EXPECT_THAT(reports_,
                ElementsAre("update@1 (0.00, 0.00, 9.95)", "down@2 (0.00, 0.00, 9.95)", "update@2 (0.00, 0.00, 9.95)",
                            "up@3 (0.00, 0.00, 9.95)", "update@3 (0.00, 0.00, 9.95)"));
}

TEST_F(TouchPlaneTest, OnlyTheNamedLayersAndOnlyThePlaneItselfCount) {
    struct Case {
        const char* name;
        const char* layers;
        const char* boardLayer;
        bool reported;
    };
    for (const Case& c : {
             Case{"a board on a named layer in front hides the plane", R"(["MousePlane", "Boards"])", "Boards", false},
             Case{"a board on another layer is looked through", R"(["MousePlane"])", "Boards", true},
             Case{"the plane's layer is not named", R"(["Boards"])", "", false},
             Case{"no layers at all", "[]", "", false},
         }) {
        // Each case needs a fresh scene, or the earlier planes and boards would still be hit. The
        // layer names from SetUp are not set again, so the cases rely on them surviving this
        // reset.
        Engine::Runtime::Reset();
        reports_.clear();
        MakeScene(false, c.layers, c.boardLayer);
        // The pointer hovers without a press, so with hold not required a single frame is enough
        // to report an update if the plane is hit.
        input_.PointerMove(kTouchPlaneCentre);
        Frame();
        EXPECT_EQ(!reports_.empty(), c.reported) << c.name;
    }
}

TEST_F(TouchPlaneTest, SwitchedOffItReportsNothing) {
    MakeScene(false, R"(["MousePlane"])", "", false);
    input_.PointerMove(kTouchPlaneCentre);
    // With the pointer both over the plane and pressed, a hover update as well as a down report
    // would show up if the switch were ignored.
    input_.PointerDown(kTouchPlaneCentre);
    Frame();
    EXPECT_THAT(reports_, IsEmpty());
}

}  // namespace
}  // namespace Vesk::Helper::Testing
