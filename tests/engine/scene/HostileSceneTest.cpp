// Scene and template files written to break the loader: values nested deep, long chains of
// parents and of templates, and values in range for their type but not for the game. Each ends
// in one error naming the place, in bounded time, with nothing left behind.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "../core/services/TempFolder.h"
#include "SceneTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetValidator.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/SceneJsonParser.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine::Testing {
namespace {

// Reserves the full length first, so the 100,000-fold inputs are built without reallocating. Zero
// times gives an empty string.
std::string Repeat(const std::string& text, std::size_t times) {
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// depth arrays inside each other, e.g. [[[]]] for 3.
std::string NestedArrays(std::size_t depth) { return Repeat("[", depth) + Repeat("]", depth); }

// Puts the component on the second of two objects, so an error naming object "b" (Bravo) shows
// that the loader blamed the right one. The text is pasted in unescaped and may hold several
// components separated by commas, as the row with a sky dome of radius 0 does.
std::string WithComponent(const std::string& component) {
    return R"({"objects": [{"id": "a", "name": "Alpha"}, {"id": "b", "name": "Bravo", "components": [)" + component +
           "]}]}";
}

// fields is the inside of a JSON object without its braces: type Rigidbody with "mass": 0 gives
// {"type": "Rigidbody", "fields": {"mass": 0}}.
std::string WithField(const std::string& type, const std::string& fields) {
    return WithComponent(R"({"type": ")" + type + R"(", "fields": {)" + fields + "}}");
}

// count objects, each the parent of the next.
std::string ParentChain(std::size_t count) {
    // The first object is written apart because it has no parent, so a count of 0 still gives one
    // object. For a count of 3, o2 has the parent o1, and o1 has the parent o0.
    std::string text = R"({"objects": [{"id": "o0"})";
    for (std::size_t i = 1; i < count; ++i) {
        text += R"(, {"id": "o)" + std::to_string(i) + R"(", "parent": "o)" + std::to_string(i - 1) + R"("})";
    }
    return text + "]}";
}

// One bad input and what its error has to contain. The text is a function, so the huge strings are
// built when a case runs and not while the table is initialised.
struct HostileFile {
    const char* what;
    std::function<std::string()> text;
    // Expected in the message, after the file name.
    const char* fragment;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileFile. Without it a failing case would be printed as raw bytes and not by its description.
void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.what; }

// Some rows sit just past a bound: the parent chain ends in o1000, which has 1000 objects above
// it, and 64 repeats plus a last 0 make 65 burst times. The row with 50 nested arrays stays within
// the depth even with the three levels around them, 53 in all, so it gets past the parser and
// fails on the type of the value. A new row needs a fragment that tells its fault from the others,
// since the test accepts a match anywhere in the message.
const HostileFile kHostileScenes[] = {
    {"100,000 arrays nested in a field",
     [] { return WithField("SceneTestJet", R"("waypoints": )" + NestedArrays(100000)); },
     "values nest more than 64 deep"},
    {"100,000 arrays nested as a layer",
     [] { return R"({"objects": [{"id": "a", "layer": )" + NestedArrays(100000) + "}]}"; },
     "values nest more than 64 deep"},
    {"100,000 objects nested in a field",
     [] {
         // The opening and closing braces match in number, so the JSON is well formed and its
         // depth alone makes it fail.
         return WithField("SceneTestJet",
                          R"("target": )" + Repeat(R"({"ref": )", 100000) + "null" + Repeat("}", 100000));
     },
     "values nest more than 64 deep"},
    {"a layer name of a megabyte",
     [] { return R"({"objects": [{"id": "a", "layer": ")" + std::string(1 << 20, 'x') + R"("}]})"; },
     "object \"a\" (a): \"layer\" must be the name of a layer, not a string"},
    {"a key of a megabyte", [] { return R"({"objects": [{"id": "a", ")" + std::string(1 << 20, 'k') + R"(": 1}]})"; },
     "object \"a\" (a): unknown key \"kkkkkkkkkk"},
    {"an id of a megabyte, given twice",
     [] {
         // The objects have no name, so the message shows the id both quoted and in parentheses.
         // Both places have to be shortened for the message to stay under 1000 characters.
         const std::string id = std::string(1 << 20, 'i');
         return R"({"objects": [{"id": ")" + id + R"("}, {"id": ")" + id + R"("}]})";
     },
     "...\" (iiiiiiiiii"},
    {"a component type name of a megabyte",
     [] { return WithComponent(R"({"type": ")" + std::string(1 << 20, 't') + R"("})"); }, "...\" (1048576 bytes)"},
    {"a reference to an id of a megabyte",
     [] { return WithField("SceneTestJet", R"("target": {"ref": ")" + std::string(1 << 20, 'r') + R"("})"); },
     "field \"target\": no object of this file has the id \"rrrrrrrrrr"},
    {"a layer of nested arrays within the depth",
     [] { return R"({"objects": [{"id": "a", "layer": )" + NestedArrays(50) + "}]}"; },
     "\"layer\" must be the name of a layer, not an array"},
    {"a chain of parents deeper than the hierarchy allows",
     [] { return ParentChain(SceneFile::MaxHierarchyDepth + 1); },
     "object \"o1000\" (o1000): its parents nest it more than 1000 levels deep"},
    {"a burst of 2^31 - 1 particles",
     [] { return WithField("ParticleSystem", R"("duration": 1, "burstTimes": [0], "burstCounts": [2147483647])"); },
     "component ParticleSystem, field \"burstCounts[0]\": must be from 0 to 100000, not 2147483647"},
    {"a particle loop of a millisecond", [] { return WithField("ParticleSystem", R"("duration": 0.001)"); },
     "component ParticleSystem, field \"duration\": must be from 0.01 to 3600, not 0.001"},
    {"fifty million particles", [] { return WithField("ParticleSystem", R"("maxParticles": 50000000)"); },
     "field \"maxParticles\": must be from 0 to 100000, not 50000000"},
    {"more bursts than a particle system takes",
     [] { return WithField("ParticleSystem", R"("burstTimes": [)" + Repeat("0, ", 64) + "0]"); },
     "field \"burstTimes\": has 65 entries, at most 64"},
    {"a negative start lifetime", [] { return WithField("ParticleSystem", R"("startLifetime": [1, -2])"); },
     "field \"startLifetime[1]\": must be from 0 to 3600, not -2"},
    {"a fog ending before it starts",
     [] { return WithField("SceneLighting", R"("fog": true, "fogStartDistance": 500, "fogEndDistance": 100)"); },
     "object \"b\" (Bravo), component SceneLighting, field \"fogEndDistance\": the fog must end beyond "
     "fogStartDistance"},
    {"a fog starting where it ends",
     [] { return WithField("SceneLighting", R"("fogStartDistance": 100, "fogEndDistance": 100)"); },
     "field \"fogEndDistance\": the fog must end beyond fogStartDistance"},
    {"a sky dome without a renderer", [] { return WithComponent(R"({"type": "SkyDome"})"); },
     "object \"b\" (Bravo), component SkyDome: a SkyDome needs a MeshRenderer on the same object"},
    {"a sky dome of radius 0",
     [] { return WithComponent(R"({"type": "MeshRenderer"}, {"type": "SkyDome", "fields": {"radius": 0}})"); },
     "component SkyDome, field \"radius\": must be above 0 and at most 1000000, not 0"},
    {"a camera whose far plane is nearer than its near plane",
     [] { return WithField("Camera", R"("nearClipPlane": 10, "farClipPlane": 5)"); },
     "component Camera, field \"farClipPlane\": the far clip plane must lie beyond nearClipPlane"},
    {"a field of view of 180 degrees", [] { return WithField("Camera", R"("fieldOfView": 180)"); },
     "field \"fieldOfView\": must be above 0 and at most 179, not 180"},
    {"a box of negative size", [] { return WithField("BoxCollider", R"("size": [1, -1, 1])"); },
     "component BoxCollider, field \"size[1]\": must be from 0 to 1000000, not -1"},
    {"a rigid body without mass", [] { return WithField("Rigidbody", R"("mass": 0)"); },
     "field \"mass\": must be above 0 and at most 1000000000, not 0"},
    {"a capsule along a fourth axis", [] { return WithField("CapsuleCollider", R"("direction": 3)"); },
     "field \"direction\": must be from 0 to 2, not 3"},
    {"an unknown light type", [] { return WithField("Light", R"("type": "Laser")"); },
     "component Light, field \"type\": expected one of"},
    {"a font of a million pixels", [] { return WithField("Text", R"("fontSize": 1000000)"); },
     "component Text, field \"fontSize\": must be from 1 to 500, not 1000000"},
    {"a limit inside a data object",
     [] { return WithField("SceneTestSpawner", R"("groups": [{"growth": {"steps": 5000}}])"); },
     "component SceneTestSpawner, field \"groups[0].growth.steps\": must be from 0 to 1000, not 5000"},
    {"a rule inside a data object",
     [] { return WithField("SceneTestSpawner", R"("spawns": [{"delay": 1}, {"delay": -1}])"); },
     "component SceneTestSpawner, field \"spawns[1].delay\": a spawn cannot come before the level starts"},
};

// Adds the parameter through WithParamInterface, because TestWithParam would bring in a second
// testing::Test base beside the one SceneTest already has.
class HostileSceneTest : public SceneTest, public ::testing::WithParamInterface<HostileFile> {};

TEST_P(HostileSceneTest, FailsWithOneShortErrorNamingThePlaceAndLeavesNothing) {
    const HostileFile& bad = GetParam();
    try {
        // Parsing and loading share one try block because a row may be refused in either step:
        // nesting by the parser, a range or a missing renderer once components are known.
        SceneFileLoader::LoadScene(SceneFile::Parse("scenes/Bad.json", bad.text(), SceneFile::Kind::Scene));
        // FAIL returns from the test, so the checks after the catch block run for refused files
        // only.
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        const std::string message = error.what();
        // Printed messages are cut to 1000 characters, so that a message quoting a megabyte value
        // whole does not flood the test log.
        EXPECT_TRUE(message.starts_with("scenes/Bad.json: ")) << message.substr(0, 1000);
        EXPECT_NE(message.find(bad.fragment), std::string::npos) << message.substr(0, 1000);
        EXPECT_LT(message.size(), 1000u) << "the message quotes a bad value whole";
    }
    EXPECT_TRUE(LiveObjects().empty());
    // One step gives a jet left behind by the failed load the chance to wake, which the count
    // below would then show.
    Runtime::Step();
    EXPECT_EQ(SceneTestJet::awakened, 0);
}

INSTANTIATE_TEST_SUITE_P(HostileScenes, HostileSceneTest, ::testing::ValuesIn(kHostileScenes));

TEST(SceneJsonParserTest, TakesValuesUpToTheDepthAndNoDeeper) {
    const std::size_t depth = SceneJsonParser::MaxDepth;
    EXPECT_EQ(SceneJsonParser::Parse(NestedArrays(depth)), nlohmann::json::parse(NestedArrays(depth)));
    EXPECT_THROW(SceneJsonParser::Parse(NestedArrays(depth + 1)), std::runtime_error);
    // One less than depth objects are wrapped around a final {}, so with a depth of 64 this makes
    // 63 + 1 = 64 levels. Objects are thereby held to the same bound as arrays.
    const std::string objects = Repeat(R"({"a": )", depth - 1) + "{}" + Repeat("}", depth - 1);
    EXPECT_EQ(SceneJsonParser::Parse(objects), nlohmann::json::parse(objects));
}

TEST(SceneJsonParserTest, BuildsTheSameDocumentAsTheLibrary) {
    // 18446744073709551615 is 2^64 - 1, which does not fit a signed 64-bit integer, so the parser
    // has to handle unsigned, negative and fractional numbers each in their own way to equal the
    // library's document.
    const std::string text =
        R"({"objects": [{"id": "a", "n": [1, -2, 3.5, 18446744073709551615, true, null, "x", {}, []]}], "e": {"k": {}}})";
    EXPECT_EQ(SceneJsonParser::Parse(text), nlohmann::json::parse(text));
    // A bare value with no array or object around it is a whole document too.
    EXPECT_EQ(SceneJsonParser::Parse("7"), nlohmann::json(7));
}

// This is the accepted side of the bound that the parent chain in kHostileScenes passes by one:
// 1000 objects, o0 to o999. That the last object's root is the first one shows that they form a
// single hierarchy.
TEST_F(SceneTest, AChainOfParentsAsDeepAsAllowedLoads) {
    const std::size_t depth = SceneFile::MaxHierarchyDepth;
    const auto objects =
        SceneFileLoader::LoadScene(SceneFile::Parse("chain.json", ParentChain(depth), SceneFile::Kind::Scene));
    ASSERT_EQ(objects.size(), depth);
    EXPECT_EQ(objects.back()->Transform().Parent(), &objects[depth - 2]->Transform());
    EXPECT_EQ(&objects.back()->Transform().Root(), &objects.front()->Transform());
}

// Compares whole messages, where the scene table looks for fragments. The cases share one folder
// and one file name, so each overwrites the build.json of the case before it.
TEST_F(SceneTest, ABuildListIsReadAsSceneFilesAreAndNamesItsFault) {
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"a key twice", R"({"scenes": [{"name": "A", "name": "B", "file": "scenes/A"}]})",
         "build.json: the key \"name\" appears twice in one object"},
        {"100,000 nested arrays", R"({"scenes": )" + NestedArrays(100000) + "}",
         "build.json: values nest more than 64 deep (arrays and objects inside each other)"},
        {"two scenes named alike",
         R"({"scenes": [{"name": "A", "file": "scenes/A"}, {"name": "B", "file": "scenes/B"}, {"name": "A", "file": "scenes/C"}]})",
         "build.json: two scenes are named \"A\""},
        {"an unknown key of a megabyte", R"({"scenes": [{")" + std::string(1 << 20, 'k') + R"(": 1}]})",
         "build.json: scenes[0]: unknown key "
         "\"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"
         "kkkkkkkkkkkkkkkkkkkkk...\" (1048576 bytes)"},
    };
    const TempFolder folder;
    Resources::SetRoot(folder.Path());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The stream is a temporary that ends with this statement, which flushes and closes the
        // file before Read opens it.
        std::ofstream(folder.Path() / "build.json") << test.text;
        try {
            BuildList::Read();
            FAIL() << "read";
        } catch (const SceneFileError& error) {
            EXPECT_STREQ(error.what(), test.message);
        }
    }
}

// Gives each test a folder of its own for generated files. The helpers write their files and then
// make that folder the resource root, so the library can be asked for a template straight
// afterwards. More files can still be added under the same root, as the validator test does.
class HostileTemplateTest : public SceneTest {
protected:
    // templates/chain/t0 ... t(count - 1), each naming the next in a field (the last one names none).
    void WriteNamingChain(std::size_t count) {
        std::filesystem::create_directories(folder_.Path() / "templates" / "chain");
        for (std::size_t i = 0; i < count; ++i) {
            std::ofstream out(folder_.Path() / "templates" / "chain" / ("t" + std::to_string(i) + ".json"));
            out << R"({"objects": [{"id": "root", "components": [{"type": "SceneTestRadar")";
            // For a count of 2, t0 gets a levels field naming chain/t1, and t1 gets a bare radar.
            // A template named in a field is loaded along with the one naming it, so these links
            // count towards the nesting bound although nothing is placed.
            if (i + 1 < count) {
                out << R"(, "fields": {"levels": [{"template": "chain/t)" << i + 1 << R"("}]})";
            }
            out << "}]}]}";
        }
        Resources::SetRoot(folder_.Path());
    }
    // templates/tall: a chain of height objects, each the parent of the next.
    void WriteTall(std::size_t height) {
        std::filesystem::create_directories(folder_.Path() / "templates");
        std::ofstream(folder_.Path() / "templates" / "tall.json") << ParentChain(height);
        Resources::SetRoot(folder_.Path());
    }

    TempFolder folder_;
};

TEST_F(HostileTemplateTest, AChainOfFiveThousandTemplatesNamedInFieldsIsRefusedAtTheNestingBound) {
    // Far more than the 32 levels allowed, so loading has to stop at the bound and not recurse
    // down the whole chain.
    WriteNamingChain(5000);
    try {
        TemplateLibrary::Get("chain/t0");
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        const std::string message = error.what();
        // The error starts at the template that was asked for and wraps the failure of the one it
        // names, so the outermost place is read first and the cause comes later in the text.
        EXPECT_TRUE(
            message.starts_with("templates/chain/t0.json: object \"root\" (root), component SceneTestRadar, "
                                "field \"levels[0]\": the template \"chain/t1\" does not load"))
            << message.substr(0, 400);
        EXPECT_NE(message.find("templates nest more than 32 deep (chain/t0 -> chain/t1 -> "), std::string::npos)
            << message.substr(0, 400);
    }
}

TEST_F(HostileTemplateTest, ACopyOfATallTemplateMayNotMakeTheHierarchyTooDeep) {
    // The template is 999 objects tall. Under one parent that makes 1 + 999 = 1000 levels, which
    // is just allowed; under top and mid it makes 1001.
    WriteTall(SceneFile::MaxHierarchyDepth - 1);
    const std::string fits = R"({"objects": [{"id": "top"}, {"id": "copy", "parent": "top", "template": "tall"}]})";
    // Two objects are returned because the list has one entry for each object written in the file.
    // The objects below the root of the copy are not in it.
    EXPECT_EQ(SceneFileLoader::LoadScene(SceneFile::Parse("fits.json", fits, SceneFile::Kind::Scene)).size(), 2u);
    const std::string tooDeep = R"({"objects": [{"id": "top"}, {"id": "mid", "parent": "top"},
        {"id": "copy", "parent": "mid", "template": "tall"}]})";
    try {
        SceneFileLoader::LoadScene(SceneFile::Parse("deep.json", tooDeep, SceneFile::Kind::Scene));
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        EXPECT_STREQ(error.what(),
                     "deep.json: object \"copy\": the copy of the template \"tall\" here would nest objects more "
                     "than 1000 levels deep");
    }
}

TEST_F(HostileTemplateTest, TemplatesThatPlaceEachOtherManyTimesMayNotMultiplyBeyondTheObjectBound) {
    // m(k) places m(k - 1) a hundred times: m3 holds 10,101 objects, m4 would hold 1,010,101.
    std::filesystem::create_directories(folder_.Path() / "templates");
    std::ofstream(folder_.Path() / "templates" / "m1.json") << R"({"objects": [{"id": "root"}]})";
    // Each file holds a root and 100 copies of the level below, so m2 has 1 + 100 * 1 = 101
    // objects and m3 has 1 + 100 * 101 = 10,101. Four small files are thus enough to pass a bound
    // of a million.
    for (int level = 2; level <= 4; ++level) {
        std::ofstream out(folder_.Path() / "templates" / ("m" + std::to_string(level) + ".json"));
        out << R"({"objects": [{"id": "root"})";
        for (int i = 0; i < 100; ++i) {
            out << R"(, {"id": "p)" << i << R"(", "parent": "root", "template": "m)" << level - 1 << R"("})";
        }
        out << "]}";
    }
    Resources::SetRoot(folder_.Path());
    EXPECT_EQ(TemplateLibrary::Get("m3").ObjectCount(), 10101u);
    try {
        TemplateLibrary::Get("m4");
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        // The last copy is the one named: the root and the copies p0 to p98 make 1 + 99 * 10,101 =
        // 1,000,000 objects, which is exactly the bound, and p99 goes beyond it.
        EXPECT_STREQ(error.what(),
                     "templates/m4.json: object \"p99\": the file and the copies of the templates it places would "
                     "hold more than 1000000 objects");
    }
}

TEST_F(HostileTemplateTest, TheValidatorReportsHostileFilesWithoutCrashing) {
    WriteNamingChain(100);
    std::filesystem::create_directories(folder_.Path() / "scenes");
    std::ofstream(folder_.Path() / "build.json") << R"({"scenes": [{"name": "Nested", "file": "scenes/Nested"}]})";
    std::ofstream(folder_.Path() / "scenes" / "Nested.json")
        << WithField("SceneTestJet", R"("waypoints": )" + NestedArrays(100000));
    // The build list does not name this scene, yet it is counted and reported: the validator
    // checks the scene files it finds in the folder, not just the listed ones.
    std::ofstream(folder_.Path() / "scenes" / "Particles.json")
        << WithField("ParticleSystem", R"("duration": 0.001, "burstTimes": [0], "burstCounts": [2147483647])");
    const auto report = AssetValidator::Validate(folder_.Path());
    // The build list, two scenes, a hundred templates: the first 68 fail for the nesting bound.
    EXPECT_EQ(report.filesChecked, 103);
    // Template t(i) heads a chain of 100 - i templates, which is more than 32 while i is below 68.
    // So t0 to t67 fail, t68 to t99 load, and the two scenes bring the errors to 70.
    ASSERT_EQ(report.errors.size(), 70u);
    EXPECT_EQ(report.errors[0],
              "scenes/Nested.json: values nest more than 64 deep (arrays and objects inside each other)");
    // Both the duration and the burst count are out of range here, but a file gets one error, for
    // the fault met first. That need not be the one written first in the file.
    EXPECT_EQ(
        report.errors[1],
        "scenes/Particles.json: object \"b\" (Bravo), component ParticleSystem, field \"burstCounts[0]\": must be "
        "from 0 to 100000, not 2147483647");
    EXPECT_EQ(SceneTestJet::awakened, 0);
}

}  // namespace
}  // namespace Engine::Testing
