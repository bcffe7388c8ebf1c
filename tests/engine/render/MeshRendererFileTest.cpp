/*
 * Parses small scene texts and loads them to check how the fields of a MeshRenderer are read. Each
 * scene holds one box, and a test supplies just its fields. Good values have to reach the
 * renderer, and bad ones have to raise a SceneFileError that says what was wrong.
 */
#include <gtest/gtest.h>

#include <string>

#include "RenderTestFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileError.h"
#include "engine/scene/SceneFileLoader.h"

namespace Engine::Testing {
namespace {

// `fields` must be a complete JSON object with its braces, as it is spliced in unescaped. The
// closing text then ends the component, its list, the box, the object list and the scene.
std::string BoxScene(const std::string& fields) {
    return R"({"objects": [{"id": "box", "name": "Box", "components": [{"type": "MeshRenderer", "fields": )" + fields +
           "}]}]}";
}

class MeshRendererFileTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The scenes refer to meshes by name, so the names are registered before a test loads one.
        ProceduralMeshes::RegisterAll();
    }
};

TEST_F(MeshRendererFileTest, ReadsANamedMeshAndAMaterial) {
    const SceneFile file = SceneFile::Parse(
        "box.json", BoxScene(R"({"mesh": "Cube", "material": {"color": "#FF0000", "lit": false, "scale": [2, 1]}})"),
        SceneFile::Kind::Scene);
    const auto objects = SceneFileLoader::LoadScene(file);
    ASSERT_EQ(objects.size(), 1u);
    const auto* renderer = objects[0]->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares pointers: the name has to lead to the shared cube itself, not to an equal copy.
    EXPECT_EQ(renderer->SharedMesh(), ProceduralMeshes::Cube());
    EXPECT_EQ(renderer->GetMaterial().Color(), Color::Red());
    EXPECT_FALSE(renderer->GetMaterial().Lit());
    EXPECT_EQ(renderer->GetMaterial().MainTextureScale(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(renderer->GetMaterial().MainTextureOffset(), Vector2::Zero()) << "keys left out keep the default";
}

TEST_F(MeshRendererFileTest, BadMaterialsAndUnknownMeshesNameTheProblem) {
    const struct {
        const char* fields;
        const char* message;
    } cases[] = {
        {R"({"material": {"shine": 1}})", "no key \"shine\""},
        {R"({"material": "red"})", "material object"},
        {R"({"material": {"color": 5}})", "material"},
        {R"({"mesh": "Teapot"})", "Teapot"},
    };
    // Parsing and loading both sit inside the try, so the error may come from either; `message`
    // need only occur somewhere in its text.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.fields);
        try {
            SceneFileLoader::LoadScene(SceneFile::Parse("box.json", BoxScene(test.fields), SceneFile::Kind::Scene));
            ADD_FAILURE() << "loaded";
        } catch (const SceneFileError& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine::Testing
