/*
 * Checks that the generator clones a template by its exact name, puts the clone at the requested
 * point with the template's rotation, and removes it after its lifetime. The fixture builds
 * inactive effects, hands them to the generator through its registered field and runs one frame
 * before the test body starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HudTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "game/ParticleGenerator.h"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

class ParticleGeneratorTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Two templates share a name but not a rotation, so the clone's rotation tells which of
        // them was picked.
        first_ = &MakeEffect("boom", {0.0f, 90.0f, 0.0f});
        second_ = &MakeEffect("boom", {0.0f, 0.0f, 45.0f});
        MakeEffect("smoke", {0.0f, 0.0f, 0.0f});
        generator_ = &GameObject::Create("Effects").AddComponent<ParticleGenerator>();
        // SetField takes the list by value, so a template made after this line would not reach the
        // generator.
        SetField(*generator_, "_particlePrefabs", templates_);
        RunFrames(1);
    }

    GameObject& MakeEffect(const char* name, Vector3 rotation) {
        GameObject& effect = GameObject::Create(name);
        effect.Transform().SetEulerAngles(rotation);
        // Inactive templates stay out of Spawned(): three exist, yet one spawn is expected to give
        // a count of one.
        effect.SetActive(false);
        effect.AddComponent<Engine::ParticleSystem>();
        templates_.emplace_back(&effect);
        return effect;
    }

    static std::vector<Engine::ParticleSystem*> Spawned() {
        return Engine::Object::FindObjectsOfType<Engine::ParticleSystem>();
    }

    std::vector<Ref<GameObject>> templates_;
    GameObject* first_ = nullptr;
    GameObject* second_ = nullptr;
    ParticleGenerator* generator_ = nullptr;
};

TEST_F(ParticleGeneratorTest, TheFirstTemplateOfTheNameIsClonedAtThePointWithItsRotationAndRemovedLater) {
    EXPECT_EQ(generator_->GetParticleByName("boom"), first_);
    generator_->SpawnParticle("boom", {1.0f, 2.0f, 3.0f}, 2.0f);
    const std::vector<Engine::ParticleSystem*> spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    const Engine::Transform& clone = spawned.front()->Transform();
    EXPECT_EQ(clone.GameObject().Name(), "boom(Clone)");
    EXPECT_EQ(clone.Parent(), nullptr);
    EXPECT_EQ(clone.Position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(clone.Rotation(), first_->Transform().Rotation());

    // The lifetime is 2 s: 1.9 s falls short of it and 1.9 + 0.2 = 2.1 s is past it, so the test
    // doesn't depend on the exact frame of the removal.
    RunSeconds(1.9);
    EXPECT_EQ(Spawned().size(), 1u);
    RunSeconds(0.2);
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(ParticleGeneratorTest, NamesAreMatchedExactlyAndAnUnknownNameSpawnsNothing) {
    EXPECT_EQ(generator_->GetParticleByName("Boom"), nullptr);
    EXPECT_EQ(generator_->GetParticleByName("boo"), nullptr);
    generator_->SpawnParticle("Boom", Vector3::Zero(), 2.0f);
    RunFrames(1);
    EXPECT_TRUE(Spawned().empty());
    EXPECT_TRUE(Events("log").empty());
}

}  // namespace
}  // namespace GameTesting
