/*
 * Checks templates that place other templates: the copies they make, the id paths leading into
 * those copies, and where references point after loading, placing and cloning. Several tests
 * gather references with HeldReferences and ask Below whether each one stays inside the hierarchy
 * at hand. Tests that need special files write them to a temporary folder and make it the resource
 * root before asking the library for a template. The last two approach the nesting bound from both
 * sides.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../core/services/TempFolder.h"
#include "SceneTestSupport.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine::Testing {
namespace {

// Every reference held by the radars and spawners of a hierarchy.
std::vector<const Object*> HeldReferences(GameObject& root) {
    std::vector<const Object*> held;
    for (SceneTestRadar* radar : root.GetComponentsInChildren<SceneTestRadar>(true)) {
        // An unset reference is added as null, for which Below answers false, so a reference lost
        // in copying fails the checks as well.
        held.push_back(radar->tracked.Get());
    }
    for (SceneTestSpawner* spawner : root.GetComponentsInChildren<SceneTestSpawner>(true)) {
        // The enemy of a spawn is left out because it may rightly lead outside: in levels/wave the
        // first one points at the root of the jets/enemy template.
        for (const SceneTestSpawn& spawn : spawner->spawns) {
            held.insert(held.end(), {spawn.point.Get(), spawn.pilot.Get()});
        }
    }
    return held;
}

// Whether object (a scene object or a component) belongs to root's hierarchy.
bool Below(const Object* object, const GameObject& root) {
    // A component is traced to the object that owns it, and anything else is tried as a scene
    // object. Null fails both casts and gives false. The comparison is with the topmost transform,
    // so root must itself have no parent; for an object further down the answer would be false
    // even for its own children.
    const auto* component = dynamic_cast<const Component*>(object);
    const GameObject* owner = component != nullptr ? &component->GameObject() : dynamic_cast<const GameObject*>(object);
    return owner != nullptr && &owner->Transform().Root() == &root.Transform();
}

TEST_F(SceneTest, ATemplatePlacesTemplatesAsCopiesInsideItself) {
    const LoadedTemplate& wave = TemplateLibrary::Get("levels/wave");
    GameObject& root = wave.Root();
    EXPECT_EQ(root.Name(), "Wave");
    // Transform paths are made of object names, while the paths given to LoadedTemplate's Find
    // further down are made of ids. The same object is "Left/Enemy Jet" here and "enemy1" there.
    Transform* enemy = root.Transform().Find("Left/Enemy Jet");
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->GameObject().IsAsset());
    EXPECT_EQ(enemy->GameObject().Tag(), "Enemy");
    EXPECT_EQ(enemy->LocalPosition(), Vector3(0.0f, 0.0f, 5.0f));
    GameObject& second = root.Transform().Find("Second Enemy")->GameObject();
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_NE(root.Transform().Find("Missile"), nullptr);
    // The placed copy's own references point inside the copy, not at the enemy template.
    const Transform* body = enemy->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(enemy->GetComponent<SceneTestRadar>()->tracked.Get(), body->GetComponent<SceneTestJet>());
    EXPECT_EQ(body->GetComponent<SceneTestJet>()->target.Get(), &enemy->GameObject());
    EXPECT_EQ(body->GetComponent<SceneTestJet>()->callSign, "Bandit");
    // Objects by id path, down the placed templates.
    EXPECT_EQ(wave.Find("enemy1"), &enemy->GameObject());
    EXPECT_EQ(wave.Find("enemy1/Body"), &body->GameObject());
    // The id Body belongs to the file of the placed template, so it is reached through enemy1 and
    // not directly from the wave.
    EXPECT_EQ(wave.Find("Body"), nullptr);
    for (const Object* held : HeldReferences(root)) {
        EXPECT_TRUE(Below(held, root));
    }
}

TEST_F(SceneTest, TemplatesNestTwoDeepWithAPlacedRootAndPathsThroughBoth) {
    const LoadedTemplate& campaign = TemplateLibrary::Get("levels/campaign");
    GameObject& root = campaign.Root();
    EXPECT_EQ(root.Name(), "Campaign");
    EXPECT_EQ(root.Transform().LocalPosition(), Vector3(0.0f, 50.0f, 0.0f));
    ASSERT_NE(root.GetComponent<SceneTestSpawner>(), nullptr);
    // Each placed template adds one step to the path: first leads into one copy, enemy2 into a
    // copy inside that, and Body is an object of the innermost file.
    GameObject* deepBody = campaign.Find("first/enemy2/Body");
    ASSERT_NE(deepBody, nullptr);
    EXPECT_EQ(&deepBody->Transform().Root(), &root.Transform());
    EXPECT_EQ(root.Transform().Find("Director")->GetComponent<SceneTestRadar>()->tracked.Get(),
              deepBody->GetComponent<SceneTestJet>());
    for (const Object* held : HeldReferences(root)) {
        EXPECT_TRUE(Below(held, root));
    }
}

TEST_F(SceneTest, InstantiatingANestedTemplateRemapsEveryReferenceIntoTheClone) {
    GameObject& clone = Object::Instantiate(TemplateLibrary::Get("levels/campaign").Root());
    const std::vector<const Object*> held = HeldReferences(clone);
    // The count comes first because the loop below would pass on an empty list. Each radar adds
    // one reference and each spawn adds two, its point and its pilot.
    EXPECT_EQ(held.size(), 7u);
    for (const Object* object : held) {
        EXPECT_TRUE(Below(object, clone));
    }
    // The clone has to track its own Body. A reference still leading to the template's Body would
    // have the right type and name but belong to another hierarchy.
    EXPECT_EQ(clone.Transform().Find("Director")->GetComponent<SceneTestRadar>()->tracked.Get(),
              clone.Transform().Find("Second Enemy/Body")->GetComponent<SceneTestJet>());
}

TEST_F(SceneTest, ASceneRefersIntoPlacedTemplatesByIdPath) {
    const SceneFile file = SceneFile::Load("scenes/Squadron", SceneFile::Kind::Scene);
    const std::vector<GameObject*> objects = SceneFileLoader::LoadScene(file);
    // The indexes follow the order of the objects in the scene file, so moving entries there
    // changes what is picked here. The name of the second one is checked for that reason.
    GameObject& campaign = *objects[2];
    GameObject& watch = *objects[3];
    ASSERT_EQ(watch.Name(), "Watch");
    EXPECT_EQ(watch.GetComponent<SceneTestRadar>()->tracked.Get(),
              campaign.Transform().Find("Left/Enemy Jet/Body")->GetComponent<SceneTestJet>());
    EXPECT_FALSE(campaign.IsAsset());
    for (const Object* held : HeldReferences(campaign)) {
        EXPECT_TRUE(Below(held, campaign));
    }
}

TEST_F(SceneTest, TemplatesThatPlaceEachOtherFailNamingTheCycle) {
    Resources::SetRoot(SceneTestData() / "bad");
    try {
        TemplateLibrary::Get("nest/a");
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        const std::string message = error.what();
        // The two files place each other, so the message passes through both before it closes the
        // circle: a fails for b, which fails for a.
        EXPECT_TRUE(
            message.starts_with("templates/nest/a.json: object \"b\": the template \"nest/b\" does not "
                                "load: templates/nest/b.json: object \"a\": the template \"nest/a\""))
            << message;
        EXPECT_NE(message.find("the template needs itself: the templates it places or names lead back to it "
                               "(nest/a -> nest/b -> nest/a)"),
                  std::string::npos)
            << message;
    }
    // Asking for the other half of the cycle after the first failure must fail too, so the failed
    // load may not leave nest/b behind as if it had loaded.
    EXPECT_THROW(TemplateLibrary::Get("nest/b"), SceneFileError);
}

TEST_F(SceneTest, APlacedTemplateTakesFieldsForItsRootFromTheFile) {
    // The id "pilot" is one of the scene's own, so a field set on a placed copy is resolved in the
    // file that places it and not in the template. The second copy sets nothing and shows that the
    // changes stay with the first.
    const SceneFile file = SceneFile::Parse("scenes/Tuned.json", R"({"objects": [
        {"id": "pilot", "name": "Pilot", "components": [{"type": "SceneTestJet"}]},
        {"id": "tuned", "template": "jets/enemy", "components": [
            {"type": "SceneTestRadar", "fields": {"range": 250, "tracked": {"ref": "pilot"}}}]},
        {"id": "plain", "template": "jets/enemy"}]})",
                                            SceneFile::Kind::Scene);
    const std::vector<GameObject*> objects = SceneFileLoader::LoadScene(file);
    const auto* tuned = objects[1]->GetComponent<SceneTestRadar>();
    EXPECT_EQ(tuned->range, 250.0f);
    EXPECT_EQ(tuned->tracked.Get(), objects[0]->GetComponent<SceneTestJet>());
    const auto* plain = objects[2]->GetComponent<SceneTestRadar>();
    EXPECT_EQ(plain->range, 100.0f);
    // The untouched copy tracks the jet in its own Body, as the template does in its own.
    EXPECT_EQ(plain->tracked.Get(), objects[2]->Transform().Find("Body")->GetComponent<SceneTestJet>());
    // The template itself keeps its values.
    const auto* original = TemplateLibrary::Get("jets/enemy").Root().GetComponent<SceneTestRadar>();
    EXPECT_EQ(original->range, 100.0f);
    EXPECT_EQ(&original->tracked->GameObject(), TemplateLibrary::Get("jets/enemy").Find("Body"));
}

TEST_F(SceneTest, FieldsSetOnACopyInsideATemplateFollowEachInstance) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "templates" / "jets");
    std::filesystem::create_directories(folder.Path() / "templates" / "levels");
    std::ofstream(folder.Path() / "templates" / "jets" / "enemy.json")
        << R"({"objects": [{"id": "enemy", "components": [{"type": "SceneTestRadar"}]}]})";
    std::ofstream(folder.Path() / "templates" / "levels" / "tuned.json") << R"({"objects": [
        {"id": "level", "name": "Level"},
        {"id": "pilot", "name": "Pilot", "parent": "level", "components": [{"type": "SceneTestJet"}]},
        {"id": "enemy1", "template": "jets/enemy", "parent": "level", "components": [
            {"type": "SceneTestRadar", "fields": {"range": 7, "tracked": {"ref": "pilot"}}}]}]})";
    Resources::SetRoot(folder.Path());
    GameObject& clone = Object::Instantiate(TemplateLibrary::Get("levels/tuned").Root());
    // The template gives its root no name, so the root is called by its id there, "enemy". The id
    // under which it is placed, enemy1, does not become its name.
    const auto* radar = clone.Transform().Find("enemy")->GetComponent<SceneTestRadar>();
    EXPECT_EQ(radar->range, 7.0f);
    // The reference was set by the outer file and reaches an object beside the copy. Cloning the
    // outer template still has to move it, since both ends lie in the cloned hierarchy.
    EXPECT_EQ(radar->tracked.Get(), clone.Transform().Find("Pilot")->GetComponent<SceneTestJet>());
}

class NestingDepthTest : public SceneTest {
protected:
    // templates/chain/t0 places t1, which places t2, ..., down to t(count - 1).
    void WriteChain(std::size_t count) {
        std::filesystem::create_directories(folder_.Path() / "templates" / "chain");
        for (std::size_t i = 0; i < count; ++i) {
            std::ofstream out(folder_.Path() / "templates" / "chain" / ("t" + std::to_string(i) + ".json"));
            out << R"({"objects": [{"id": "root")";
            if (i + 1 < count) {
                // This closes the root object and adds a second one that places the next template.
                // The last file closes its root with the name "Last" instead, which lets a test
                // recognise the end of the chain.
                out << R"(}, {"id": "next", "parent": "root", "template": "chain/t)" << i + 1 << R"("}]})";
            } else {
                out << R"(, "name": "Last"}]})";
            }
        }
        Resources::SetRoot(folder_.Path());
    }

    TempFolder folder_;
};

TEST_F(NestingDepthTest, TemplatesNestUpToTheBound) {
    WriteChain(TemplateLibrary::MaxNesting);
    const LoadedTemplate& chain = TemplateLibrary::Get("chain/t0");
    // The path takes one step fewer than there are templates, since t0 is where it starts. For 32
    // templates that is this first step plus 30 from the loop, 31 in all, ending at the root of
    // t31.
    std::string path = "next";
    for (std::size_t i = 2; i < TemplateLibrary::MaxNesting; ++i) {
        path += "/next";
    }
    ASSERT_NE(chain.Find(path), nullptr);
    EXPECT_EQ(chain.Find(path)->Name(), "Last");
}

TEST_F(NestingDepthTest, DeeperNestingIsAnError) {
    // One template more than the bound, 33 in all. The error has to list the chain from its start,
    // so that the reader can see which templates lead too deep.
    WriteChain(TemplateLibrary::MaxNesting + 1);
    try {
        TemplateLibrary::Get("chain/t0");
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        EXPECT_NE(std::string(error.what()).find("templates nest more than 32 deep (chain/t0 -> chain/t1 -> "),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Engine::Testing
