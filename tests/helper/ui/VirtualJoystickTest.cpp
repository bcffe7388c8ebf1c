/*
 * Drives an on-screen joystick with scripted pointer events and checks the direction it reports
 * and where its knob sits. The fixture loads a scene, keeps the joystick and knob found in it, and
 * runs one frame before any input. Tests queue a pointer event, step the runtime once so that the
 * joystick can take it in, then read the result. Offsets are measured from JoystickCentre, and 200
 * canvas units make a full deflection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "../HelperTestSupport.h"
#include "../JoystickScene.h"
#include "engine/core/Runtime.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "helper/ui/VirtualJoystick.h"

namespace Vesk::Helper::Testing {
namespace {

class VirtualJoystickTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [)" + JoystickObjects() + "]}");
        joystick_ = objects[1]->GetComponent<UI::VirtualJoystick>();
        knob_ = objects[2]->GetComponent<Engine::RectTransform>();
        Engine::Runtime::Step();
    }

    Engine::ProgrammaticInput input_;
    UI::VirtualJoystick* joystick_ = nullptr;
    Engine::RectTransform* knob_ = nullptr;
};

TEST_F(VirtualJoystickTest, ThePressPointDeflectsItWithinTheUnitCircle) {
    struct Case {
        const char* name;
        Engine::Vector2 offset;
        Engine::Vector2 direction;
    };
    for (const Case& c : {
             Case{"the centre", {0, 0}, {0, 0}},
             Case{"half way right", {100, 0}, {0.5f, 0}},
             Case{"the left edge", {-200, 0}, {-1, 0}},
             Case{"the top edge", {0, 190}, {0, 0.95f}},
             Case{"the corner is limited to the circle", {190, 190}, {0.70710677f, 0.70710677f}},
         }) {
        input_.PointerDown(JoystickCentre + c.offset);
        Engine::Runtime::Step();
        EXPECT_NEAR(joystick_->Horizontal(), c.direction.x, 1e-4f) << c.name;
        EXPECT_NEAR(joystick_->Vertical(), c.direction.y, 1e-4f) << c.name;
        // The knob moves 100 units at full deflection, half the finger's travel: an offset of 100
        // gives 0.5 and a knob at 50.
        EXPECT_NEAR(knob_->AnchoredPosition().x, c.direction.x * 100.0f, 1e-2f) << c.name;
        // Without the release the next case would not begin with a fresh press.
        input_.PointerUp(JoystickCentre + c.offset);
        Engine::Runtime::Step();
    }
}

TEST_F(VirtualJoystickTest, DraggingFollowsTheFingerAnywhereAndTheReleaseCentresIt) {
    input_.PointerDown(JoystickCentre);
    Engine::Runtime::Step();
    input_.PointerMove(JoystickCentre + Engine::Vector2{-600.0f, 0.0f});
    Engine::Runtime::Step();
    EXPECT_FLOAT_EQ(joystick_->Horizontal(), -1.0f) << "outside the area still steers";
    input_.PointerUp(JoystickCentre + Engine::Vector2{-600.0f, 0.0f});
    Engine::Runtime::Step();
    EXPECT_EQ(joystick_->Direction(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(knob_->AnchoredPosition(), (Engine::Vector2{0, 0}));
}

TEST_F(VirtualJoystickTest, APressOutsideTheAreaDoesNothing) {
    input_.PointerDown({540.0f, 1500.0f});
    Engine::Runtime::Step();
    // This move lands inside the area and would give 0.5 if the earlier press had been captured.
    input_.PointerMove(JoystickCentre + Engine::Vector2{100.0f, 0.0f});
    Engine::Runtime::Step();
    EXPECT_EQ(joystick_->Direction(), (Engine::Vector2{0, 0}));
}

TEST_F(HelperTest, VirtualJoystickMeasuresInCanvasUnitsOnAnyScreenSize) {
    // The size must be set before the scene loads, so this test uses HelperTest directly: the
    // joystick fixture loads and steps its scene in SetUp.
    Engine::Screen::SetSize(540, 960);
    const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [)" + JoystickObjects() + "]}");
    auto* joystick = objects[1]->GetComponent<UI::VirtualJoystick>();
    Engine::Runtime::Step();
    Engine::ProgrammaticInput input;
    input.PointerDown(JoystickCentre * 0.5f + Engine::Vector2{50.0f, 0.0f});  // 50 pixels: 100 canvas units
    Engine::Runtime::Step();
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(joystick->Vertical(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
