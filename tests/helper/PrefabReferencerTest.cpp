/*
 * Checks how a registry of named prefab groups answers lookups by position and at random, and how
 * a scene file fills it. Most cases build named objects, put them in groups, write those groups
 * into a new registry and compare the names of what comes back. The last two cases take their data
 * from files or scene text instead, so they also depend on the test data directory.
 */
#include "helper/PrefabReferencer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetValidator.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::LogLevel;
using Engine::Ref;

class PrefabReferencerTest : public HelperTest {
protected:
    // Objects standing in for templates, one per name.
    static std::vector<Ref<GameObject>> Templates(const std::vector<std::string>& names) {
        std::vector<Ref<GameObject>> templates;
        for (const std::string& name : names) {
            templates.emplace_back(GameObject::Create(name));
        }
        return templates;
    }

    // A registry with these groups, set through its designer-set field as a scene file would.
    static PrefabReferencer& Registry(std::vector<PrefabGroup> groups) {
        // The groups are written through an untyped address, so the cast has to name exactly the
        // field's type. A renamed field makes the lookup return null.
        auto& registry = GameObject::Create("registry").AddComponent<PrefabReferencer>();
        const auto* field = Engine::ComponentType::Of<PrefabReferencer>().Fields().Find("_prefabGroups");
        EXPECT_NE(field, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so this check keeps a
        // missing field from being dereferenced after the failure is recorded.
        if (field != nullptr) {
            *static_cast<std::vector<PrefabGroup>*>(field->Address(registry)) = std::move(groups);
        }
        return registry;
    }

    // Turns an empty reference into "none", so that hits and misses can be compared as plain
    // strings.
    static std::string NameOf(const Ref<GameObject>& object) { return object ? object->Name() : "none"; }
};

TEST_F(PrefabReferencerTest, ByIndexIsTheMemberInsideTheGroupAndNoneOutsideWithoutAWarning) {
    // Five members make 0 to 4 the valid range, so 5 is the first index past the end.
    const PrefabReferencer& registry = Registry({{"enemies", Templates({"A", "B", "C", "D", "E"})}});
    struct Case {
        int index;
        const char* expected;
    };
    const Engine::LogCapture log;
    for (const Case& c : {Case{0, "A"}, Case{4, "E"}, Case{5, "none"}, Case{-1, "none"}, Case{100, "none"}}) {
        EXPECT_EQ(NameOf(registry.GetPrefabByIndex("enemies", c.index)), c.expected) << "index " << c.index;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefabReferencerTest, AnUnknownGroupIsNoneAndWarnsOnlyWhenAskedByIndex) {
    const PrefabReferencer& registry = Registry({{"enemies", Templates({"A", "B"})}});
    const Engine::LogCapture log;
    // The registry holds "enemies", so a capital letter is enough to miss it.
    EXPECT_FALSE(registry.GetRandomPrefab("Enemies")) << "names match with their case";
    EXPECT_FALSE(registry.GetRandomPrefab("missing"));
    EXPECT_TRUE(log.Entries().empty()) << "a random pick of an unknown group is silent";

    // The trailing space makes this a different name, since names are not trimmed before they are
    // compared.
    EXPECT_FALSE(registry.GetPrefabByIndex("enemies ", 0));
    // Has to stop the test on failure, because the next checks read entry 0.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, "no group found");
}

TEST_F(PrefabReferencerTest, TheFirstGroupOfANameAlwaysAnswers) {
    // Another group comes first, so the answer has to be the first group with the name and not
    // simply the first in the list.
    const PrefabReferencer& registry =
        Registry({{"other", Templates({"X"})}, {"jets", Templates({"First"})}, {"jets", Templates({"Second"})}});
    EXPECT_EQ(NameOf(registry.GetPrefabByIndex("jets", 0)), "First");
    // If the two groups were pooled evenly, 50 draws in a row giving "First" would have a chance
    // of 1 in 2^50.
    for (int draw = 0; draw < 50; ++draw) {
        ASSERT_EQ(NameOf(registry.GetRandomPrefab("jets")), "First");
    }
}

TEST_F(PrefabReferencerTest, RandomPicksCoverTheGroupEvenly) {
    const PrefabReferencer& registry = Registry({{"enemies", Templates({"A", "B", "C", "D", "E"})}});
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 5000; ++draw) {
        ++counts[NameOf(registry.GetRandomPrefab("enemies"))];
    }
    // An empty pick would be counted under "none" and show up as a sixth key.
    ASSERT_EQ(counts.size(), 5u) << "every member, and never none";
    for (const auto& [name, count] : counts) {
        // 5000 draws over five members give 1000 each on average. The standard deviation is
        // sqrt(5000 * 0.2 * 0.8), about 28, so the tolerance of 100 is roughly 3.5 deviations.
        EXPECT_NEAR(count, 1000, 100) << name;
    }
}

TEST_F(PrefabReferencerTest, AnEmptyGroupPicksNone) {
    const PrefabGroup empty{"empty", {}};
    EXPECT_FALSE(empty.GetRandomPrefab());
    EXPECT_FALSE(empty.GetPrefabByIndex(0));
}

// tests/helper/data/scenes/Props places a registry with two groups of file templates.
TEST_F(PrefabReferencerTest, ASceneFileFillsTheRegistryWithTemplates) {
    Engine::SceneFileLoader::LoadScene(Engine::SceneFile::Load("scenes/Props", Engine::SceneFile::Kind::Scene));
    const PrefabReferencer& registry = PrefabReferencer::Instance();
    EXPECT_EQ(registry.Name(), "Prefab Referencer");
    EXPECT_EQ(NameOf(registry.GetPrefabByIndex("pickups", 0)), "Coin");
    EXPECT_EQ(NameOf(registry.GetPrefabByIndex("pickups", 1)), "Gem");
    EXPECT_EQ(NameOf(registry.GetPrefabByIndex("obstacles", 0)), "Rock");
    EXPECT_FALSE(registry.GetPrefabByIndex("obstacles", 1));

    // The group has one member, so the random pick can be nothing but the rock and the clone's
    // name is known beforehand.
    const Ref<GameObject> rock = registry.GetRandomPrefab("obstacles");
    ASSERT_TRUE(rock);
    const GameObject& clone = Engine::Object::Instantiate(*rock);
    EXPECT_EQ(clone.Name(), "Rock(Clone)");
    EXPECT_EQ(NameOf(registry.GetPrefabByIndex("obstacles", 0)), "Rock") << "the template itself stays";
}

TEST_F(PrefabReferencerTest, TheTestAssetsValidateAndABadGroupIsNamedInTheError) {
    const auto report = Engine::AssetValidator::Validate(AC_TEST_DATA_DIR);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // errors.
    EXPECT_EQ(report.errors, std::vector<std::string>{});

    // The first group is valid and the second is not, so the error has to carry the index of the
    // failing group, [1], and of the entry inside it, [0].
    const std::string scene = R"({"objects": [{"id": "registry", "name": "Registry", "components": [
        {"type": "PrefabReferencer", "fields": {"_prefabGroups": [
            {"prefabGroupName": "pickups", "prefabs": [{"template": "props/coin"}]},
            {"prefabGroupName": "obstacles", "prefabs": [{"template": "props/boulder"}]}]}}]}]})";
    try {
        Engine::SceneFileLoader::CheckScene(
            Engine::SceneFile::Parse("scenes/Bad.json", scene, Engine::SceneFile::Kind::Scene));
        // Reached when CheckScene returns without throwing.
        ADD_FAILURE() << "a missing template passed";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("field \"_prefabGroups[1].prefabs[0]\""), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace Vesk::Helper::Testing
