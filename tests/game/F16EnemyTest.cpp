/*
 * Plays an enemy jet through its spawn flight, its wandering, being shot down and firing a missile
 * of its own. A test builds the enemy, fills its private fields through SetField and steps the
 * simulation with RunFrames or RunSeconds. It then compares the event log with the live
 * transforms, bodies and radar blips. Frames run at 60 per second, so a time in seconds turns into
 * a frame count. The enemies stand 40 units to the side because the player jet locks on whatever
 * enemy is in the centre of its view, and its own missiles would then mix with the ones under
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ActorTestScene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Easing.h"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class F16EnemyTest : public ActorTest {
protected:
    // An enemy standing off the centre of the view, with a spawn point.
    F16Enemy& MakeSpawnableEnemy(Vector3 position, Vector3 spawnPoint) {
        F16Enemy& enemy = MakeEnemy("Enemy", position);
        GameObject& spawn = GameObject::Create("Spawn");
        spawn.Transform().SetPosition(spawnPoint);
        // The enemy holds the transform of a scene object, not a position, so the spawn object has
        // to exist before this field is set.
        SetField(enemy, "_spawnPoint", Engine::Ref<Engine::Transform>(&spawn.Transform()));
        return enemy;
    }

    // A missile just behind the target's current position, homing on it.
    static HomingMissile& FireAt(const Engine::Transform& target, const std::string& name = "Missile") {
        // A new missile heads along +Z, so starting 4 units lower in z puts the target straight
        // ahead of it. 4 units is also inside the 5-unit focus distance at which a missile gives
        // up steering.
        HomingMissile& missile = MakeMissile(name, target.Position() + Vector3(0.0f, 0.0f, -4.0f));
        missile.target = const_cast<Engine::Transform*>(&target);
        return missile;
    }

    // Runs frames until the event is written (at most `limit` frames); its frame, or -1.
    std::int64_t RunUntil(std::string_view event, int limit = 600) {
        // The log is checked before a frame is run, so an event that is already written returns
        // its frame without moving time on. The default limit of 600 frames is 10 seconds.
        for (int i = 0; i < limit && FrameOf(event) < 0; ++i) {
            RunFrames(1);
        }
        return FrameOf(event);
    }
};

TEST_F(F16EnemyTest, TheSpawnFlightShowsABlipAndCoversThirtyUnitsInThreeSecondsWithOutSineEasing) {
    F16Enemy& enemy = MakeSpawnableEnemy({40.0f, 0.0f, 60.0f}, {40.0f, 0.0f, 90.0f});
    RunFrames(1);
    enemy.Spawn();
    // The repeated call must add neither a second log entry nor a second blip, which is why both
    // counts below are 1.
    enemy.Spawn();
    EXPECT_EQ(Events("enemy_spawned").size(), 1u) << "a second Spawn is ignored";
    ASSERT_EQ(radar_->Indicators().size(), 1u);
    EXPECT_EQ(radar_->Indicators().front()->Name(), "Enemy Blip(Clone)");

    // 180 frames are 3 seconds. OutSine is sin(t * pi / 2), so halfway, at frame 90, it gives
    // 0.7071 and the enemy is at z = 60 + 30 * 0.7071 = 81.21, well past the middle of the path.
    for (int frame = 1; frame <= 180; ++frame) {
        RunFrames(1);
        const float eased = Engine::Easing::Evaluate(Engine::Ease::OutSine, static_cast<float>(frame) / 180.0f);
        ASSERT_NEAR(enemy.Transform().Position().z, 60.0f + 30.0f * eased, 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(enemy.Transform().Position(), Vector3(40.0f, 0.0f, 90.0f));
}

TEST_F(F16EnemyTest, AfterTheFlightItWandersInsideItsRangeAroundTheSpawnPoint) {
    const Vector3 spawnPoint{40.0f, 0.0f, 60.0f};
    // Start and spawn point are the same, so the flight has no length and the distance measured
    // below comes from wandering alone.
    F16Enemy& enemy = MakeSpawnableEnemy(spawnPoint, spawnPoint);
    SetField(enemy, "_randomRange", 3.0f);
    SetField(enemy, "_idleSpeed", 2.0f);
    RunFrames(1);
    enemy.Spawn();
    float farthest = 0.0f;
    Vector3 previous = enemy.Transform().Position();
    int movingFrames = 0;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1);
        const Vector3 at = enemy.Transform().Position();
        farthest = std::max(farthest, Vector3::Distance(at, spawnPoint));
        // The comparison binds tighter than the conditional, so this adds 1 for a frame in which
        // the position changed and 0 for one in which it did not.
        movingFrames += at == previous ? 0 : 1;
        previous = at;
    }
    EXPECT_LE(farthest, 3.0f + 1e-4f);
    // Without a lower bound, an enemy that never left the spawn point would pass the range check
    // above.
    EXPECT_GT(farthest, 1.0f);
    // At most 99 of the 600 frames may be still. A flight without length therefore cannot take the
    // 180 frames of the 30-unit flight, because the enemy would stand still for too long.
    EXPECT_GT(movingFrames, 500);
}

TEST_F(F16EnemyTest, AMissileThatTouchesItIsConsumedAndTheEnemyExplodesFallsAndGoes) {
    F16Enemy& enemy = MakeSpawnableEnemy({40.0f, 0.0f, 60.0f}, {40.0f, 0.0f, 60.0f});
    GameObject& wreck = GameObject::Create("Enemy Wreck");
    // Switched off beforehand, so that finding it active later shows that the hit turned it on.
    wreck.SetActive(false);
    SetField(enemy, "_endGO", Engine::Ref<GameObject>(&wreck));
    SetField(enemy, "_explosionClip", MakeClip("enemy explosion"));
    RunFrames(1);
    enemy.Spawn();
    FireAt(enemy.Transform());
    const std::int64_t hit = RunUntil("enemy_down");
    // RunUntil gives -1 when the event never came. Stopping here keeps the front() calls below
    // from reading an empty list.
    ASSERT_GT(hit, 0);

    EXPECT_EQ(Events("enemy_down").front().at("by"), "Missile");
    ASSERT_EQ(Events("missile_destroyed").size(), 1u);
    EXPECT_EQ(Events("missile_destroyed").front().at("by"), "Enemy");
    EXPECT_EQ(Events("blip_removed").size(), 1u);
    EXPECT_TRUE(radar_->Indicators().empty());
    EXPECT_EQ(Events("kill_counted").size(), 1u);
    EXPECT_EQ(Events("particle_spawned").size(), 1u);
    EXPECT_EQ(Events("sound_play").back().at("clip"), "enemy explosion");
    EXPECT_TRUE(wreck.ActiveSelf());
    EXPECT_TRUE(enemy.IsKilled());
    const auto* body = enemy.GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Until the hit the script moves the enemy. From then on the body must be non-kinematic and
    // under gravity, or the wreck would hang in the air.
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->UseGravity());

    const float heightAtHit = enemy.Transform().Position().y;
    const double explodedAt = TimeOf("enemy_down");
    RunSeconds(1.0);
    EXPECT_LT(enemy.Transform().Position().y, heightAtHit - 1.0f);
    // Together with the second above this makes 3.5 seconds since the hit, past the 3 seconds
    // after which the enemy is removed. The enemy reference must not be used from here on, so the
    // removal is read from the log.
    RunSeconds(2.5);
    bool removed = false;
    for (const nlohmann::json& entry : Events("destroyed")) {
        // Other objects can be logged as destroyed too, so the entry is picked by name.
        if (entry.at("name") == "Enemy") {
            removed = true;
            // The tolerance of 1 ms is far below a frame of about 16.7 ms, so a removal one frame
            // early or late fails.
            EXPECT_NEAR(entry.at("t").get<double>(), explodedAt + 3.0, 1e-3);
        }
    }
    EXPECT_TRUE(removed);
}

TEST_F(F16EnemyTest, AWreckHitAgainConsumesTheMissileButIsReportedToTheDirectorOnce) {
    AddLevelEnemy("Enemy A", {40.0f, 0.0f, 60.0f}, {40.0f, 0.0f, 60.0f});
    // The second enemy keeps the level going. With a single one, the first kill would already
    // start the radar phase.
    AddLevelEnemy("Enemy B", {-40.0f, 0.0f, 60.0f}, {-40.0f, 0.0f, 60.0f});
    RunSeconds(2.0);
    ASSERT_EQ(Events("enemy_spawned").size(), 2u);
    Engine::Transform& first = InLevel("Enemy A").Transform();
    FireAt(first, "First Missile");
    ASSERT_GT(RunUntil("enemy_down"), 0);

    // The wreck is removed 3 seconds after its kill, so the second missile has to follow soon. 10
    // frames are a sixth of a second.
    RunFrames(10);
    FireAt(first, "Second Missile");
    ASSERT_GT(RunUntil("enemy_wreck_hit"), 0);
    EXPECT_EQ(Events("enemy_wreck_hit").front().at("by"), "Second Missile");
    ASSERT_EQ(Events("missile_destroyed").size(), 2u);
    EXPECT_EQ(Events("missile_destroyed")[1].at("name"), "Second Missile");
    EXPECT_EQ(Events("particle_spawned").size(), 2u) << "the wreck explodes again";
    EXPECT_EQ(Events("kill_counted").size(), 1u);
    RunSeconds(1.0);
    // The level has two enemies. If the second hit on the same wreck were passed to the director
    // as well, it would have counted two kills and started the phase with Enemy B alive.
    EXPECT_TRUE(Events("radar_phase_started").empty()) << "Enemy B still flies";

    FireAt(InLevel("Enemy B").Transform(), "Third Missile");
    ASSERT_GT(RunUntil("radar_phase_started"), 0);
    EXPECT_EQ(Events("kill_counted").size(), 2u);
}

TEST_F(F16EnemyTest, AnEnemyHitOnItsWayToTheSpawnPointExplodesAtOnceAndNeverWanders) {
    // The spawn point is 100 units away, so after 1 second the enemy is still in its flight.
    F16Enemy& enemy = MakeSpawnableEnemy({40.0f, 0.0f, 60.0f}, {40.0f, 0.0f, 160.0f});
    RunFrames(1);
    enemy.Spawn();
    RunSeconds(1.0);
    FireAt(enemy.Transform());
    ASSERT_GT(RunUntil("enemy_down"), 0);
    const Vector3 atHit = enemy.Transform().Position();
    // Shows that the hit came well before the end of the flight at z = 160. Otherwise the checks
    // below would say nothing about a flight being cut short.
    EXPECT_LT(atHit.z, 159.0f);
    // From now on only the physics moves the wreck: it keeps its headway at a constant speed
    // (no easing, no wandering) and falls.
    const auto* body = enemy.GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    const Vector3 headway = body->Velocity();
    RunSeconds(1.0);
    const Vector3 later = enemy.Transform().Position();
    EXPECT_FLOAT_EQ(later.x, atHit.x);
    EXPECT_NEAR(body->Velocity().z, headway.z, 1e-4f);
    // With the forward speed unchanged, one second adds headway.z units. The 0.05 allows for the
    // physics stepping.
    EXPECT_NEAR(later.z, atHit.z + headway.z * 1.0f, 0.05f);
    EXPECT_LT(later.y, atHit.y - 1.0f);
}

TEST_F(F16EnemyTest, OnlyHomingMissilesCount) {
    F16Enemy& enemy = MakeEnemy("Enemy", {40.0f, 0.0f, 60.0f});
    GameObject& debris = GameObject::Create("Debris");
    // Placed exactly on the enemy with a trigger and a body, so the two surely overlap. What the
    // debris lacks is a HomingMissile component.
    debris.Transform().SetPosition({40.0f, 0.0f, 60.0f});
    debris.AddComponent<Engine::SphereCollider>().SetTrigger(true);
    auto& body = debris.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    RunSeconds(0.5);
    EXPECT_FALSE(enemy.IsKilled());
    EXPECT_TRUE(Events("enemy_down").empty());
}

TEST_F(F16EnemyTest, ItsOwnMissileStartsBesideItShowsAnEnemyBlipAndGoesAfterTwoSecondsLeavingTheBlip) {
    GameObject& squadron = GameObject::Create("Squadron");
    squadron.Transform().SetPosition({0.0f, 10.0f, 50.0f});
    F16Enemy& enemy = MakeEnemy("Enemy", {40.0f, 0.0f, 60.0f});
    enemy.Transform().SetParent(&squadron.Transform(), true);
    HomingMissile& missileTemplate = MakeMissile("Enemy Missile", {0.0f, 0.0f, 0.0f}, false);
    missileTemplate.Transform().SetParent(&squadron.Transform(), false);
    // 5 units to the side of a parent at (0, 10, 50) is (5, 10, 50) in the world, the position the
    // clone is checked against below.
    missileTemplate.Transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    SetField(enemy, "_homingMissilePrefab", Engine::Ref<GameObject>(&missileTemplate.GameObject()));
    RunFrames(1);

    enemy.GenerateHomingMissile(player_->Transform());
    std::vector<HomingMissile*> missiles = Engine::Object::FindObjectsOfType<HomingMissile>();
    // The template is a HomingMissile too but was made with false as its last argument, and the
    // search must return the clone alone.
    ASSERT_EQ(missiles.size(), 1u);
    HomingMissile& missile = *missiles.front();
    EXPECT_EQ(missile.Transform().Parent(), &squadron.Transform());
    EXPECT_EQ(missile.Transform().Position(), Vector3(5.0f, 10.0f, 50.0f));
    const Vector3 towardsPlayer = (kPlayerPosition - missile.Transform().Position()).Normalized();
    EXPECT_NEAR(Vector3::Angle(missile.Transform().Forward(), towardsPlayer), 0.0f, 0.05f);
    EXPECT_EQ(missile.target.Get(), &player_->Transform());
    EXPECT_EQ(Events("missile_launched").front().at("by"), "Enemy");

    RunSeconds(2.0);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<HomingMissile>().empty());
    // Running out of time differs from being killed: Kill takes the missile's blip off the radar,
    // while this ending leaves it there.
    EXPECT_TRUE(radar_->IsThereEnemy()) << "its blip stays";
}

TEST_F(F16EnemyTest, LaunchingWithoutAMissileTemplateReportsAnErrorAndLaunchesNothing) {
    F16Enemy& enemy = MakeEnemy("Enemy", {40.0f, 0.0f, 60.0f});
    RunFrames(1);
    // _homingMissilePrefab was not set. The call has to return after logging one error, before a
    // launch is logged or a blip added.
    enemy.GenerateHomingMissile(player_->Transform());
    EXPECT_TRUE(Events("missile_launched").empty());
    ASSERT_EQ(Events("log").size(), 1u);
    EXPECT_EQ(Events("log").front().at("level"), "error");
    EXPECT_TRUE(radar_->Indicators().empty());
}

}  // namespace
}  // namespace GameTesting
