/*
 * Loads a physics body with a separate model child and checks what a velocity request does to
 * each: the body takes the velocity at once, while the model turns towards its heading over time.
 * Tests send requests through the character, run the engine for a while and read back the
 * rigidbody, the model's angles or the animator's state. Since the turn is a tween, the run times
 * are chosen from its speed of 100 degrees per second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "helper/tps/WorldCharacter.h"

namespace Vesk::Helper::Testing {
namespace {

// The angle's distance from the expected one on the circle.
float AngleGap(float angle, float expected) {
    // Euler angles wrap, so 359.99 has to count as close to 0. For 350 against 10 the raw gap is
    // 340, and the shorter way round, 360 - 340 = 20, is returned.
    const float gap = std::fmod(std::fabs(angle - expected), 360.0f);
    return std::min(gap, 360.0f - gap);
}

// A weightless character body with a model child, an animator and its state machine.
class WorldCharacterTest : public HelperTest {
protected:
    // The model starts tilted 10 degrees about x so that a turn about y which disturbed the other
    // axes would show. The closing frame runs before any test sends a request.
    void SetUp() override {
        HelperTest::SetUp();
        const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [
            {"id": "body", "components": [{"type": "Rigidbody", "fields": {"useGravity": false}},
              {"type": "SphereCollider"}, {"type": "Animator", "fields": {"states": ["idle", "run"]}},
              {"type": "WorldCharacterAnimator", "fields": {"_animator": {"ref": "body", "component": "Animator"}}},
              {"type": "WorldCharacter", "fields": {"_modelTransform": {"ref": "model"}}}]},
            {"id": "model", "parent": "body", "rotation": [10, 0, 0]}
        ]})");
        body_ = objects[0];
        model_ = &objects[1]->Transform();
        character_ = body_->GetComponent<TPS::WorldCharacter>();
        Engine::Runtime::Step();
    }
    Engine::Vector3 Velocity() const { return body_->GetComponent<Engine::Rigidbody>()->Velocity(); }

    Engine::GameObject* body_ = nullptr;
    Engine::Transform* model_ = nullptr;
    TPS::WorldCharacter* character_ = nullptr;
};

TEST_F(WorldCharacterTest, ItMovesAtTheVelocityAndTurnsTheModelAtItsSpeedKeepingXAndZ) {
    // The heading comes from x and z alone: (0, -4) points to 180 degrees. After 0.9 s the model
    // is only about half way, and after 1.9 s the 1.8 s turn is over.
    character_->ProcessVelocity({0.0f, 3.0f, -4.0f});
    EXPECT_EQ(Velocity(), (Engine::Vector3{0, 3, -4})) << "the vertical part is replaced too";
    Engine::Runtime::RunSeconds(0.9);
    EXPECT_GT(AngleGap(model_->EulerAngles().y, 180.0f), 5.0f) << "100 degrees per second takes 1.8 s";
    Engine::Runtime::RunSeconds(1.0);
    const Engine::Vector3 euler = model_->EulerAngles();
    EXPECT_LT(AngleGap(euler.y, 180.0f), 0.01f);
    EXPECT_LT(AngleGap(euler.x, 10.0f), 0.01f);
    EXPECT_LT(AngleGap(euler.z, 0.0f), 0.01f);
}

TEST_F(WorldCharacterTest, AZeroVelocityStopsTheBodyAndTurnsTheModelToHeadingZero) {
    model_->SetEulerAngles({0.0f, 30.0f, 0.0f});
    // The first request heads for 45 degrees, 15 away from 30, and needs 0.15 s; the second heads
    // for 0, 30 away, and needs 0.3 s. Both start in the same frame, so the longer one has the
    // last word.
    character_->ProcessVelocity({2.0f, 0.0f, 2.0f});
    character_->ProcessVelocity(Engine::Vector3::Zero());
    EXPECT_EQ(Velocity(), Engine::Vector3::Zero());
    Engine::Runtime::RunSeconds(1.0);
    EXPECT_LT(AngleGap(model_->EulerAngles().y, 0.0f), 0.01f) << "the last tween started ends last";
}

TEST_F(WorldCharacterTest, RotationOffLeavesTheModelWhereItIsButTheBodyStillMoves) {
    character_->ProcessVelocity({1.0f, 0.0f, 0.0f});
    // A turn to 90 degrees has covered about 30 by now; the wide bounds below only establish that
    // it was stopped part way.
    Engine::Runtime::RunSeconds(0.3);
    character_->SetRotationEnabled(false);
    const float reached = model_->EulerAngles().y;
    EXPECT_GT(reached, 10.0f);
    EXPECT_LT(reached, 80.0f);
    // This heading would turn the model the other way, so an unchanged angle shows that new
    // requests start no turn either, not just that the old one ended.
    character_->ProcessVelocity({-5.0f, 0.0f, 0.0f});
    Engine::Runtime::RunSeconds(1.0);
    EXPECT_FLOAT_EQ(model_->EulerAngles().y, reached);
    EXPECT_EQ(Velocity(), (Engine::Vector3{-5, 0, 0}));
}

TEST_F(WorldCharacterTest, AnimationRequestsReachTheStateMachine) {
    const auto* machine = body_->GetComponent<Engine::Animator>();
    EXPECT_TRUE(machine->IsInState("idle"));
    character_->PlayAnimationState("run");
    EXPECT_TRUE(machine->IsInState("run"));
}

// Uses the plain fixture because the other one always gives its body an animator. Passing means
// that the call returns.
TEST_F(HelperTest, AWorldCharacterWithoutAnAnimatorIgnoresAnimationRequests) {
    const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [
        {"id": "body", "components": [{"type": "Rigidbody"}, {"type": "WorldCharacter"}]}
    ]})");
    objects[0]->GetComponent<TPS::WorldCharacter>()->PlayAnimationState("run");
    SUCCEED();
}

}  // namespace
}  // namespace Vesk::Helper::Testing
