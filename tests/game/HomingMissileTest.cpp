/*
 * Follows homing missiles through flight, steering, closing in and destruction. In a frame a
 * missile first moves along its heading and then turns towards its target, until it is within 5
 * units and stops steering. It can end in two ways: reaching the player jet removes it and leaves
 * its blip, while Kill, which a contact with another missile also leads to, takes the blip away
 * and logs the destruction. Distances follow from the default speed of 15 units per second, or
 * 0.25 per frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActorTestScene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class HomingMissileTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // Uses up frame 1, so frame numbers in the log are one higher than the frames a test has
        // run itself.
        RunFrames(1);
    }

    // A fixed point to home on, off the centre of the view.
    static Engine::Transform& MakeMark(Vector3 position) {
        GameObject& mark = GameObject::Create("Mark");
        mark.Transform().SetPosition(position);
        return mark.Transform();
    }

    // The angle in degrees between the missile's nose and a direction, whichever side it is off
    // to.
    static float Heading(const HomingMissile& missile, Vector3 towards) {
        return Vector3::Angle(missile.Transform().Forward(), towards);
    }
};

TEST_F(HomingMissileTest, ItMovesAlongItsHeadingBeforeThisFramesTurn) {
    Engine::Transform& mark = MakeMark({60.0f, 0.0f, 40.0f});
    HomingMissile& missile = MakeMissile("Missile", {40.0f, 0.0f, 0.0f});
    missile.target = &mark;
    RunFrames(1);
    EXPECT_EQ(missile.Transform().Position(), Vector3(40.0f, 0.0f, 15.0f / 60.0f)) << "straight along +Z first";
    EXPECT_NEAR(Heading(missile, mark.Position() - missile.Transform().Position()), 0.0f, 0.5f)
        << "then turned at once by the default turn rate";
}

TEST_F(HomingMissileTest, ItTurnsAtMostItsTurnRatePerSecond) {
    Engine::Transform& mark = MakeMark({140.0f, 0.0f, 0.0f});
    HomingMissile& missile = MakeMissile("Missile", {40.0f, 0.0f, 0.0f});
    missile.rotationSpeed = 1.0f;
    // The mark lies 90 degrees to the side and 100 units away, so the turn cannot be finished in
    // the test and the rate alone limits it.
    missile.target = &mark;
    RunFrames(30);
    // The rate is in radians: 1 per second for half a second is 0.5, or 28.65 degrees.
    EXPECT_NEAR(Heading(missile, Vector3::Forward()), 30.0f * 180.0f / 3.14159265f / 60.0f, 0.01f);
}

TEST_F(HomingMissileTest, WithinTheFocusDistanceItStopsSteeringForGood) {
    Engine::Transform& mark = MakeMark({40.0f, 0.0f, 20.0f});
    HomingMissile& missile = MakeMissile("Missile", {40.0f, 0.0f, 0.0f});
    missile.target = &mark;
    std::int64_t focused = -1;
    for (int frame = 1; frame <= 90 && focused < 0; ++frame) {
        RunFrames(1);
        // After 60 frames the missile has flown 15 units and is exactly 5 from the mark, which is
        // not yet under the limit. Frame 61 brings it to 4.75.
        if (!missile.isLookingAtObject) focused = frame;
    }
    // 15 units at 0.25 per frame: at frame 61 it is 4.75 from the mark, under 5 for the first time.
    EXPECT_EQ(focused, 61);
    const Engine::Quaternion heading = missile.Transform().Rotation();
    // The mark jumps aside, so a missile that still steered, or took it up again, would change its
    // rotation.
    mark.SetPosition({70.0f, 0.0f, 30.0f});
    RunFrames(60);
    EXPECT_EQ(missile.Transform().Rotation(), heading);
    EXPECT_FALSE(missile.isLookingAtObject);
    EXPECT_TRUE(missile.IsAlive()) << "only the player jet's missiles vanish on closing in";
}

TEST_F(HomingMissileTest, AnIncomingMissileThatClosesInOnThePlayerJetFailsOnceAndVanishesLeavingItsBlip) {
    HomingMissile& missile = MakeMissile("Incoming", kPlayerPosition + Vector3(0.0f, 0.0f, 30.0f));
    // Becomes empty once the missile is destroyed, whereas the plain reference must not be used
    // after that.
    const Engine::Ref<HomingMissile> handle(&missile);
    // The missile starts 30 units ahead of the jet along +Z, so a half turn points it straight at
    // the jet.
    missile.Transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    missile.target = &player_->Transform();
    radar_->AddIndicator(missile.Transform(), false);
    RunSeconds(2.0);
    ASSERT_EQ(Events("missile_reached_player").size(), 1u);
    EXPECT_EQ(Events("failed").size(), 1u);
    EXPECT_TRUE(director_->IsFailed());
    EXPECT_FALSE(handle);
    // Vanishing on arrival is not a kill, so no destruction is logged and the blip is left on the
    // radar.
    EXPECT_TRUE(Events("missile_destroyed").empty());
    ASSERT_EQ(radar_->Indicators().size(), 1u);
    EXPECT_TRUE(radar_->IsThereEnemy());
    // Facing the jet 30 units away, at 0.25 per frame: 4.75 from it after 101 frames.
    EXPECT_EQ(FrameOf("missile_reached_player"), 1 + 101);
}

TEST_F(HomingMissileTest, TwoMissilesThatMeetDestroyEachOtherInTheSameFrameWithTheirBlips) {
    HomingMissile& incoming = MakeMissile("Incoming", {0.0f, 10.0f, 40.0f});
    incoming.target = &player_->Transform();
    radar_->AddIndicator(incoming.Transform(), false);
    SetField(incoming, "_explosionClip", MakeClip("incoming blast"));
    // The two now fly at each other: the incoming one at the jet, this one at the incoming
    // missile.
    player_->GenerateHomingMissile(incoming.Transform());
    std::vector<HomingMissile*> missiles = Engine::Object::FindObjectsOfType<HomingMissile>();
    ASSERT_EQ(missiles.size(), 2u);
    ASSERT_EQ(radar_->Indicators().size(), 2u);

    RunSeconds(3.0);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<HomingMissile>().empty());
    EXPECT_TRUE(radar_->Indicators().empty());
    EXPECT_EQ(Events("blip_removed").size(), 2u);
    const std::vector<nlohmann::json> destroyed = Events("missile_destroyed");
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[0].at("frame"), destroyed[1].at("frame"));
    std::vector<std::string> pairs;
    for (const nlohmann::json& entry : destroyed) {
        pairs.push_back(entry.at("name").get<std::string>() + " by " + entry.at("by").get<std::string>());
    }
    // Which of the two reports the contact first is left open, but each must name the other.
    EXPECT_THAT(pairs, ::testing::UnorderedElementsAre("Incoming by Player Missile(Clone)",
                                                       "Player Missile(Clone) by Incoming"));
    // One blast where they met, though both missiles see the contact.
    const std::vector<nlohmann::json> blasts = Events("particle_spawned");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].at("name"), "enemyExplosion1");
    EXPECT_EQ(blasts[0].at("frame"), destroyed[0].at("frame"));
    // Only the missile with a clip sounds, once.
    ASSERT_EQ(Events("sound_play").size(), 1u);
    EXPECT_EQ(Events("sound_play").front().at("clip"), "incoming blast");
    // They have to meet before the incoming missile gets within 5 units of the jet, or the level
    // would be lost.
    EXPECT_TRUE(Events("failed").empty());
}

TEST_F(HomingMissileTest, AMissileWhoseTargetIsDestroyedStopsWhereItIs) {
    Engine::Transform& mark = MakeMark({40.0f, 0.0f, 40.0f});
    HomingMissile& missile = MakeMissile("Missile", {40.0f, 0.0f, 0.0f});
    missile.target = &mark;
    RunFrames(10);
    Engine::Object::Destroy(mark.GameObject());
    RunFrames(1);
    // Read one frame after the Destroy call, when the target is gone. From here on the missile
    // must not move at all.
    const Vector3 stopped = missile.Transform().Position();
    RunSeconds(2.0);
    EXPECT_EQ(missile.Transform().Position(), stopped);
}

TEST_F(HomingMissileTest, AKilledMissilesTrailStaysWhereItWasAndFadesOutBeforeItGoes) {
    HomingMissile& missile = MakeMissile("Missile", {40.0f, 0.0f, 0.0f});
    missile.target = &MakeMark({40.0f, 0.0f, 100.0f});
    GameObject& smoke = GameObject::Create("Smoke Trail");
    smoke.Transform().SetParent(&missile.Transform(), false);
    auto& trail = smoke.AddComponent<Engine::ParticleSystem>();
    trail.rateOverTime = 60.0f;
    // A particle lives at most 1 second. About 0.92 s after the kill the last ones can still be
    // visible, and about 1.12 s after it none can, which is what the two waits below rely on.
    trail.startLifetime = {0.5f, 1.0f};
    const Engine::Ref<GameObject> smokeHandle(&smoke);
    RunSeconds(0.5);
    const Vector3 left = smoke.Transform().Position();

    missile.Kill();
    RunFrames(1);
    ASSERT_TRUE(smokeHandle);
    // The trail has to leave its parent before the missile is destroyed, or it would be destroyed
    // along with it.
    EXPECT_EQ(smoke.Transform().Parent(), nullptr);
    EXPECT_EQ(smoke.Transform().Position(), left);
    // It gives off no new particles but still has living ones, so the smoke fades out and is not
    // cut off.
    EXPECT_FALSE(trail.IsPlaying());
    EXPECT_TRUE(trail.IsAlive());
    RunSeconds(0.9);
    EXPECT_TRUE(smokeHandle);
    RunSeconds(0.2);
    EXPECT_FALSE(smokeHandle);
}

TEST_F(HomingMissileTest, KillRemovesItsBlipAndRepeatingItRemovesNothingElse) {
    HomingMissile& first = MakeMissile("First", {40.0f, 0.0f, 0.0f});
    HomingMissile& second = MakeMissile("Second", {-40.0f, 0.0f, 0.0f});
    const Engine::Ref<HomingMissile> firstHandle(&first);
    radar_->AddIndicator(first.Transform(), false);
    radar_->AddIndicator(second.Transform(), false);
    first.Kill();
    // The missile object still exists until the frame ends, so a second call is possible. It must
    // not log again or take the blip of another missile.
    first.Kill();
    EXPECT_EQ(radar_->Indicators().size(), 1u);
    EXPECT_EQ(Events("missile_destroyed").size(), 1u);
    RunFrames(1);
    EXPECT_FALSE(firstHandle);
    EXPECT_TRUE(second.IsAlive());
}

}  // namespace
}  // namespace GameTesting
