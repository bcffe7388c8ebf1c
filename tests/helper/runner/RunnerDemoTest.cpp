/*
 * Runs a small scene through the engine loop to check that a follower chases its target and that a
 * crate breaks on a reported contact. The fixture builds the scene from JSON and takes one step;
 * each test then moves objects or raises events and lets simulated time pass. Results are read
 * from the components: the animator's state, the position and the crate's flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "../HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "helper/GameUtility.h"
#include "helper/world/ColliderNotifier.h"
#include "helper/world/DestructibleObject.h"

namespace Vesk::Helper::Testing {
namespace {

// A floor, a follower 10 units from a still target, and a crate whose notifier the test raises.
class RunnerDemoTest : public HelperTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the scene is loaded.
        HelperTest::SetUp();
        objects_ = LoadSceneText(R"({"objects": [
            {"id": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [30, 1, 30]}}]},
            {"id": "target", "position": [0, 0, 5]},
            {"id": "follower", "position": [0, 0, -5], "components": [
              {"type": "NavMeshAgent", "fields": {"speed": 5, "stoppingDistance": 1}},
              {"type": "Animator", "fields": {"states": ["idle", "run"]}},
              {"type": "WorldCharacterAnimator", "fields": {"_animator": {"ref": "follower", "component": "Animator"}}}]},
            {"id": "crate", "components": [{"type": "DestructibleObject", "fields": {"_explosionPoint": {"ref": "crate"}}},
              {"type": "ColliderNotifier"}]},
            {"id": "demo", "components": [{"type": "RunnerDemo", "fields": {"_follower": {"ref": "follower"},
              "_followerAnimator": {"ref": "follower"}, "_target": {"ref": "target"}, "_followDistance": 3}}]}
        ]})");
        // One step lets the components act once; the first test expects the run state straight
        // after it.
        Engine::Runtime::Step();
    }
    const Engine::Animator& FollowerState() const { return *objects_[2]->GetComponent<Engine::Animator>(); }

    // Kept in the order of the scene text, which the tests index by: 1 is the target, 2 the
    // follower, 3 the crate. Inserting an object earlier in the JSON shifts these numbers.
    std::vector<Engine::GameObject*> objects_;
};

TEST_F(RunnerDemoTest, TheFollowerRunsAfterTheTargetAndIdlesOnceClose) {
    EXPECT_TRUE(FollowerState().IsInState("run"));
    // At speed 5 the follower can cover 15 units in this time, and needs 7 to come from 10 units
    // away to the follow distance of 3.
    Engine::Runtime::RunSeconds(3.0);
    EXPECT_TRUE(FollowerState().IsInState("idle"));
    EXPECT_LE(GameUtility::DistanceXZ(objects_[2]->Transform().Position(), {0, 0, 5}), 3.0f);

    // The follower stands within 3 units of z = 5, so the target is now at least 10 units away. In
    // 0.3 seconds it can make up about 1.5 of them, so it must still be running.
    objects_[1]->Transform().SetPosition({0, 0, -8});
    Engine::Runtime::RunSeconds(0.3);
    EXPECT_TRUE(FollowerState().IsInState("run")) << "fallen behind again";
}

TEST_F(RunnerDemoTest, ACrateBurstsWhenItsNotifierReportsAContact) {
    auto* crate = objects_[3]->GetComponent<World::DestructibleObject>();
    EXPECT_FALSE(crate->Destructed());
    // Raising the event directly tests the link from notifier to crate without needing a physical
    // collision; the target merely serves as the other object.
    objects_[3]->GetComponent<World::ColliderNotifier>()->OnCollided.Invoke(*objects_[1]);
    EXPECT_TRUE(crate->Destructed());
}

}  // namespace
}  // namespace Vesk::Helper::Testing
