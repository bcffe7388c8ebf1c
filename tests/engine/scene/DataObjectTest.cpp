/*
 * Checks that data objects, structs of fields held inside components, are read from scene files,
 * copied along with their component and given remapped references. The fixture loads the Squadron
 * scene and finds its objects by id; the clone test takes a template from the library instead, and
 * the last test calls the field table directly, without a file or a component. A reference into a
 * placed or cloned hierarchy must lead into that same copy, while one to a target outside it stays
 * as it was.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine::Testing {
namespace {

class DataObjectTest : public SceneTest {
protected:
    // The Squadron scene's objects by id.
    GameObject& Loaded(const std::string& id) {
        // The two lists run in parallel: LoadScene returns one object per entry of the file, in
        // file order, so the index of the id is also the index of the object.
        const auto& entries = file->Objects();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].id == id) {
                return *objects[i];
            }
        }
        throw std::out_of_range(id);
    }
    // Has to run before Loaded, which reads both file and objects.
    void LoadSquadron() {
        file.emplace(SceneFile::Load("scenes/Squadron", SceneFile::Kind::Scene));
        objects = SceneFileLoader::LoadScene(*file);
    }

    std::optional<SceneFile> file;
    std::vector<GameObject*> objects;
};

TEST_F(DataObjectTest, ArraysOfDataObjectsWithDataObjectsInsideReadFromAFile) {
    LoadSquadron();
    const auto& spawner = *Loaded("command").GetComponent<SceneTestSpawner>();
    ASSERT_EQ(spawner.groups.size(), 2u);
    const SceneTestGroup& jets = spawner.groups[0];
    EXPECT_EQ(jets.name, "jets");
    ASSERT_EQ(jets.templates.size(), 2u);
    // A field that names a template holds the root kept by the library and not a copy of it, so
    // the pointers are equal.
    EXPECT_EQ(jets.templates[0].Get(), &TemplateLibrary::Get("jets/enemy").Root());
    EXPECT_EQ(jets.templates[1].Get(), &TemplateLibrary::Get("jets/wingman").Root());
    EXPECT_EQ(jets.growth.rate, 2.5f);
    EXPECT_EQ(jets.growth.steps, 10);
    EXPECT_EQ(jets.growth.share, (SceneTestFraction{3, 4}));
    // Members the file leaves out keep their defaults, in arrays and in single data objects.
    const SceneTestGroup& empty = spawner.groups[1];
    EXPECT_EQ(empty.name, "empty");
    EXPECT_TRUE(empty.templates.empty());
    EXPECT_EQ(empty.growth.rate, 1.5f);
    EXPECT_EQ(empty.growth.share, (SceneTestFraction{1, 2}));
    EXPECT_EQ(spawner.growth.steps, 4);
    EXPECT_EQ(spawner.growth.rate, 1.5f);
    EXPECT_EQ(spawner.odds, (SceneTestFraction{2, 3}));
}

TEST_F(DataObjectTest, ReferencesInsideDataObjectsReachObjectsOfTheFileAndOfPlacedTemplates) {
    LoadSquadron();
    const auto& spawner = *Loaded("command").GetComponent<SceneTestSpawner>();
    ASSERT_EQ(spawner.spawns.size(), 1u);
    const SceneTestSpawn& spawn = spawner.spawns[0];
    GameObject& wave = Loaded("wave");
    Transform* body = wave.Transform().Find("Left/Enemy Jet/Body");
    ASSERT_NE(body, nullptr);
    // The target lies inside a template that the scene places, so the reference has to reach this
    // scene's copy of Body and not the one in the library.
    EXPECT_EQ(spawn.point.Get(), body);
    EXPECT_EQ(spawn.enemy.Get(), &wave.Transform().Find("Left")->GameObject());
    EXPECT_EQ(spawn.pilot.Get(), wave.Transform().Find("Second Enemy/Body")->GetComponent<SceneTestJet>());
    EXPECT_FALSE(spawn.pilot->GameObject().IsAsset());
}

TEST_F(DataObjectTest, ACloneDeepCopiesDataObjectsAndRemapsTheirReferencesIntoTheCopy) {
    const GameObject& original = TemplateLibrary::Get("levels/wave").Root();
    auto& originalSpawner = *original.GetComponent<SceneTestSpawner>();
    // Set to something other than 0 on the template, so that the 0 expected on the copy shows the
    // member was left out of the copying.
    originalSpawner.spawns[0].spawned = 5;
    GameObject& copy = Object::Instantiate(original);

    auto& spawner = *copy.GetComponent<SceneTestSpawner>();
    ASSERT_EQ(spawner.spawns.size(), 2u);
    const SceneTestSpawn& first = spawner.spawns[0];
    EXPECT_EQ(first.point.Get(), copy.Transform().Find("Left"));
    EXPECT_EQ(first.pilot.Get(), copy.Transform().Find("Left/Enemy Jet/Body")->GetComponent<SceneTestJet>());
    EXPECT_EQ(first.delay, 0.5f);
    // A reference outside the copied hierarchy stays.
    EXPECT_EQ(first.enemy.Get(), &TemplateLibrary::Get("jets/enemy").Root());
    // Only designer-set members are copied.
    EXPECT_EQ(first.spawned, 0);
    EXPECT_EQ(spawner.spawns[1].point.Get(), copy.Transform().Find("Second Enemy/Body"));

    // The copy owns its data: changing it leaves the template alone.
    spawner.spawns[0].delay = 9.0f;
    spawner.spawns.pop_back();
    EXPECT_EQ(originalSpawner.spawns.size(), 2u);
    EXPECT_EQ(originalSpawner.spawns[0].delay, 0.5f);
    EXPECT_TRUE(originalSpawner.spawns[0].point->GameObject().IsAsset());
}

TEST_F(DataObjectTest, ADataTableServesCopyAndRemapOnItsOwn) {
    GameObject& holder = GameObject::Create("Holder");
    GameObject& other = GameObject::Create("Other");
    SceneTestGroup group;
    group.name = "wave";
    group.templates = {Ref<GameObject>(holder), Ref<GameObject>(other)};
    group.growth.steps = 3;
    SceneTestGroup copy;
    // Copying and remapping are separate steps. After Copy the references still lead to holder and
    // other; Remap then redirects holder to its replacement and leaves other, which is not in the
    // table, as it was.
    FieldTraits<SceneTestGroup>::Copy(group, copy);
    EXPECT_EQ(copy.name, "wave");
    EXPECT_EQ(copy.growth.steps, 3);

    GameObject& replacement = GameObject::Create("Replacement");
    ReferenceRemap remap;
    remap.Add(holder, replacement);
    FieldTraits<SceneTestGroup>::Remap(copy, remap);
    EXPECT_EQ(copy.templates[0].Get(), &replacement);
    EXPECT_EQ(copy.templates[1].Get(), &other);
}

}  // namespace
}  // namespace Engine::Testing
