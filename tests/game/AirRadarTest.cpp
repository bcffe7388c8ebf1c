/*
 * Exercises the air radar through its public calls and through blip objects that run in a real
 * scene. The fixture builds a centre, a map container below the radar and two inactive blip
 * templates; a test then adds targets, runs frames and reads the resulting blips. Positions,
 * fading and sweep contacts need frames to take effect, whereas the indicator list changes as soon
 * as a blip is added or removed. Traced events serve as a second witness for additions and
 * removals.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/AirRadarIndicator.h"
#include "game/AirRadarLine.h"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// Owns no scene object: the pointers refer to objects created in SetUp. The templates are set up
// once, and the tests work on the clones that AddIndicator makes from them.
class AirRadarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A director that never opens a level: the blips only ask it about the radar phase.
        GameObject::Create("Director").AddComponent<AirCombatManager>().SetEnabled(false);

        // The centre is off the origin on all three axes, so a blip placed from the target's world
        // position instead of its offset from the centre would miss the expected numbers.
        centre_ = &GameObject::Create("Player Jet");
        centre_->Transform().SetPosition({2.0f, 7.0f, -4.0f});
        GameObject& radarObject = GameObject::Create("Radar");
        radar_ = &radarObject.AddComponent<AirRadar>();
        map_ = &GameObject::Create("Map");
        map_->Transform().SetParent(&radarObject.Transform(), false);
        map_->Transform().SetLocalPosition({0.0f, 0.0f, 50.0f});
        GameObject& enemyBlip = MakeBlipTemplate("Enemy Blip");
        GameObject& allyBlip = MakeBlipTemplate("Ally Blip");

        // The references must be in place before the first frame, in which the radar starts to
        // run.
        SetField(*radar_, "_mainTarget", Ref<Engine::Transform>(centre_->Transform()));
        SetField(*radar_, "_airRadarEnemyPrefab", Ref<GameObject>(enemyBlip));
        SetField(*radar_, "_airRadarAllyPrefab", Ref<GameObject>(allyBlip));
        RunFrames(1);
    }

    // Needs map_ to be set already, since the template becomes its child. The template stays
    // inactive and is not itself listed by the radar.
    GameObject& MakeBlipTemplate(const char* name) {
        GameObject& blip = GameObject::Create(name);
        blip.Transform().SetParent(&map_->Transform(), false);
        auto& sprite = blip.AddComponent<Engine::SpriteRenderer>();
        auto& collider = blip.AddComponent<Engine::SphereCollider>();
        collider.SetRadius(0.5f);
        // As a trigger the blip reports overlap without pushing anything away, which is how the
        // sweep line can meet it.
        collider.SetTrigger(true);
        auto& indicator = blip.AddComponent<AirRadarIndicator>();
        SetField(indicator, "_spriteRenderer", Ref<Engine::SpriteRenderer>(sprite));
        blip.SetActive(false);
        return blip;
    }

    GameObject& MakeTarget(const char* name, Vector3 position) {
        GameObject& target = GameObject::Create(name);
        target.Transform().SetPosition(position);
        return target;
    }

    // An index past the end throws from at() and fails the test. The index is a position in the
    // list, so it names another blip once an earlier one has been removed.
    AirRadarIndicator& Blip(std::size_t index) const { return *radar_->Indicators().at(index); }

    GameObject* centre_ = nullptr;
    GameObject* map_ = nullptr;
    AirRadar* radar_ = nullptr;
};

TEST_F(AirRadarTest, ABlipIsACloneInTheMapContainerTrackingItsTarget) {
    GameObject& enemy = MakeTarget("Enemy Jet", {0.0f, 0.0f, 0.0f});
    radar_->AddIndicator(enemy.Transform(), false);
    // The same target is added a second time, as an ally. Blips are not merged per target, so the
    // list has to hold two entries, one from each template.
    radar_->AddIndicator(enemy.Transform(), true);

    ASSERT_EQ(radar_->Indicators().size(), 2u);
    EXPECT_EQ(Blip(0).Name(), "Enemy Blip(Clone)");
    EXPECT_EQ(Blip(1).Name(), "Ally Blip(Clone)");
    for (std::size_t i = 0; i < 2; ++i) {
        // The template is inactive, so an active clone shows that AddIndicator switched it on.
        EXPECT_TRUE(Blip(i).GameObject().ActiveSelf());
        EXPECT_EQ(Blip(i).Transform().Parent(), &map_->Transform());
        EXPECT_TRUE(Blip(i).Target == Ref<Engine::Transform>(enemy.Transform()));
        EXPECT_TRUE(Blip(i).Main == Ref<Engine::Transform>(centre_->Transform()));
    }
    const std::vector<nlohmann::json> added = Events("blip_added");
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]["target"], "Enemy Jet");
    EXPECT_EQ(added[0]["ally"], false);
    EXPECT_EQ(added[1]["ally"], true);
}

TEST_F(AirRadarTest, ABlipMapsWorldXAndZOntoTheMapAroundTheCentre) {
    // 30 ahead of the centre and 10 to its right; the height does not matter.
    GameObject& enemy = MakeTarget("Enemy Jet", centre_->Transform().Position() + Vector3(10.0f, 5.0f, 30.0f));
    // The map works at a tenth of world scale: an offset of (10, 5, 30) becomes (1, 3, 0). World X
    // goes to map x, world Z to map y, and the height difference of 5 is dropped.
    radar_->AddIndicator(enemy.Transform(), false);
    RunFrames(1);
    const Vector3 onMap = Blip(0).Transform().LocalPosition();
    EXPECT_FLOAT_EQ(onMap.x, 1.0f);
    EXPECT_FLOAT_EQ(onMap.y, 3.0f);
    EXPECT_FLOAT_EQ(onMap.z, 0.0f);

    // A target to the left gives a negative x: -20 becomes -2 and 5 becomes 0.5. The blip follows
    // because its position is worked out again as frames run, not only when it is added.
    enemy.Transform().SetPosition(centre_->Transform().Position() + Vector3(-20.0f, 0.0f, 5.0f));
    RunFrames(1);
    EXPECT_FLOAT_EQ(Blip(0).Transform().LocalPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(Blip(0).Transform().LocalPosition().y, 0.5f);

    // Without its target the blip stays where it was, still listed.
    Engine::Object::Destroy(enemy);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Blip(0).Transform().LocalPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(Blip(0).Transform().LocalPosition().y, 0.5f);
    // The enemy check goes by the listed blips, so a destroyed target still counts until
    // RemoveIndicator is called for it.
    EXPECT_TRUE(radar_->IsThereEnemy());
}

TEST_F(AirRadarTest, ALitBlipFadesOutInOneSecondAndStaysInvisible) {
    GameObject& enemy = MakeTarget("Enemy Jet", {0.0f, 0.0f, 10.0f});
    radar_->AddIndicator(enemy.Transform(), false);
    RunFrames(1);
    auto* sprite = Blip(0).GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(Blip(0).Opacity(), 0.0f) << "blips start invisible";
    EXPECT_EQ(sprite->Color().a, 0.0f);

    Blip(0).FullOpacity();
    // At 60 frames per second, 30 frames take half of the one-second fade and leave about 0.5.
    // After 59 frames about 0.017 is left, which must still be above zero, and the 60th frame ends
    // the fade.
    RunFrames(30);
    EXPECT_NEAR(Blip(0).Opacity(), 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->Color().a, 0.5f, 1e-4f);
    RunFrames(29);
    EXPECT_GT(Blip(0).Opacity(), 0.0f);
    RunFrames(1);
    EXPECT_NEAR(Blip(0).Opacity(), 0.0f, 1e-4f);
    // Another second of frames must not push the value below zero. The comparison is exact here,
    // while the earlier ones leave room for rounding in the summed frame times.
    RunFrames(60);
    EXPECT_EQ(Blip(0).Opacity(), 0.0f);
    EXPECT_EQ(sprite->Color().a, 0.0f);
}

TEST_F(AirRadarTest, IsThereEnemyLooksForAnEnemyBlipOnly) {
    EXPECT_FALSE(radar_->IsThereEnemy()) << "empty list";
    GameObject& missile = MakeTarget("Player Missile", {0.0f, 0.0f, 10.0f});
    // Two ally blips make the list non-empty, so a check that merely looked at the list's size
    // would fail here.
    radar_->AddIndicator(missile.Transform(), true);
    radar_->AddIndicator(missile.Transform(), true);
    EXPECT_FALSE(radar_->IsThereEnemy()) << "ally blips only";

    GameObject& enemy = MakeTarget("Enemy Jet", {0.0f, 0.0f, 20.0f});
    radar_->AddIndicator(enemy.Transform(), false);
    EXPECT_TRUE(radar_->IsThereEnemy());
    radar_->RemoveIndicator(enemy.Transform());
    EXPECT_FALSE(radar_->IsThereEnemy());
}

TEST_F(AirRadarTest, RemoveIndicatorRemovesOnlyTheFirstBlipOfTheTarget) {
    GameObject& enemy = MakeTarget("Enemy Jet", {0.0f, 0.0f, 10.0f});
    GameObject& other = MakeTarget("Other Jet", {0.0f, 0.0f, 20.0f});
    radar_->AddIndicator(enemy.Transform(), false);
    radar_->AddIndicator(other.Transform(), false);
    radar_->AddIndicator(enemy.Transform(), true);
    // Handles are taken before the removal because the indices shift: the third blip moves from
    // index 2 to index 1.
    const Ref<AirRadarIndicator> first = &Blip(0);
    const Ref<AirRadarIndicator> third = &Blip(2);

    radar_->RemoveIndicator(enemy.Transform());
    ASSERT_EQ(radar_->Indicators().size(), 2u);
    EXPECT_TRUE(radar_->Indicators()[0] == Ref<AirRadarIndicator>(&Blip(0)));
    EXPECT_TRUE(Blip(0).Target == Ref<Engine::Transform>(other.Transform()));
    EXPECT_TRUE(radar_->Indicators()[1] == third);
    RunFrames(1);
    // A handle to a destroyed object tests as false. It is read after a frame has run, while the
    // list is checked straight after the call.
    EXPECT_FALSE(first) << "the removed blip's object is destroyed";
    EXPECT_TRUE(third);

    // Removing a target that has no blip leaves the list as it is and traces no event, so the
    // count of removals stays at one.
    GameObject& stranger = MakeTarget("Stranger", {0.0f, 0.0f, 5.0f});
    radar_->RemoveIndicator(stranger.Transform());
    EXPECT_EQ(radar_->Indicators().size(), 2u);
    EXPECT_EQ(Events("blip_removed").size(), 1u);
}

TEST_F(AirRadarTest, TheSweepLineLightsTheBlipsItPasses) {
    GameObject& enemy = MakeTarget("Enemy Jet", {0.0f, 0.0f, 0.0f});
    radar_->AddIndicator(enemy.Transform(), false);
    GameObject& bystander = MakeTarget("Cloud", {0.0f, 0.0f, 0.0f});
    bystander.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    // The blip needs these frames to reach its place on the map before its position is read for
    // placing the line.
    RunFrames(2);
    const Vector3 blipAt = Blip(0).Transform().Position();

    // The line starts 5 units to the side. Its half width is 0.1 and the blip's radius 0.5, so
    // they are 4.4 apart and the blip must stay dark.
    GameObject& line = MakeTarget("Sweep Line", blipAt + Vector3(5.0f, 0.0f, 0.0f));
    line.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 4.0f, 4.0f});
    auto& body = line.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    line.AddComponent<AirRadarLine>();
    RunFrames(2);
    EXPECT_EQ(Blip(0).Opacity(), 0.0f);

    line.Transform().SetPosition(blipAt);
    // The cloud's sphere now reaches into the line's box too, so the line also overlaps an object
    // without an AirRadarIndicator.
    bystander.Transform().SetPosition(blipAt + Vector3(0.0f, 1.0f, 0.0f));
    RunFrames(2);
    // Two frames of fading cost at most 2/60, so a blip lit during this run still has about 0.97
    // opacity.
    EXPECT_GT(Blip(0).Opacity(), 0.9f);
}

}  // namespace
}  // namespace GameTesting
