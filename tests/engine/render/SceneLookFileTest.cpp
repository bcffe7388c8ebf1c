// The scene-wide look set from scene files: ambient light and fog (SceneLighting), the sky
// dome's colours (SkyDome), and the sea's facets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RenderTestFixture.h"
#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkyDome.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"

namespace Engine::Testing {
namespace {

// Builds a scene file holding one object with id "look" and loads it through the ordinary Parse
// and LoadScene calls. The argument is pasted in unquoted, so it must be the text of a JSON array.
// With one object in the file, callers take objects[0]. The file name, id and object name used
// here come back in the error text that SkyDomeWithoutAMeshRendererSaysSo compares word for word.
std::vector<Engine::GameObject*> LoadComponents(const std::string& components) {
    const std::string text = R"({"objects": [{"id": "look", "name": "Look", "components": )" + components + "}]}";
    return SceneFileLoader::LoadScene(SceneFile::Parse("look.json", text, SceneFile::Kind::Scene));
}

// The tolerance absorbs float rounding but is far below one step of an 8-bit channel (1/255, about
// 0.004), so a colour that is off by a single byte value still fails.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// RenderSettings is static and outlives a test, so it is reset on both sides: before, so that a
// test can read the defaults, and after, so that fog or ambient light set here does not reach
// other render tests.
class SceneLookFileTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RenderSettings::Reset();
        ProceduralMeshes::RegisterAll();
    }
    void TearDown() override {
        // The settings are reset last, so whatever the engine restart does to them is overwritten
        // as well.
        RenderTest::TearDown();
        RenderSettings::Reset();
    }
};

TEST_F(SceneLookFileTest, SceneLightingFromAFileSetsAmbientLightAndFog) {
    LoadComponents(R"([{"type": "SceneLighting", "fields": {
        "ambientLight": [0.5, 0.6, 0.7], "fog": true, "fogColor": "#336699",
        "fogStartDistance": 12, "fogEndDistance": 345}}])");
    ExpectColorNear(RenderSettings::AmbientLight(), {0.5f, 0.6f, 0.7f, 1.0f});
    EXPECT_TRUE(RenderSettings::Fog());
    // The hex pairs are divided by 255: 0x33 is 51, giving 0.2, 0x66 gives 0.4 and 0x99 gives 0.6.
    // Neither colour in the file names an alpha, and both must come out with alpha 1.
    ExpectColorNear(RenderSettings::FogColor(), {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f});
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 12.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 345.0f);
}

TEST_F(SceneLookFileTest, SceneLightingFieldsLeftOutKeepTheDefaultLook) {
    // Read while the settings are still fresh from SetUp. After the next two lines the global
    // value is red and the default could no longer be taken from it.
    const Color defaultAmbient = RenderSettings::AmbientLight();
    RenderSettings::SetFog(true);
    RenderSettings::SetAmbientLight(Color::Red());
    // The component writes its whole set of values, not just the fields named in the file. That is
    // why the fog and the red ambient light set above must be gone afterwards.
    LoadComponents(R"([{"type": "SceneLighting", "fields": {"fogEndDistance": 90}}])");
    EXPECT_FALSE(RenderSettings::Fog()) << "the component's default, not what was set before";
    ExpectColorNear(RenderSettings::AmbientLight(), defaultAmbient);
    // The start distance was left out and falls back to 50. The 90 given for the end has to lie
    // above it, or the component would be refused.
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 50.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 90.0f);
}

TEST_F(SceneLookFileTest, SceneLightingDisabledInTheFileChangesNothingUntilEnabled) {
    const auto objects = LoadComponents(R"([{"type": "SceneLighting", "enabled": false, "fields": {"fog": true}}])");
    EXPECT_FALSE(RenderSettings::Fog());
    // The fog value was read from the file and kept in the component while it was disabled;
    // enabling is what copies it to RenderSettings.
    objects[0]->GetComponent<SceneLighting>()->SetEnabled(true);
    EXPECT_TRUE(RenderSettings::Fog());
}

TEST_F(SceneLookFileTest, SceneLightingSettersReapplyOnlyWhileInEffect) {
    // With no fields and no "enabled" entry the component is on and in effect, so each setter
    // below must show up in RenderSettings at once.
    const auto objects = LoadComponents(R"([{"type": "SceneLighting"}])");
    auto& lighting = *objects[0]->GetComponent<SceneLighting>();

    lighting.SetFog(true);
    lighting.SetFogColor(Color::Green());
    lighting.SetAmbientLight(Color::Blue());
    lighting.SetFogDistances(5.0f, 60.0f);
    EXPECT_TRUE(RenderSettings::Fog());
    ExpectColorNear(RenderSettings::FogColor(), Color::Green());
    ExpectColorNear(RenderSettings::AmbientLight(), Color::Blue());
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 5.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 60.0f);

    // Equal distances are refused too: the end must lie strictly beyond the start. The check comes
    // before anything is stored, so the 5 and 60 set above survive.
    EXPECT_THROW(lighting.SetFogDistances(60.0f, 60.0f), Base::ArgumentException);
    EXPECT_FLOAT_EQ(lighting.FogStartDistance(), 5.0f) << "a refused change keeps the old distances";

    lighting.SetEnabled(false);
    EXPECT_FALSE(RenderSettings::Fog()) << "disabling the lighting in effect restores the defaults";
    // Taken after disabling, so this is the restored default and not the green set earlier. The
    // red set next must stay inside the component.
    const Color defaultFog = RenderSettings::FogColor();
    lighting.SetFogColor(Color::Red());
    SCOPED_TRACE("a disabled component does not apply");
    ExpectColorNear(RenderSettings::FogColor(), defaultFog);
}

TEST_F(SceneLookFileTest, TheLightingEnabledLastIsInEffect) {
    auto& first = Engine::GameObject::Create("First").AddComponent<SceneLighting>();
    first.SetFogColor(Color::Red());
    auto& second = Engine::GameObject::Create("Second").AddComponent<SceneLighting>();
    second.SetFogColor(Color::Green());
    // The first lighting is still enabled, but the second was enabled after it and holds the
    // settings. This setter may change only the component's own value, so the fog stays green.
    first.SetFogColor(Color::Blue());
    ExpectColorNear(RenderSettings::FogColor(), Color::Green());
    // Only the lighting in effect restores the defaults when disabled. If this one did so too, it
    // would wipe out the second one's green fog.
    first.SetEnabled(false);
    SCOPED_TRACE("disabling one not in effect changes nothing");
    ExpectColorNear(RenderSettings::FogColor(), Color::Green());
}

TEST_F(SceneLookFileTest, SceneLightingWithFogEndingBeforeItStartsIsRefusedWhole) {
    // A start of 300 with an end of 100 breaks the same rule as SetFogDistances, but a bad file
    // surfaces as SceneFileError, while the direct call at the end of the test throws
    // ArgumentException.
    EXPECT_THROW(LoadComponents(R"([{"type": "SceneLighting", "fields": {
        "fog": true, "fogStartDistance": 300, "fogEndDistance": 100}}])"),
                 SceneFileError)
        << "the file is refused";
    // "fog": true is valid by itself, so finding fog still off shows that good fields are not
    // applied ahead of a bad one. The end distance likewise stays at its default of 400.
    EXPECT_FALSE(RenderSettings::Fog()) << "nothing of it was applied";
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 400.0f);
    SCOPED_TRACE("set in code");
    auto& lighting = Engine::GameObject::Create("Look").AddComponent<SceneLighting>();
    EXPECT_THROW(lighting.SetFogDistances(300.0f, 100.0f), Base::ArgumentException);
}

// The dome is coloured by height: the lowest vertices take the horizon colour, the top ones the
// zenith colour.
void ExpectDomeColours(const Mesh& mesh, Color horizon, Color zenith) {
    // On an empty mesh the search below would return the end iterator, and its offset would index
    // past the colours. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_GT(mesh.VertexCount(), 0);
    const auto& vertices = mesh.Vertices();
    // The distance from begin() turns each iterator into a vertex index, which works because
    // Colors() runs parallel to Vertices(). Where several vertices share the extreme height, just
    // one of them is checked.
    const auto [lowest, highest] = std::minmax_element(vertices.begin(), vertices.end(),
                                                       [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
    ExpectColorNear(mesh.Colors()[lowest - vertices.begin()], horizon);
    ExpectColorNear(mesh.Colors()[highest - vertices.begin()], zenith);
}

TEST_F(SceneLookFileTest, SkyDomeColoursFromAFileReachTheMeshVertexColours) {
    const Color horizon{1.0f, 0.6f, 0.3f, 1.0f};
    const Color zenith{0.1f, 0.1f, 0.4f, 1.0f};
    // The same two components in both orders. A SkyDome needs the MeshRenderer on its object, so
    // listing the dome first checks that loading does not depend on the renderer having been
    // written earlier in the file.
    const struct {
        const char* name;
        const char* components;
    } cases[] = {
        {"renderer first", R"([{"type": "MeshRenderer", "fields": {"material": {"lit": false}}},
            {"type": "SkyDome", "fields": {"horizonColor": [1, 0.6, 0.3], "zenithColor": [0.1, 0.1, 0.4], "radius": 500}}])"},
        {"sky dome first",
         R"([{"type": "SkyDome", "fields": {"horizonColor": [1, 0.6, 0.3], "zenithColor": [0.1, 0.1, 0.4], "radius": 500}},
            {"type": "MeshRenderer", "fields": {"material": {"lit": false}}}])"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto objects = LoadComponents(test.components);
        const auto* renderer = objects[0]->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->SharedMesh(), nullptr);
        ExpectDomeColours(*renderer->SharedMesh(), horizon, zenith);
        const Mesh& dome = *renderer->SharedMesh();
        // Centre plus half extent is the top of the bounding box. Measuring the top this way holds
        // wherever the box is centred, so it does not matter how far down the dome reaches.
        EXPECT_NEAR(dome.BoundsCenter().y + dome.BoundsExtents().y, 500.0f, 1e-2f) << "the top is a radius up";
    }
}

TEST_F(SceneLookFileTest, SkyDomeWithoutColoursIsTheDaySky) {
    const auto objects = LoadComponents(R"([{"type": "MeshRenderer"}, {"type": "SkyDome"}])");
    // The expected colours are the named constants, so the day sky can be retuned without touching
    // this test.
    ExpectDomeColours(*objects[0]->GetComponent<MeshRenderer>()->SharedMesh(), ProceduralMeshes::DayHorizon,
                      ProceduralMeshes::DayZenith);
}

TEST_F(SceneLookFileTest, SkyDomeRebuildsWhenAColourChanges) {
    const auto objects = LoadComponents(R"([{"type": "MeshRenderer"}, {"type": "SkyDome"}])");
    auto& sky = *objects[0]->GetComponent<SkyDome>();
    sky.SetZenithColor(Color::Black());
    sky.SetHorizonColor(Color::White());
    // The mesh is fetched after both setters, so the check holds whether a rebuild edits the mesh
    // or gives the renderer a new one. Both colours are checked together, as the second rebuild
    // must keep the first change.
    ExpectDomeColours(*objects[0]->GetComponent<MeshRenderer>()->SharedMesh(), Color::White(), Color::Black());
    EXPECT_THROW(sky.SetRadius(0.0f), Base::ArgumentException);
}

TEST_F(SceneLookFileTest, SkyDomeWithoutAMeshRendererSaysSo) {
    try {
        LoadComponents(R"([{"type": "SkyDome"}])");
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        // The full text is compared because it has to lead a scene author to the spot: file name,
        // object id, object name and component, then the reason.
        EXPECT_STREQ(error.what(),
                     "look.json: object \"look\" (Look), component SkyDome: a SkyDome needs a MeshRenderer on the same "
                     "object");
    }
    SCOPED_TRACE("added in code");
    // The capture has to exist before the component is added. In code the missing renderer is
    // reported as a logged error, whereas loading a file throws.
    LogCapture log;
    Engine::GameObject::Create("Sky").AddComponent<SkyDome>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a MeshRenderer"));
}

// Lengths are measured in the x-z plane only, so height differences between the corners do not
// make a facet count as larger.
float LongestEdge(const Vector3& a, const Vector3& b, const Vector3& c) {
    auto flat = [](Vector3 u, Vector3 v) { return std::hypot(u.x - v.x, u.z - v.z); };
    return std::max({flat(a, b), flat(b, c), flat(c, a)});
}

TEST(SeaMeshTest, FacetsAreSmallNearTheMiddleAndTheSeaStaysLight) {
    const auto sea = ProceduralMeshes::Sea(2000.0f);
    const auto& vertices = sea->Vertices();
    const auto& triangles = sea->Triangles();
    EXPECT_LE(sea->VertexCount(), 20000);
    // As many indices as vertices leaves three vertices for each triangle, which lets a face carry
    // a normal of its own.
    EXPECT_EQ(triangles.size(), vertices.size()) << "flat-shaded: every face has its own vertices";
    EXPECT_NEAR(sea->BoundsExtents().x, 1000.0f, 1e-3f);
    EXPECT_NEAR(sea->BoundsExtents().z, 1000.0f, 1e-3f);
    EXPECT_NEAR(sea->BoundsCenter().x, 0.0f, 1e-3f);

    const float facet = ProceduralMeshes::SeaFacetSize;
    float longestNearMiddle = 0.0f;
    float longestAnywhere = 0.0f;
    int nearMiddle = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const Vector3& a = vertices[triangles[t]];
        const Vector3& b = vertices[triangles[t + 1]];
        const Vector3& c = vertices[triangles[t + 2]];
        const float edge = LongestEdge(a, b, c);
        longestAnywhere = std::max(longestAnywhere, edge);
        // The largest distance of any corner from the centre line along x or z. A triangle
        // therefore counts as near the middle only if it lies wholly inside the square that
        // reaches 15 facets out each way.
        const float reach =
            std::max({std::abs(a.x), std::abs(a.z), std::abs(b.x), std::abs(b.z), std::abs(c.x), std::abs(c.z)});
        if (reach <= facet * 15.0f + 1e-3f) {
            ++nearMiddle;
            longestNearMiddle = std::max(longestNearMiddle, edge);
            // Two sides of a square facet and its diagonal.
            EXPECT_NEAR(edge, facet * std::sqrt(2.0f), 1e-3f)
                << "a facet near the middle that is not " << facet << " square";
        }
    }
    // 15 facets on either side of the centre make 30 along each axis, and every square is two
    // triangles: 1800. The exact count also catches gaps, which the edge check in the loop would
    // miss.
    EXPECT_EQ(nearMiddle, 2 * 30 * 30) << "the middle 30 x 30 facets are all even";
    // The longest edge of a square facet is its diagonal, so the limit of six facet sizes is
    // multiplied by the square root of two as well.
    EXPECT_LT(longestAnywhere, facet * 6 * std::sqrt(2.0f)) << "far facets grow, but stay below six times";
}

TEST(SeaMeshTest, SmallSeasAreStillCoveredEdgeToEdge) {
    const float sizes[] = {10.0f, 100.0f, 610.0f, 5000.0f};
    for (const float size : sizes) {
        SCOPED_TRACE(size);
        const auto sea = ProceduralMeshes::Sea(size);
        // Half the size must be met exactly, whatever the facet size: 610 has to reach 305. At
        // 2500, the largest case, neighbouring floats are about 0.00024 apart, so the tolerance
        // still leaves room for rounding.
        EXPECT_NEAR(sea->BoundsExtents().x, size * 0.5f, 1e-3f);
        EXPECT_NEAR(sea->BoundsExtents().z, size * 0.5f, 1e-3f);
        EXPECT_GT(sea->VertexCount(), 0);
    }
}

}  // namespace
}  // namespace Engine::Testing
