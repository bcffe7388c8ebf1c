/*
 * Loads sound scene files from the test data and checks the live objects that come out: hierarchy,
 * field values, references, placed templates and the build list. The fixture registers an audio
 * clip first, then LoadHangar parses the Hangar scene and loads it, and Loaded finds a result by
 * its file id. Tests of templates go through TemplateLibrary, whose originals serve as assets and
 * must stay unchanged when copied. The last two tests load through SceneManager, where a requested
 * scene change takes effect with the next Runtime step.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine::Testing {
namespace {

// Compares with a tolerance because rotations and parent chains leave rounding errors. The type of
// the first argument picks the overload, so callers can pass the expected value as a bare brace
// list. A failure is reported at the lines in here, not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The tolerance is wider than for vectors but still below one step of an 8-bit channel, 1/255 or
// about 0.004, so a colour that is off by a single step is caught.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

class SceneFileLoadTest : public SceneTest {
protected:
    // An override replaces the base version, so SceneTest::SetUp has to be called explicitly. The
    // clip must be registered before a scene loads, because a field naming an unknown asset makes
    // the whole load fail.
    void SetUp() override {
        SceneTest::SetUp();
        AssetRegistry::Register("afterburner", afterburner);
    }

    // The Hangar scene's objects by id.
    GameObject& Loaded(const std::string& id) {
        // Call LoadHangar first: until then the optional is empty and must not be dereferenced.
        // The lookup pairs both lists by index, so it relies on LoadScene returning one object per
        // file entry, in file order. For an entry that places a template, that object is the root
        // of the copy.
        const auto& entries = file->Objects();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].id == id) {
                return *objects[i];
            }
        }
        // A mistyped id ends the test with the id in the exception text, where a null result would
        // crash at the first use.
        throw std::out_of_range(id);
    }
    void LoadHangar() {
        // The parsed file is kept beside the objects because the tests look objects up by id, and
        // the ids are read from its entries.
        file.emplace(SceneFile::Load("scenes/Hangar", SceneFile::Kind::Scene));
        objects = SceneFileLoader::LoadScene(*file);
    }

    // Held by the fixture so that a test can compare a loaded field with this very clip.
    std::shared_ptr<SceneTestClip> afterburner = std::make_shared<SceneTestClip>(SceneTestClip{"roar"});
    std::optional<SceneFile> file;
    // Plain pointers that own nothing; they are of use only while the loaded scene still exists.
    std::vector<GameObject*> objects;
};

TEST_F(SceneFileLoadTest, ObjectsTakeTheirPlaceInAParentChainListedInAnyOrder) {
    LoadHangar();
    GameObject& jet = Loaded("jet");
    EXPECT_EQ(jet.Name(), "Player Jet");
    EXPECT_EQ(jet.Tag(), "Player");
    EXPECT_EQ(jet.Layer(), 2);
    ASSERT_EQ(jet.Transform().Parent(), &Loaded("deck").Transform());
    EXPECT_EQ(Loaded("deck").Transform().Parent(), &Loaded("carrier").Transform());
    EXPECT_EQ(Loaded("carrier").Transform().Parent(), &Loaded("world").Transform());
    // A world position, so it comes out right only if deck, carrier and world above the jet have
    // all been linked and placed. The angles and the scale below are local and do not depend on
    // the parents.
    ExpectNear(jet.Transform().Position(), {0.0f, 11.5f, 98.0f});
    ExpectNear(jet.Transform().LocalEulerAngles(), {0.0f, 90.0f, 0.0f});
    ExpectNear(jet.Transform().LocalScale(), {2.0f, 2.0f, 2.0f});
    // Siblings in file order.
    ASSERT_EQ(Loaded("deck").Transform().ChildCount(), 2);
    // The jet is a child of the deck too, so with two children and the wing at index 1, the jet
    // must be at index 0.
    EXPECT_EQ(&Loaded("deck").Transform().GetChild(1), &Loaded("wing").Transform());
    EXPECT_FALSE(Loaded("enemy").ActiveSelf());
    EXPECT_TRUE(Loaded("deck").ActiveSelf());
    EXPECT_EQ(Loaded("world").Tag(), "Untagged");
}

TEST_F(SceneFileLoadTest, FieldValuesOfEveryKindAreRead) {
    LoadHangar();
    const auto& jet = *Loaded("jet").GetComponent<SceneTestJet>();
    EXPECT_EQ(jet.speed, 30.0f);
    EXPECT_EQ(jet.ammo, -4);
    EXPECT_FALSE(jet.armed);
    EXPECT_EQ(jet.callSign, "Maverick");
    EXPECT_EQ(jet.mode, SceneTestMode::Flee);
    ExpectNear(jet.offset, {0.5f, 0.0f, -1.0f});
    // 128/255 is a byte of 128 scaled to the range 0 to 1, about 0.502 and not exactly one half.
    ExpectNear(jet.tint, {1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f});
    ExpectNear(jet.heat.Evaluate(0.5f), {0.5f, 0.0f, 0.5f, 0.75f});
    EXPECT_EQ(jet.waypoints, (std::vector<float>{1.0f, 2.5f, 4.0f}));
    // 255 is the largest value this field takes; 256 is rejected as out of range.
    EXPECT_EQ(jet.flares, 255);
    // Compares pointers: the field must share the registered clip, and an equal copy would not do.
    EXPECT_EQ(jet.engineSound, afterburner);
}

TEST_F(SceneFileLoadTest, ReferencesResolveToObjectsComponentsTransformsAndTemplates) {
    LoadHangar();
    const auto& jet = *Loaded("jet").GetComponent<SceneTestJet>();
    EXPECT_EQ(jet.target.Get(), &Loaded("enemy"));
    EXPECT_EQ(jet.wingman.Get(), Loaded("wing").GetComponent<SceneTestJet>());
    EXPECT_EQ(jet.anchor.Get(), &Loaded("deck").Transform());
    ASSERT_EQ(jet.escorts.size(), 3u);
    EXPECT_EQ(jet.escorts[0].Get(), &Loaded("wing"));
    // A null in the middle of the array keeps its slot, so the entry after it stays at index 2.
    EXPECT_FALSE(jet.escorts[1]);
    EXPECT_EQ(jet.escorts[2].Get(), &Loaded("enemy"));

    const auto& radar = *Loaded("radar").GetComponent<SceneTestRadar>();
    EXPECT_EQ(radar.tracked.Get(), &jet);
    ASSERT_EQ(radar.levels.size(), 2u);
    // A field that names a template points at the library's own root, not at a copy, so a repeated
    // Get has to return the same loaded template.
    EXPECT_EQ(radar.levels[0].Get(), &TemplateLibrary::Get("levels/level01").Root());
    EXPECT_TRUE(radar.levels[0]->IsAsset());
    EXPECT_EQ(radar.levels[1]->Name(), "Wingman");
}

TEST_F(SceneFileLoadTest, FieldsTheFileDoesNotSetKeepTheirDefaults) {
    LoadHangar();
    // Defaults are read from a fresh component and not written out as numbers, so the test holds
    // when a default changes.
    const SceneTestJet defaults;
    for (const char* id : {"wing", "enemy"}) {
        SCOPED_TRACE(id);
        const auto& jet = *Loaded(id).GetComponent<SceneTestJet>();
        EXPECT_EQ(jet.speed, defaults.speed);
        EXPECT_EQ(jet.ammo, defaults.ammo);
        EXPECT_EQ(jet.armed, defaults.armed);
        EXPECT_EQ(jet.mode, defaults.mode);
        ExpectNear(jet.offset, defaults.offset);
        EXPECT_EQ(jet.flares, defaults.flares);
        EXPECT_FALSE(jet.target);
        EXPECT_EQ(jet.engineSound, nullptr);
    }
    // The wing sets two things of its own, so setting one value in a file must not disturb the
    // others checked in the loop.
    const auto& wing = *Loaded("wing").GetComponent<SceneTestJet>();
    EXPECT_EQ(wing.callSign, "Goose");
    EXPECT_FALSE(wing.Enabled());
    EXPECT_EQ(Loaded("enemy").GetComponent<SceneTestJet>()->callSign, defaults.callSign);
}

TEST_F(SceneFileLoadTest, PlacedTemplateIsACopyWithTheFilesPlacementAndInnerReferencesOnTheCopy) {
    LoadHangar();
    GameObject& squad = Loaded("squad");
    // The name comes from the template, without the "(Clone)" that Instantiate appends.
    EXPECT_EQ(squad.Name(), "Level01");
    EXPECT_FALSE(squad.IsAsset());
    EXPECT_EQ(squad.Transform().Parent(), &Loaded("world").Transform());
    // The file's placement replaces that of the template and is not added to it: the template's
    // root sits at (1, 2, 3), and a sum would give (6, 2, 3).
    ExpectNear(squad.Transform().LocalPosition(), {5.0f, 0.0f, 0.0f});
    ExpectNear(squad.Transform().LocalEulerAngles(), {0.0f, 0.0f, 90.0f});
    // Find walks object names, whereas references in a file walk ids.
    Transform* leader = squad.Transform().Find("Spawns/Leader");
    ASSERT_NE(leader, nullptr);
    // Checked in both directions, root to leader and leader to root; a reference left on the
    // template would point at an asset instead of the copy.
    EXPECT_EQ(squad.GetComponent<SceneTestRadar>()->tracked.Get(), leader->GetComponent<SceneTestJet>());
    EXPECT_EQ(leader->GetComponent<SceneTestJet>()->target.Get(), &squad);
    EXPECT_TRUE(squad.ActiveSelf());

    GameObject& spare = Loaded("spare");
    EXPECT_EQ(spare.Name(), "Spare");
    EXPECT_FALSE(spare.ActiveSelf());
    EXPECT_EQ(spare.GetComponent<SceneTestJet>()->speed, 20.0f);
}

TEST_F(SceneFileLoadTest, InstantiateOfALoadedTemplateRemapsReferencesInsideItAndKeepsOthers) {
    const LoadedTemplate& level = TemplateLibrary::Get("levels/level01");
    const GameObject& original = level.Root();
    ExpectNear(original.Transform().Position(), {1.0f, 2.0f, 3.0f});
    GameObject& copy = Object::Instantiate(original);

    EXPECT_EQ(copy.Name(), "Level01(Clone)");
    ExpectNear(copy.Transform().Position(), {1.0f, 2.0f, 3.0f});
    ExpectNear(copy.Transform().EulerAngles(), {0.0f, 45.0f, 0.0f});
    Transform* spawns = copy.Transform().Find("Spawns");
    Transform* leader = copy.Transform().Find("Spawns/Leader");
    // Also covers `spawns`, since the leader can only be found below it.
    ASSERT_NE(leader, nullptr);
    const auto& radar = *copy.GetComponent<SceneTestRadar>();
    const auto& jet = *leader->GetComponent<SceneTestJet>();
    EXPECT_EQ(radar.tracked.Get(), &jet);
    EXPECT_EQ(jet.target.Get(), &copy);
    ASSERT_EQ(jet.escorts.size(), 1u);
    EXPECT_EQ(jet.escorts[0].Get(), &spawns->GameObject());
    // Another template stays the same template.
    ASSERT_EQ(radar.levels.size(), 1u);
    EXPECT_EQ(radar.levels[0].Get(), &TemplateLibrary::Get("jets/wingman").Root());
    // The template itself is untouched.
    EXPECT_EQ(original.GetComponent<SceneTestRadar>()->tracked->GameObject().Name(), "Leader");
    EXPECT_TRUE(original.GetComponent<SceneTestRadar>()->tracked->GameObject().IsAsset());
}

TEST_F(SceneFileLoadTest, BuildListLoadsScenesByIndexAndByName) {
    BuildList::Install();
    ASSERT_EQ(SceneManager::SceneCount(), 2);
    // Takes effect at once, so the scene can be checked without a step; the LoadScene calls below
    // need Runtime::Step before the change shows.
    SceneManager::LoadSceneNow(0);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Hangar");
    EXPECT_NE(LiveObjectNamed("Player Jet"), nullptr);

    SceneManager::LoadScene("Sky");
    Runtime::Step();
    EXPECT_EQ(LiveObjectNamed("Player Jet"), nullptr);
    GameObject* sun = LiveObjectNamed("Sun");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetComponent<SceneTestRadar>()->range, 900.0f);

    SceneManager::LoadScene(0);
    Runtime::Step();
    EXPECT_EQ(SceneManager::ActiveScene().buildIndex, 0);
    EXPECT_EQ(LiveObjectNamed("Sun"), nullptr);
    EXPECT_NE(LiveObjectNamed("Player Jet"), nullptr);
}

TEST_F(SceneFileLoadTest, ABadSceneInTheBuildListLoadsAsAnEmptySceneWithTheErrorLogged) {
    // Set before Install, so that the build list is the one of the "bad" directory, which includes
    // the scene "Gone".
    Resources::SetRoot(SceneTestData() / "bad");
    BuildList::Install();
    SceneManager::LoadSceneNow(0);
    // Proves that a scene was live before the failing load; otherwise the empty list at the end
    // would say nothing about unloading.
    ASSERT_NE(LiveObjectNamed("radar"), nullptr);

    // Created after the first load so that only messages of the second one are looked at.
    const LogCapture log;
    SceneManager::LoadScene("Gone");
    Runtime::Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Gone.json: no such file"));
    // The failed scene still becomes the active one; the manager does not go back to the scene
    // before it.
    EXPECT_EQ(SceneManager::ActiveScene().name, "Gone");
    EXPECT_TRUE(LiveObjects().empty());
}

}  // namespace
}  // namespace Engine::Testing
