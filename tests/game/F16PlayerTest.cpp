/*
 * Checks the player jet's two clocks, the lock on an enemy in the centre of the view and the
 * danger timer behind the alarm, and how they affect each other. A completed lock runs a 1.8 s
 * sequence, during which the danger timer stands still, and then launches a missile at the locked
 * enemy. Without a lock the alarm starts after 4 s and the level is lost after 8 s. Tests move
 * enemies into and out of the centre between frames and compare the frame numbers in the log with
 * sums worked out by hand. The last tests play a whole level through and probe the centre ray
 * alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActorTestScene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using ::testing::ElementsAre;

// 1.8 s of lock sequence at 60 frames per second.
constexpr int kLockSequenceFrames = 108;

class F16PlayerTest : public ActorTest {
protected:
    // A lock that takes 2 s of frames on an enemy: fill 0 to 1 at 0.5 per second.
    void UseSlowLock() {
        // The fill grows by 0.5 / 60 per frame, so it needs 120 frames. The default fill is
        // complete after a single frame, too fast for a test that has to interrupt a lock.
        SetField(*player_, "_minRatio", 0.0f);
        SetField(*player_, "_maxRatio", 1.0f);
        SetField(*player_, "_ratioSpeed", 0.5f);
    }

    // Collects one field from the entries of an event, in the order they were logged, so a test
    // can compare both order and count at once. An entry without the key makes at() throw, which
    // fails the test.
    std::vector<std::string> Names(std::string_view event, const char* key) const {
        std::vector<std::string> names;
        for (const nlohmann::json& entry : Events(event)) {
            names.push_back(entry.at(key).get<std::string>());
        }
        return names;
    }
};

TEST_F(F16PlayerTest, WithoutALockTheAlarmStartsAfterFourSecondsAndTheLevelIsLostFourSecondsLater) {
    // One second more than the level lasts, so that an alarm or a loss reported twice would show
    // up in the counts below.
    RunSeconds(9.0);
    EXPECT_DOUBLE_EQ(TimeOf("alarm_started"), 4.0);
    EXPECT_DOUBLE_EQ(TimeOf("failed"), 8.0);
    EXPECT_DOUBLE_EQ(TimeOf("lose"), 8.0);
    EXPECT_DOUBLE_EQ(TimeOf("lose_screen_shown"), 8.0);
    EXPECT_DOUBLE_EQ(TimeOf("player_exploded"), 8.0);
    EXPECT_DOUBLE_EQ(TimeOf("alarm_stopped"), 8.0);
    EXPECT_EQ(Events("alarm_started").size(), 1u);
    EXPECT_EQ(Events("failed").size(), 1u);
    EXPECT_TRUE(loseScreen_->ActiveSelf());
    EXPECT_TRUE(player_->IsKilled());
}

TEST_F(F16PlayerTest, TheAlarmBlinksItsLightAndSpritesAndLoopsItsSoundUntilTheJetExplodes) {
    auto& light = *player_->GameObject().Transform().Find("Alarm Light")->GameObject().GetComponent<Engine::Light>();
    auto& warning =
        *player_->GameObject().Transform().Find("Warning")->GameObject().GetComponent<Engine::SpriteRenderer>();
    RunSeconds(4.0);
    ASSERT_TRUE(player_->IsAlarmActive());
    // A quarter of a second into the blinking, where light and sprite must both be partly lit.
    RunSeconds(0.25);
    EXPECT_GT(light.Intensity(), 0.0f);
    EXPECT_GT(warning.Color().a, 0.0f);
    // 4 + 0.25 + 3.75 = 8 seconds, the moment the jet explodes. Light and sprite must be back at
    // zero then, wherever the blink happened to be.
    RunSeconds(3.75);
    EXPECT_FLOAT_EQ(light.Intensity(), 0.0f);
    EXPECT_FLOAT_EQ(warning.Color().a, 0.0f);
    // The alarm appears once although it sounds for 4 seconds: it is one looping sound, not a new
    // one per blink. The explosion has to come after it.
    EXPECT_EQ(Names("sound_play", "clip"), (std::vector<std::string>{"alarm", "player explosion"}));
    EXPECT_EQ(Names("sound_stop", "clip"), std::vector<std::string>{"alarm"});
}

TEST_F(F16PlayerTest, WithTheDefaultFillTheFirstFrameOnAnEnemyCompletesTheLock) {
    F16Enemy& enemy = MakeEnemy("Enemy", {0.0f, 0.0f, 30.0f});
    RunFrames(1);
    EXPECT_EQ(FrameOf("lock_enemy"), 1);
    EXPECT_EQ(FrameOf("lock_success"), 1);
    EXPECT_TRUE(crosshair_->IsLocked());
    EXPECT_EQ(player_->CurrentLockedEnemy(), &enemy);
}

TEST_F(F16PlayerTest, AnEnemyKeptInTheCentreLocksLaunchesAMissileAndIsShotDown) {
    UseSlowLock();
    MakeEnemy("Enemy", {0.0f, 0.0f, 30.0f});
    RunSeconds(2.0);
    EXPECT_EQ(FrameOf("lock_enemy"), 1);
    // The first frame already adds to the fill, so after frame n it is n / 120 and reaches 1 at
    // frame 120.
    EXPECT_EQ(FrameOf("lock_success"), 120) << "2 s of frames at 0.5 fill per second";
    EXPECT_THAT(Names("lock_success", "target"), ElementsAre("Enemy"));

    RunFrames(kLockSequenceFrames);
    // The sequence starts on the frame of the lock, so it ends at 120 + 108 = 228. The missile
    // leaves on that same frame.
    EXPECT_EQ(FrameOf("lock_completed"), 120 + kLockSequenceFrames);
    EXPECT_EQ(FrameOf("missile_launched"), 120 + kLockSequenceFrames);
    const nlohmann::json launch = Events("missile_launched").front();
    EXPECT_EQ(launch.at("by"), "Player Jet");
    EXPECT_EQ(launch.at("target"), "Enemy");
    ASSERT_EQ(radar_->Indicators().size(), 1u);
    EXPECT_EQ(radar_->Indicators().front()->Name(), "Ally Blip(Clone)");
    // The launch lets go of the enemy, so that the next lock can choose its own target.
    EXPECT_EQ(player_->CurrentLockedEnemy(), nullptr);

    RunSeconds(3.0);
    ASSERT_EQ(Events("enemy_down").size(), 1u);
    EXPECT_EQ(Events("enemy_down").front().at("by"), "Player Missile(Clone)");
    EXPECT_EQ(Events("missile_destroyed").front().at("by"), "Enemy");
    EXPECT_TRUE(radar_->Indicators().empty());
    // The 3 seconds above are 180 frames. A second launch would need 120 frames of fill and 108 of
    // sequence, 228 in all, so the count must still be 1.
    EXPECT_EQ(Events("missile_launched").size(), 1u);
}

TEST_F(F16PlayerTest, LeavingTheEnemyDropsTheLockAndANewLockStartsTheFillAgain) {
    UseSlowLock();
    F16Enemy& enemy = MakeEnemy("Enemy", {0.0f, 0.0f, 30.0f});
    RunSeconds(1.0);
    // 60 frames at 1 / 120 each.
    EXPECT_NEAR(player_->Ratio(), 0.5f, 1e-4f);
    // 30 units aside at a depth of 30 is 45 degrees off the centre, well clear of the ray.
    enemy.Transform().SetPosition({30.0f, 0.0f, 30.0f});
    RunFrames(1);
    EXPECT_EQ(player_->CurrentLockedEnemy(), nullptr);
    EXPECT_EQ(Events("lock_stopped").size(), 1u);
    // The fill is not cleared when the enemy is lost but when the next lock begins. Code that
    // reads Ratio() between two locks sees the old value.
    EXPECT_NEAR(player_->Ratio(), 0.5f, 1e-4f) << "leaving an enemy keeps the fill";

    enemy.Transform().SetPosition({0.0f, 0.0f, 30.0f});
    // The coming frame is the first to see the enemy again. It counts as the first of 120, so the
    // lock succeeds at back + 119. Had the fill gone on from 0.5, it would succeed 60 frames
    // earlier.
    const std::int64_t back = Frame() + 1;
    RunSeconds(2.0);
    ASSERT_EQ(Events("lock_enemy").size(), 2u);
    EXPECT_EQ(FrameOf("lock_success"), back + 119) << "the new lock fills from 0 for 2 s again";
}

TEST_F(F16PlayerTest, SwingingFromOneLiveEnemyOntoAnotherKeepsTheFirstAsTheMissilesTarget) {
    UseSlowLock();
    F16Enemy& first = MakeEnemy("First", {0.0f, 0.0f, 30.0f});
    F16Enemy& second = MakeEnemy("Second", {30.0f, 0.0f, 30.0f});
    RunSeconds(1.0);
    // Both enemies move between the same two frames, so no frame finds the centre empty. An empty
    // frame would drop the lock and the fill would start again.
    first.Transform().SetPosition({-30.0f, 0.0f, 30.0f});
    second.Transform().SetPosition({0.0f, 0.0f, 30.0f});
    RunSeconds(1.0);
    EXPECT_EQ(FrameOf("lock_success"), 120) << "the fill went on";
    // The log names the enemy in the centre at the moment of success, but the jet still holds the
    // one it began with. The missile goes to that first enemy, as the launch check at the end
    // shows.
    EXPECT_THAT(Names("lock_success", "target"), ElementsAre("Second"));
    EXPECT_EQ(player_->CurrentLockedEnemy(), &first);
    RunFrames(kLockSequenceFrames);
    EXPECT_THAT(Names("missile_launched", "target"), ElementsAre("First"));
}

TEST_F(F16PlayerTest, ALockWhoseEnemyIsGoneWhenItCompletesLaunchesNothing) {
    F16Enemy& enemy = MakeEnemy("Enemy", {0.0f, 0.0f, 30.0f});
    RunFrames(1);
    ASSERT_TRUE(crosshair_->IsLocked());
    // The lock has succeeded but its 108 frames of sequence are still to come, so the enemy is
    // gone when the launch is due. The sequence must still complete and let go of the target.
    Engine::Object::Destroy(enemy.GameObject());
    RunFrames(kLockSequenceFrames);
    EXPECT_EQ(Events("lock_completed").size(), 1u);
    EXPECT_TRUE(Events("missile_launched").empty());
    EXPECT_EQ(player_->CurrentLockedEnemy(), nullptr);
}

TEST_F(F16PlayerTest, ALockWithTheAlarmOnSwitchesItOffAndRestartsTheTimer) {
    F16Enemy& enemy = MakeEnemy("Enemy", {30.0f, 0.0f, 30.0f});
    // 360 frames: the alarm came at 240 and the loss would come at 480, so the lock at frame 361
    // is in time.
    RunSeconds(6.0);
    ASSERT_EQ(FrameOf("alarm_started"), 240);
    enemy.Transform().SetPosition({0.0f, 0.0f, 30.0f});
    RunFrames(1);
    const std::int64_t lock = Frame();
    EXPECT_EQ(FrameOf("lock_success"), lock);
    EXPECT_EQ(FrameOf("alarm_stopped"), lock);
    EXPECT_FALSE(player_->IsAlarmActive());
    // Far off, so that the missile does not reach it within the test.
    enemy.Transform().SetPosition({400.0f, 0.0f, 30.0f});

    // 420 frames after the lock at 361, so up to frame 781. The second alarm is due at 361 + 108 +
    // 239 = 708, and a loss would follow only 240 frames after that.
    RunSeconds(7.0);
    // The lock frame counts its own time; the 1.8 s sequence is not counted; then 239 frames.
    ASSERT_EQ(Events("alarm_started").size(), 2u);
    // The lock frame and the 239 later ones make 240 frames, a full 4 seconds, which shows that
    // the timer went back to zero.
    EXPECT_EQ(Events("alarm_started")[1].at("frame").get<std::int64_t>(), lock + kLockSequenceFrames + 239);
    EXPECT_TRUE(Events("failed").empty());
}

TEST_F(F16PlayerTest, ALockWithTheAlarmOffLeavesTheTimerRunning) {
    F16Enemy& enemy = MakeEnemy("Enemy", {30.0f, 0.0f, 30.0f});
    RunSeconds(2.0);
    enemy.Transform().SetPosition({0.0f, 0.0f, 30.0f});
    RunFrames(1);
    EXPECT_EQ(FrameOf("lock_success"), 121);
    enemy.Transform().SetPosition({400.0f, 0.0f, 30.0f});
    // This runs to frame 361, past the alarm expected at 240 + 108 = 348. Had the lock reset the
    // timer, the alarm would come at 121 + 108 + 239 = 468 and the check below would find none.
    RunSeconds(4.0);
    // 240 frames of unlocked time, the lock sequence not counted.
    EXPECT_EQ(FrameOf("alarm_started"), 240 + kLockSequenceFrames);
    EXPECT_TRUE(Events("alarm_stopped").empty());
}

TEST_F(F16PlayerTest, InTheRadarPhaseTheDangerTimerStopsAndTheAlarmStaysOn) {
    AddLevelEnemy("Enemy", {40.0f, 0.0f, 30.0f}, {40.0f, 0.0f, 30.0f});
    RunSeconds(5.0);
    ASSERT_TRUE(player_->IsAlarmActive());
    // Reports the level's only enemy as down without a real kill, which is enough to start the
    // radar phase.
    director_->OnEnemyDown();
    ASSERT_TRUE(director_->IsRadarPhaseStarted());
    const float timer = player_->DangerTimer();
    // Makes 10 seconds in all. With the timer still running, the level would have been lost at 8.
    RunSeconds(5.0);
    EXPECT_FLOAT_EQ(player_->DangerTimer(), timer);
    EXPECT_TRUE(Events("failed").empty());
    EXPECT_TRUE(Events("alarm_stopped").empty());
    EXPECT_TRUE(player_->IsAlarmActive());
}

TEST_F(F16PlayerTest, ExplodingTumblesTheJetUnderPhysicsOnceAndShowsItsWreckAndEffect) {
    SetField(*player_, "_explosionForce", Vector3(0.0f, 5.0f, 0.0f));
    RunFrames(1);
    player_->Explode();
    // The second call must change nothing: one body, one effect and one log entry are checked
    // below.
    player_->Explode();
    EXPECT_TRUE(playerWreck_->ActiveSelf());
    const std::vector<Engine::Rigidbody*> bodies = player_->GetComponents<Engine::Rigidbody>();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies.front()->UseGravity());
    EXPECT_FALSE(bodies.front()->IsKinematic());
    ASSERT_EQ(Events("particle_spawned").size(), 1u);
    EXPECT_EQ(Events("particle_spawned").front().at("name"), "enemyExplosion1");
    EXPECT_EQ(Events("player_exploded").size(), 1u);
    RunFrames(1);
    // The first frame must already rise, so the impulse has to act at once and outweigh gravity at
    // the start.
    EXPECT_GT(player_->Transform().Position().y, kPlayerPosition.y) << "the upward impulse lifts it first";
    RunSeconds(2.0);
    EXPECT_LT(player_->Transform().Position().y, kPlayerPosition.y) << "then gravity pulls it down";
    EXPECT_FALSE(player_->IsAlarmActive());
}

TEST_F(F16PlayerTest, AMissileFiredAtATargetThatIsGoneStaysWhereItWasCloned) {
    GameObject& gone = GameObject::Create("Gone");
    Engine::Ref<Engine::Transform> target(&gone.Transform());
    // Destroyed at once rather than at the end of a frame, so the reference is already empty when
    // it is handed over.
    Engine::Object::DestroyImmediate(gone);
    RunFrames(1);
    player_->GenerateHomingMissile(target);
    RunFrames(30);
    const std::vector<HomingMissile*> missiles = Engine::Object::FindObjectsOfType<HomingMissile>();
    ASSERT_EQ(missiles.size(), 1u);
    // The clone starts at the template's position. After 30 frames it must still be there, because
    // a missile without a target does not fly. It gets its blip all the same.
    EXPECT_EQ(missiles.front()->Transform().Position(), playerMissile_->Transform().Position());
    ASSERT_EQ(radar_->Indicators().size(), 1u);
    EXPECT_EQ(radar_->Indicators().front()->Name(), "Ally Blip(Clone)");
}

TEST_F(F16PlayerTest, OneLevelPlayedThroughLockKillRadarPhaseAndTheIncomingMissileShotDown) {
    UseSlowLock();
    // Fast enough to reach the enemy before the next 2 s lock on it could succeed.
    playerMissile_->speed = 30.0f;
    AddLevelEnemy("Enemy", {0.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 30.0f});
    AddLevelMissile("Incoming", {0.0f, 20.0f, 80.0f}, 1.0f);
    // Long enough for the lock, the launch, the kill and the launch of the level's own missile,
    // which waits for the radar phase.
    RunSeconds(12.0);
    EXPECT_EQ(Events("enemy_spawned").size(), 1u);
    EXPECT_EQ(Events("lock_success").size(), 1u);
    ASSERT_EQ(Events("missile_launched").size(), 2u);
    EXPECT_EQ(Events("missile_launched")[0].at("by"), "Player Jet");
    EXPECT_EQ(Events("missile_launched")[1].at("by"), "level");
    ASSERT_GT(TimeOf("radar_phase_started"), 0.0);
    // The kill of the last enemy and the start of the radar phase fall on the same frame.
    EXPECT_DOUBLE_EQ(TimeOf("radar_phase_started"), TimeOf("enemy_down"));
    EXPECT_TRUE(Events("alarm_started").empty()) << "the lock came within 4 s, and then the radar phase";

    // What a tap on the incoming missile's blip does.
    GameObject& incoming = InLevel("Incoming");
    ASSERT_TRUE(incoming.ActiveSelf());
    player_->GenerateHomingMissile(incoming.Transform());
    RunSeconds(8.0);
    // The first entry is the missile that hit the enemy. The other two are the incoming missile
    // and the one sent against it, which destroy each other in one frame.
    ASSERT_EQ(Events("missile_destroyed").size(), 3u);
    EXPECT_EQ(Events("missile_destroyed")[1].at("frame"), Events("missile_destroyed")[2].at("frame"));
    EXPECT_TRUE(Events("failed").empty());
    EXPECT_EQ(Events("win").size(), 1u);
    EXPECT_TRUE(winScreen_->ActiveSelf());
}

TEST_F(F16PlayerTest, TheCentreRaySeesEnemiesWithinFiftyUnitsThroughWhatItsLayersIgnore) {
    struct Case {
        const char* name;
        float distance;
        // The enemy's collider: 0 its own trigger box; 1 a trigger box on a child of its body;
        // 2 a trigger box on a child of an enemy without a body.
        int collider;
        // Between the camera and the enemy: 0 nothing, 1 a missile, 2 a solid box.
        int inFront;
        bool seen;
    };
    RunFrames(1);
    for (const Case& c : {
             Case{"enemy at 45 units", 45.0f, 0, 0, true},
             Case{"enemy at 55 units", 55.0f, 0, 0, false},
             Case{"collider on a child of the enemy's body", 30.0f, 1, 0, true},
             Case{"collider on a child of an enemy without a body", 30.0f, 2, 0, false},
             Case{"a missile in front is looked through", 30.0f, 0, 1, true},
             Case{"a solid box in front hides the enemy", 30.0f, 0, 2, false},
         }) {
        const Vector3 at{0.0f, 0.0f, c.distance};
        // For the child colliders the enemy itself is put 40 units aside, so the ray can reach it
        // only through the wing.
        F16Enemy& enemy = MakeEnemy("Enemy", c.collider == 0 ? at : Vector3(40.0f, 0.0f, 0.0f));
        if (c.collider != 0) {
            GameObject& wing = GameObject::Create("Wing");
            wing.Transform().SetParent(&enemy.Transform(), false);
            // Set after the parenting and in world space, so the wing ends up in front of the
            // camera although its parent stands elsewhere.
            wing.Transform().SetPosition(at);
            auto& box = wing.AddComponent<Engine::BoxCollider>();
            box.SetSize({4.0f, 2.0f, 4.0f});
            box.SetTrigger(true);
            if (c.collider == 2) {
                // The wing is now a collider without a body above it. The enemy is not found then,
                // because the search goes from the collider hit to its body and not up through the
                // parents.
                Engine::Object::DestroyImmediate(*enemy.GetComponent<Engine::Rigidbody>());
            }
        }
        GameObject* blocker = nullptr;
        if (c.inFront == 1) {
            blocker = &MakeMissile("Passing Missile", {0.0f, 0.0f, 10.0f}).GameObject();
        } else if (c.inFront == 2) {
            blocker = &GameObject::Create("Cloud");
            blocker->Transform().SetPosition({0.0f, 0.0f, 10.0f});
            blocker->AddComponent<Engine::BoxCollider>().SetSize({4.0f, 4.0f, 1.0f});
        }
        // The ray must return this very enemy or not. A blocked or too distant enemy makes the
        // left side false, which has to match c.seen.
        EXPECT_EQ(player_->FindEnemyThroughRay() == &enemy, c.seen) << c.name;
        // Removed at once, because no frame runs between the cases and a leftover enemy or blocker
        // would stand in the next case's ray.
        Engine::Object::DestroyImmediate(enemy.GameObject());
        if (blocker != nullptr) {
            Engine::Object::DestroyImmediate(*blocker);
        }
    }
}

}  // namespace
}  // namespace GameTesting
