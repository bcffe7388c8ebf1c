/*
 * Drops a tagged ball onto a box and checks which contacts its two reporting components accept.
 * MakeScene builds the scene from a Setup and records every object the notifier reports in hits_,
 * while the particle system shows whether the effect component reacted. The ball needs to fall
 * only 1 unit, from a lower edge at 1.5 to the box top at 0.5, and the tests run one second before
 * they look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "../HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "helper/world/ColliderNotifier.h"
#include "helper/world/CollisionParticle.h"

namespace Vesk::Helper::Testing {
namespace {

// A target box (trigger or solid) with a ColliderNotifier and a CollisionParticle in the same mode,
// and a ball tagged `tag` that falls onto it.
class ContactReportersTest : public HelperTest {
protected:
    // The collider's mode and the mode the components listen for are separate, so mismatched pairs
    // can be tested. requiredTags is JSON array text, for example ["Enemy", "Player"], and an
    // empty array accepts any tag.
    struct Setup {
        bool targetIsTrigger;
        bool componentsWantTrigger;
        std::string requiredTags;
        std::string ballTag;
        bool oneTime;
    };

    // Arguments 1 and 2 appear twice in the text, which gives the notifier and the particle
    // component the same mode and tags. The sparks do not start by themselves and last 5 s, so
    // finding them playing after one second means that a contact started them.
    void MakeScene(const Setup& setup) {
        const std::vector<Engine::GameObject*> objects = LoadSceneText(fmt::format(
            R"({{"objects": [
            {{"id": "target", "components": [
                {{"type": "BoxCollider", "fields": {{"size": [4, 1, 4], "isTrigger": {0}}}}},
                {{"type": "ColliderNotifier", "fields": {{"_isTrigger": {1}, "_requiredTags": {2}}}}},
                {{"type": "CollisionParticle", "fields": {{"_isTrigger": {1}, "_tags": {2}, "_oneTime": {4},
                   "_collider": {{"ref": "target"}}, "_particles": [{{"ref": "sparks"}}]}}}}]}},
            {{"id": "sparks", "parent": "target", "components": [{{"type": "ParticleSystem",
                "fields": {{"playOnAwake": false, "loop": false, "duration": 5}}}}]}},
            {{"id": "ball", "tag": "{3}", "position": [0, 2, 0], "components": [
                {{"type": "SphereCollider", "fields": {{"radius": 0.5}}}}, {{"type": "Rigidbody"}}]}}
        ]}})",
            setup.targetIsTrigger, setup.componentsWantTrigger, setup.requiredTags, setup.ballTag, setup.oneTime));
        target_ = objects[0];
        sparks_ = objects[1]->GetComponent<Engine::ParticleSystem>();
        ball_ = objects[2];
        // The handler writes to the fixture's hits_, which outlives a single scene, so a test that
        // builds several scenes must clear it between them.
        target_->GetComponent<World::ColliderNotifier>()->OnCollided.Add(
            [this](Engine::GameObject& other) { hits_.push_back(&other); });
    }

    std::vector<Engine::GameObject*> hits_;
    Engine::GameObject* target_ = nullptr;
    Engine::GameObject* ball_ = nullptr;
    Engine::ParticleSystem* sparks_ = nullptr;
};

TEST_F(ContactReportersTest, ContactsAreReportedOnlyInTheirModeAndForTheRequiredTags) {
    struct Case {
        const char* name;
        Setup setup;
        bool reported;
    };
    for (const Case& c : {
             Case{"a collision, no tags", {false, false, "[]", "Player", true}, true},
             Case{"a trigger entry, no tags", {true, true, "[]", "Player", true}, true},
             Case{"trigger mode never reports a solid collision", {false, true, "[]", "Player", true}, false},
             Case{"collision mode never reports a trigger entry", {true, false, "[]", "Player", true}, false},
             Case{"one of the tags", {false, false, R"(["Enemy", "Player"])", "Player", true}, true},
             Case{"tags match exactly, letter case too", {false, false, R"(["player"])", "Player", true}, false},
         }) {
        // SetUp runs once for the whole table, so each case resets the runtime itself. Otherwise
        // the earlier target and ball would still be in the world.
        Engine::Runtime::Reset();
        hits_.clear();
        MakeScene(c.setup);
        Engine::Runtime::RunSeconds(1.0);
        // The list must hold the ball exactly once, so a repeated report fails as well as a
        // missing one.
        EXPECT_EQ(hits_, c.reported ? std::vector<Engine::GameObject*>{ball_} : std::vector<Engine::GameObject*>{})
            << c.name;
        EXPECT_EQ(sparks_->IsPlaying(), c.reported) << c.name;
        EXPECT_EQ(target_->GetComponent<Engine::Collider>()->Enabled(), !c.reported)
            << c.name << ": a one-time effect switches its collider off, an unmatched contact leaves it";
    }
}

TEST_F(ContactReportersTest, AnEffectForEveryContactKeepsItsCollider) {
    MakeScene({false, false, "[]", "Player", false});
    Engine::Runtime::RunSeconds(1.0);
    EXPECT_TRUE(sparks_->IsPlaying());
    EXPECT_TRUE(target_->GetComponent<Engine::Collider>()->Enabled());
    // At rest the ball's centre is at 0.5 + 0.5 = 1.0. Had the collider been switched off, the
    // ball would have dropped through and be well below 0.9.
    EXPECT_GT(ball_->Transform().Position().y, 0.9f) << "the ball rests on the box";
}

}  // namespace
}  // namespace Vesk::Helper::Testing
