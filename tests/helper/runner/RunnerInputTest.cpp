/*
 * Steers a runner with simulated pointer events and checks the resulting body velocity and model
 * heading. Input passes from the joystick through RunnerInput and RunnerCharacter to the rigid
 * body, while the model child is turned towards the direction of travel. Forward speed stays at 10
 * throughout, and the joystick adds only sideways speed. Engine time has to advance after each
 * pointer event before its effect can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "../HelperTestSupport.h"
#include "../JoystickScene.h"
#include "engine/core/Runtime.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/physics/Rigidbody.h"
#include "helper/runner/RunnerCharacter.h"

namespace Vesk::Helper::Testing {
namespace {

// A runner (weightless body, model child) steered by the on-screen joystick at the default speeds.
class RunnerInputTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [)" + JoystickObjects() + R"(,
            {"id": "runner", "components": [{"type": "Rigidbody", "fields": {"useGravity": false}},
              {"type": "SphereCollider"}, {"type": "WorldCharacter", "fields": {"_modelTransform": {"ref": "model"}}},
              {"type": "RunnerCharacter", "fields": {"_character": {"ref": "runner"}}},
              {"type": "RunnerInput", "fields": {"_runnerCharacter": {"ref": "runner"}, "_joystick": {"ref": "joystick"}}}]},
            {"id": "model", "parent": "runner"}
        ]})");
        // The joystick's objects come first in the scene and take up indices 0 to 2, so a change
        // to JoystickObjects that adds or removes one also moves the runner and its model.
        runner_ = objects[3];
        model_ = &objects[4]->Transform();
        Engine::Runtime::Step();
    }
    Engine::Vector3 Velocity() const { return runner_->GetComponent<Engine::Rigidbody>()->Velocity(); }

    Engine::ProgrammaticInput input_;
    Engine::GameObject* runner_ = nullptr;
    Engine::Transform* model_ = nullptr;
};

TEST_F(RunnerInputTest, AtRestTheRunnerRunsStraightAhead) {
    Engine::Runtime::RunSeconds(1.0);
    // Checked on the character as well as on the body, so that a velocity which is computed but
    // not passed on would show.
    EXPECT_EQ(runner_->GetComponent<Runner::RunnerCharacter>()->Velocity(), (Engine::Vector3{0, 0, 10}));
    EXPECT_EQ(Velocity(), (Engine::Vector3{0, 0, 10}));
    // One second at 10 units per second, with half a unit of leeway; SetUp has already taken a
    // step as well.
    EXPECT_NEAR(runner_->Transform().Position().z, 10.0f, 0.5f);
    EXPECT_FLOAT_EQ(model_->EulerAngles().y, 0.0f);
}

TEST_F(RunnerInputTest, FullDeflectionStrafesAtFullSpeedAndTurnsTheModelFortyFiveDegrees) {
    struct Case {
        float offsetX;
        Engine::Vector3 velocity;
        float heading;
    };
    // An offset of 100 gives a sideways speed of 5, yet 300 gives 10 and not 15, so deflection is
    // capped. The heading is the angle of the velocity from straight ahead: sideways 10 with
    // forward 10 is 45 degrees, the opposite side reads as 315 instead of -45, and 5 with 10 gives
    // about 26.57.
    for (const Case& c : {Case{300.0f, {10, 0, 10}, 45.0f}, Case{-300.0f, {-10, 0, 10}, 315.0f},
                          Case{100.0f, {5, 0, 10}, 26.565052f}}) {
        // Pressed inside the joystick's area, then dragged out to the offset.
        input_.PointerDown(JoystickCentre + Engine::Vector2{c.offsetX / 3.0f, 0.0f});
        // A step between press and move lets the joystick register the press before the pointer
        // leaves for the full offset.
        Engine::Runtime::Step();
        input_.PointerMove(JoystickCentre + Engine::Vector2{c.offsetX, 0.0f});
        Engine::Runtime::RunSeconds(1.0);
        EXPECT_EQ(Velocity(), c.velocity) << c.offsetX;
        EXPECT_NEAR(model_->EulerAngles().y, c.heading, 0.01f) << c.offsetX;
        input_.PointerUp(JoystickCentre);
        // After release the runner needs time to return to straight running. The cases share one
        // scene, so this also gives the next one a neutral start.
        Engine::Runtime::RunSeconds(1.0);
        EXPECT_EQ(Velocity(), (Engine::Vector3{0, 0, 10})) << "released";
    }
}

}  // namespace
}  // namespace Vesk::Helper::Testing
