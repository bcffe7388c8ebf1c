/*
 * Sends an agent round a wall on a baked navigation mesh and checks its path, its walking and
 * where it stops. SetUp loads the same small scene for each test. Some tests give the agent a
 * destination directly, after one frame in which the surface bakes. Others start the
 * AgentFollowTarget routine on a runner attached to the agent and step frames until its end time
 * is stamped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "helper/GameUtility.h"
#include "helper/world/NavMeshAgent.h"
#include "helper/world/NavMeshSurface.h"

namespace Vesk::Helper::Testing {
namespace {

// A 20 x 20 floor (its top at y = 0) split by a wall along x from -6 to 6 at z = 0; an agent at
// z = -5 and a target at z = 5 behind the wall; a loose crate (a rigid body) that the mesh ignores.
class NavMeshAgentTest : public HelperTest {
protected:
    // Objects are picked by their place in the JSON list, so inserting one before the agent shifts
    // indices 4 and 5. The crate stands at x = -7, in the gap beyond the wall's left end.
    void SetUp() override {
        HelperTest::SetUp();
        const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [
            {"id": "surface", "components": [{"type": "NavMeshSurface", "fields": {"_agentRadius": 0.4}}]},
            {"id": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
            {"id": "wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [12, 2, 0.5]}}]},
            {"id": "crate", "position": [-7, 0.5, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody",
              "fields": {"isKinematic": true}}]},
            {"id": "agent", "position": [0, 0, -5], "components": [{"type": "NavMeshAgent", "fields": {"speed": 5}}]},
            {"id": "target", "position": [0, 0, 5]}
        ]})");
        agent_ = objects[4]->GetComponent<World::NavMeshAgent>();
        runner_ = &objects[4]->AddComponent<RoutineRunner>();
        target_ = &objects[5]->Transform();
    }

    // Walks frames until the routine ends (or the time runs out); true when the agent crossed the
    // wall's line only beyond its ends.
    bool WalkUntil(const double& endedAt, double seconds) {
        // A negative endedAt means still running, so callers start it at -1. Running out of time
        // does not make the result false; callers check endedAt separately.
        bool stayedClear = true;
        Engine::Vector3 last = agent_->Transform().Position();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && endedAt < 0.0; ++frame) {
            Engine::Runtime::Step();
            const Engine::Vector3 now = agent_->Transform().Position();
            // A change in the sign of z means the wall's line was crossed in this frame. The wall
            // ends at 6 and the mesh keeps a radius of 0.4 from it, so a proper crossing is near
            // 6.4 and 6.2 leaves some slack.
            if ((last.z < 0.0f) != (now.z < 0.0f) && std::fabs(now.x) < 6.2f) {
                stayedClear = false;
            }
            last = now;
        }
        return stayedClear;
    }

    World::NavMeshAgent* agent_ = nullptr;
    RoutineRunner* runner_ = nullptr;
    Engine::Transform* target_ = nullptr;
};

TEST_F(NavMeshAgentTest, ThePathGoesRoundTheWall) {
    Engine::Runtime::Step();
    ASSERT_TRUE(World::NavMeshSurface::Instance().IsBaked());
    ASSERT_TRUE(agent_->SetDestination(target_->Position()));
    const std::vector<Engine::Vector3>& corners = agent_->PathCorners();
    // A straight path has two corners, the start and the goal; going round needs at least one more
    // at a wall end.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().x, 0.0f, 0.05f);
    EXPECT_NEAR(corners.front().z, -5.0f, 0.05f);
    EXPECT_NEAR(corners.back().x, 0.0f, 0.05f);
    EXPECT_NEAR(corners.back().z, 5.0f, 0.05f);
    for (const Engine::Vector3& corner : corners) {
        // 6 and 0.25 are half the wall's length and thickness, so a corner may be beyond its end
        // or in front of or behind it.
        EXPECT_TRUE(std::fabs(corner.x) >= 6.0f || std::fabs(corner.z) >= 0.25f) << "no corner inside the wall";
    }
    EXPECT_NEAR(agent_->RemainingDistance(), GameUtility::CalculateLengthOfPath(corners), 1e-3f);
    // Even touching the wall's tip at (6, 0), the way is 2 * sqrt(6² + 5²), about 15.6 units.
    EXPECT_GT(agent_->RemainingDistance(), 12.0f) << "longer than the straight 10 units";
    EXPECT_EQ(agent_->Destination(), target_->Position());
}

TEST_F(NavMeshAgentTest, AgentFollowTargetWalksRoundTheWallAndEndsWithinReach) {
    double endedAt = -1.0;
    runner_->StartRoutine(AwaitAndStamp(GameUtility::AgentFollowTarget(*agent_, *target_, 1.0f), endedAt));
    EXPECT_TRUE(WalkUntil(endedAt, 10.0));
    // Stopping 1 unit short leaves over 14 units to walk, nearly 3 s, so an end before 2 s would
    // mean a shortcut.
    ASSERT_GT(endedAt, 2.0) << "about 15 units at 5 per second";
    EXPECT_LE(GameUtility::DistanceXZ(agent_->Transform().Position(), target_->Position()), 1.0f);
}

TEST_F(NavMeshAgentTest, AgentFollowTargetFollowsATargetThatMoves) {
    double endedAt = -1.0;
    runner_->StartRoutine(AwaitAndStamp(GameUtility::AgentFollowTarget(*agent_, *target_, 0.5f), endedAt));
    Engine::Runtime::RunSeconds(1.0);
    // The target jumps back to the agent's starting side of the wall, so the routine has to drop
    // its first route and plan again.
    target_->SetPosition({-8.0f, 0.0f, -8.0f});
    EXPECT_TRUE(WalkUntil(endedAt, 10.0));
    ASSERT_GT(endedAt, 0.0);
    EXPECT_LE(GameUtility::DistanceXZ(agent_->Transform().Position(), {-8.0f, 0.0f, -8.0f}), 0.5f);
}

TEST_F(NavMeshAgentTest, AgentFollowTargetWithinReachEndsAtOnceWithoutMoving) {
    // The target is 0.5 away in x and 3 higher. In the plane that equals the reach, which counts
    // as arrived; measured in space it would be about 3.04.
    target_->SetPosition({0.5f, 3.0f, -5.0f});
    double endedAt = -1.0;
    const double startedAt = Engine::Time::GameTimeAsDouble();
    runner_->StartRoutine(AwaitAndStamp(GameUtility::AgentFollowTarget(*agent_, *target_, 0.5f), endedAt));
    // No frame is stepped, so equal times mean that the routine ended while it was being started.
    EXPECT_EQ(endedAt, startedAt) << "the distance is measured in the XZ plane only";
    EXPECT_FALSE(agent_->HasPath());
}

TEST_F(NavMeshAgentTest, TheAgentStopsAtItsStoppingDistance) {
    agent_->stoppingDistance = 2.0f;
    Engine::Runtime::Step();
    ASSERT_TRUE(agent_->SetDestination({5.0f, 0.0f, -5.0f}));
    // The agent needs about 0.6 s for the 3 units up to 5 - 2 = 3, so the rest of the time shows
    // that it stays there.
    Engine::Runtime::RunSeconds(3.0);
    EXPECT_FALSE(agent_->HasPath());
    EXPECT_NEAR(agent_->Transform().Position().x, 3.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshIsRefusedAndTheAgentStays) {
    Engine::Runtime::Step();
    // The floor ends at z = 10, so 40 lies far off the mesh. The refusal must leave no path
    // behind, and the half second below confirms that the agent does not drift.
    EXPECT_FALSE(agent_->SetDestination({0.0f, 0.0f, 40.0f}));
    EXPECT_FALSE(agent_->HasPath());
    EXPECT_TRUE(agent_->PathCorners().empty());
    Engine::Runtime::RunSeconds(0.5);
    EXPECT_EQ(agent_->Transform().Position(), (Engine::Vector3{0, 0, -5}));
}

}  // namespace
}  // namespace Vesk::Helper::Testing
