/*
 * Feeds faulty scene and template texts to the loader and checks that each ends in a
 * SceneFileError whose message points at the fault. Rows of two tables become test parameters; a
 * test parses a row's text under a made-up file name, loads the result and searches the caught
 * message for the row's fragment. Scene rows must also leave no live object behind, even where
 * sound objects stand ahead of the faulty one. Two further tests pin the full wording with its
 * location data, and the failure of templates that need each other.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine::Testing {
namespace {

// One table row. The members are plain pointers, so a row can be copied freely as a test
// parameter, but they must point at text that outlives the tests, as the string literals in the
// tables do.
struct BadFile {
    const char* what;
    // The complete JSON text of the file. Rows built with AHEAD rely on adjacent string literals
    // being joined; AHEAD ends in a comma, so another object has to follow it or the text stops
    // being valid JSON.
    const char* text;
    // Expected in the message, after the file name.
    const char* fragment;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BadFile. It makes a failing row show its short description; without it GoogleTest would fall
// back to dumping the bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.what; }

// Objects with a placed template and a jet ahead of the faulty part, so that a failure has
// something to take back.
#define AHEAD \
    R"({"id": "squad", "template": "levels/level01"}, {"id": "a", "name": "Alpha", "components": [{"type": "SceneTestJet"}]}, )"

// Fragments quote only the telling part of a message, down to the exact place. In "groups[1].nmae"
// the index counts from 0, so the second group is at fault. For the reference "squad/Nope" the
// first segment is an id of this file and the rest is looked up inside the template placed there,
// so the message quotes just "Nope". In the row with x, c and d, x hangs below the loop of c and d
// without being part of it, and the error has to name c. 1e999 is beyond the largest double, about
// 1.8e308, so it already fails as JSON.
const BadFile kBadScenes[] = {
    {"not JSON", R"({"objects": [)", "not valid JSON"},
    {"number too large for JSON", R"({"objects": [{"id": "a", "position": [1e999, 0, 0]}]})", "not valid JSON"},
    {"key given twice",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"speed": 1, "ammo": 2, "speed": 3}}]}]})",
     "the key \"speed\" appears twice in one object"},
    {"not an object", R"([1, 2])", "must hold an object"},
    {"unknown top-level key", R"({"objects": [], "scene": 1})", "unknown key \"scene\""},
    {"object without id", R"({"objects": [{"name": "x"}]})", "objects[0] needs an \"id\""},
    {"duplicate id", R"({"objects": [{"id": "a"}, {"id": "a", "name": "Twin"}]})",
     "object \"a\" (Twin): the id \"a\" is used by another object"},
    {"unknown object key", R"({"objects": [{"id": "a", "colour": 1}]})", "object \"a\" (a): unknown key \"colour\""},
    {"unknown layer", R"({"objects": [{"id": "a", "layer": "Water"}]})", "\"layer\" must be the name of a layer"},
    {"bad position", R"({"objects": [{"id": "a", "position": [0, "up", 0]}]})",
     "\"position[1]\": expected a number, got \"up\""},
    {"missing parent", R"({"objects": [{"id": "a", "parent": "zz"}]})", "the parent \"zz\" is not an object"},
    {"cycle of parents", R"({"objects": [{"id": "root"}, {"id": "a", "parent": "b"}, {"id": "b", "parent": "a"}]})",
     "object \"a\" (a): its parents form a cycle"},
    {"object its own parent", R"({"objects": [{"id": "a", "parent": "a"}]})", "its parents form a cycle"},
    {"object below a cycle of parents",
     R"({"objects": [{"id": "x", "parent": "d"}, {"id": "c", "parent": "d"}, {"id": "d", "parent": "c"}]})",
     "object \"c\" (c): its parents form a cycle"},
    {"unknown component type", R"({"objects": [{"id": "a", "components": [{"type": "Nope"}]}]})",
     "object \"a\" (a), component Nope: unknown component type \"Nope\""},
    {"unknown field", R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"sped": 1}}]}]})",
     "component SceneTestJet, field \"sped\": unknown field"},
    {"number as text",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"speed": "fast"}}]}]})",
     "field \"speed\": expected a number, got \"fast\""},
    {"fraction for an integer",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"ammo": 1.5}}]}]})",
     "field \"ammo\": expected a whole number"},
    {"integer out of range",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"flares": 256}}]}]})",
     "field \"flares\": expected a whole number from 0 to 255, got 256"},
    {"text for a flag",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"armed": "yes"}}]}]})",
     "field \"armed\": expected true or false"},
    {"unknown enumerator",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"mode": "Dance"}}]}]})",
     "field \"mode\": expected one of Patrol, Attack, Flee, got \"Dance\""},
    {"short vector",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"offset": [1, 2]}}]}]})",
     "field \"offset\": expected [x, y, z]"},
    {"bad colour",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"tint": "#12"}}]}]})",
     "field \"tint\": expected a colour"},
    {"gradient key out of range",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"heat": {"colorKeys": [{"time": 2, "color": [1, 1, 1]}]}}}]}]})",
     "field \"heat.colorKeys[0].time\": a key time must be from 0 to 1"},
    {"bad array element",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"waypoints": [1, "x"]}}]}]})",
     "field \"waypoints[1]\": expected a number"},
    {"reference to a missing id",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"target": {"ref": "ghost"}}}]}]})",
     "field \"target\": no object of this file has the id \"ghost\""},
    {"reference to a missing id in an array",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"escorts": [{"ref": "a"}, {"ref": "ghost"}]}}]}]})",
     "field \"escorts[1]\": no object of this file has the id \"ghost\""},
    {"reference to an object without the component",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "name": "Bravo", "components": [{"type": "SceneTestJet", "fields": {"wingman": {"ref": "b2"}}}]}, {"id": "b2", "name": "Empty"}]})",
     "field \"wingman\": the object \"Empty\" has no SceneTestJet component"},
    {"reference to a component of another type",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"wingman": {"ref": "r", "component": "SceneTestRadar"}}}]}, {"id": "r", "components": [{"type": "SceneTestRadar"}]}]})",
     "field \"wingman\": a SceneTestRadar component does not fit"},
    {"component named for an object field",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"target": {"ref": "a", "component": "SceneTestJet"}}}]}]})",
     "field \"target\": a reference to an object takes no \"component\""},
    {"reference of the wrong form",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"target": "a"}}]}]})",
     "field \"target\": expected null, {\"ref\": id}"},
    {"missing asset",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"engineSound": "whistle"}}]}]})",
     "field \"engineSound\": no SceneTestClip asset is named \"whistle\""},
    {"missing template in a field",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestRadar", "fields": {"levels": [{"template": "levels/none"}]}}]}]})",
     "field \"levels[0]\": the template \"levels/none\" does not load: templates/levels/none.json: no such file"},
    {"field type without a file form",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestRadar", "fields": {"opaque": 1}}]}]})",
     "field \"opaque\": a field of type SceneTestOpaque cannot be set from a file"},
    {"missing placed template", R"({"objects": [)" AHEAD R"({"id": "b", "template": "levels/none"}]})",
     "object \"b\": the template \"levels/none\" does not load"},
    {"id with a slash", R"({"objects": [{"id": "a/b"}]})", "object \"a/b\": an id cannot contain \"/\""},
    {"path into an object placing no template",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"target": {"ref": "a/Body"}}}]}]})",
     "field \"target\": \"a/Body\" looks inside the object \"a\", which places no template"},
    {"path to an unknown id inside a placed template",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"target": {"ref": "squad/Nope"}}}]}]})",
     "field \"target\": the template \"levels/level01\" placed as \"squad\" has no object with the id path \"Nope\""},
    {"path to an object inside a placed template without the component",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"wingman": {"ref": "squad/spawns", "component": "SceneTestJet"}}}]}]})",
     "field \"wingman\": the object \"Spawns\" has no SceneTestJet component"},
    {"path below an object of a placed template",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestJet", "fields": {"target": {"ref": "squad/leader/x"}}}]}]})",
     "has no object with the id path \"leader/x\""},
    {"unknown member of a data object in an array",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestSpawner", "fields": {"groups": [{"name": "a"}, {"nmae": "b"}]}}]}]})",
     "field \"groups[1].nmae\": unknown field: SceneTestGroup has no designer-set field of that name"},
    {"bad value in a data object inside a data object",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestSpawner", "fields": {"groups": [{"growth": {"rate": "fast"}}]}}]}]})",
     "field \"groups[0].growth.rate\": expected a number, got \"fast\""},
    {"bad array element in a data object",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestSpawner", "fields": {"groups": [{"templates": [{"template": "jets/wingman"}, {"template": "jets/none"}]}]}}]}]})",
     "field \"groups[0].templates[1]\": the template \"jets/none\" does not load"},
    {"data object that is not an object",
     R"({"objects": [)" AHEAD R"({"id": "b", "components": [{"type": "SceneTestSpawner", "fields": {"growth": 3}}]}]})",
     "field \"growth\": expected an object of SceneTestGrowth fields, got 3"},
    {"missing reference in a data object",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestSpawner", "fields": {"spawns": [{"point": {"ref": "ghost"}}]}}]}]})",
     "field \"spawns[0].point\": no object of this file has the id \"ghost\""},
    {"bad text of a value type",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "components": [{"type": "SceneTestSpawner", "fields": {"groups": [{"growth": {"share": "3/0"}}]}}]}]})",
     "field \"groups[0].growth.share\": expected a fraction such as \"3/4\", got \"3/0\""},
    {"fields of a component the placed template's root lacks",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "template": "jets/enemy", "components": [{"type": "SceneTestJet", "fields": {"speed": 1}}]}]})",
     "component SceneTestJet: the template \"jets/enemy\" has no such component on its root"},
    {"enabled flag for a placed template's component",
     R"({"objects": [{"id": "b", "template": "jets/enemy", "components": [{"type": "SceneTestRadar", "enabled": false}]}]})",
     "unknown key \"enabled\" (a component of a placed template takes type, fields)"},
    {"one component type twice for a placed template",
     R"({"objects": [{"id": "b", "template": "jets/enemy", "components": [{"type": "SceneTestRadar"}, {"type": "SceneTestRadar"}]}]})",
     "component SceneTestRadar: the component type is listed twice for one placed template"},
    {"unknown field for a placed template's component",
     R"({"objects": [{"id": "b", "template": "jets/enemy", "components": [{"type": "SceneTestRadar", "fields": {"rnage": 1}}]}]})",
     "component SceneTestRadar, field \"rnage\": unknown field"},
    {"bad value for a placed template's component",
     R"({"objects": [)" AHEAD
     R"({"id": "b", "template": "jets/enemy", "components": [{"type": "SceneTestRadar", "fields": {"range": "far"}}]}]})",
     "component SceneTestRadar, field \"range\": expected a number, got \"far\""},
};

// SceneTest is already a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base. GoogleTest builds a new fixture object for
// every row, so rows share no fixture members.
class SceneFileErrorTest : public SceneTest, public ::testing::WithParamInterface<BadFile> {};

// One body serves syntax faults, structural faults and faults in single field values alike. It
// therefore checks only what they have in common: the error type, the file name in front, the
// row's fragment and an untouched scene afterwards.
TEST_P(SceneFileErrorTest, FailsWithOneErrorNamingThePlaceAndLeavesNothing) {
    const BadFile& bad = GetParam();
    try {
        // Parsing and loading sit in the same try block because a row does not say which of the
        // two steps should reject it. The path is only a name for messages here, as the text is
        // passed in directly; it has to agree with the prefix checked below.
        SceneFileLoader::LoadScene(SceneFile::Parse("scenes/Bad.json", bad.text, SceneFile::Kind::Scene));
        // Reached only when a faulty text was accepted. FAIL also returns from the test body, so
        // the checks after the catch block are skipped. An exception of another type is not caught
        // here and GoogleTest reports it as a failure of its own.
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        const std::string message = error.what();
        // The prefix includes the colon and the space, so the name must be followed directly by
        // the description of the fault.
        EXPECT_TRUE(message.starts_with("scenes/Bad.json: ")) << message;
        // find gives npos when the fragment is absent, so it may stand anywhere in the message.
        // Rewording a loader message means updating the fragment here as well.
        EXPECT_NE(message.find(bad.fragment), std::string::npos) << message;
    }
    // This has the most to prove in the AHEAD rows: the placed "squad" and the jet "a" precede the
    // faulty object "b", so whatever was created for them must be gone again by the time the error
    // arrives.
    EXPECT_TRUE(LiveObjects().empty());
    // Running a frame gives a leftover component the chance to wake up late. Without it, the
    // counter below could read 0 merely because no frame had passed since the load.
    Runtime::Step();
    // The counter is static and thus shared by all tests of the process, so comparing it with 0
    // needs it to be back at 0 when each test starts. "Alpha" in the AHEAD rows carries such a
    // jet, which must not have been woken before the load failed.
    EXPECT_EQ(SceneTestJet::awakened, 0);
}

// Turns each row into a test of its own, numbered from 0 in table order; "not JSON" is number 0. A
// row inserted in the middle shifts the numbers after it, so a test filter that picks a row by
// number would then select another one.
INSTANTIATE_TEST_SUITE_P(BadScenes, SceneFileErrorTest, ::testing::ValuesIn(kBadScenes));

// The tables compare fragments only; this test fixes a whole message, and with it the order of its
// parts: file, object id with the name in parentheses, component, field, and last the reason.
TEST_F(SceneTest, ErrorNamesFileObjectComponentAndFieldInOneLine) {
    // The raw string runs over two lines. The line break falls between JSON tokens, where it
    // counts as white space and changes nothing.
    const char* text = R"({"objects": [{"id": "a", "name": "Alpha", "components": [
        {"type": "SceneTestJet", "fields": {"speed": "fast"}}]}]})";
    try {
        SceneFileLoader::LoadScene(SceneFile::Parse("scenes/Bad.json", text, SceneFile::Kind::Scene));
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        // EXPECT_STREQ compares characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(error.what(),
                     "scenes/Bad.json: object \"a\" (Alpha), component SceneTestJet, field \"speed\": "
                     "expected a number, got \"fast\"");
        // The same place is also available as data, so a caller need not take the message apart.
        // The id is kept without the name "Alpha", which appears only in the text.
        EXPECT_EQ(error.Location().objectId, "a");
        EXPECT_EQ(error.Location().component, "SceneTestJet");
        EXPECT_EQ(error.Location().field, "speed");
    }
}

// A template needs exactly one object without a parent: the first row has two, a and b, and the
// second has none. A reference such as "w/enemy1/Nope" goes through the placed object w into its
// template, and the message quotes the remaining path "enemy1/Nope". When a placed template is
// itself missing, the message has to name both files, first the one that places it and then the
// one not found. The last row shows that a template's own root may place another template, and
// that it can set fields only of components which that template's root has.
const BadFile kBadTemplates[] = {
    {"two roots", R"({"objects": [{"id": "a"}, {"id": "b"}]})", "exactly one root object"},
    {"no objects", R"({"objects": []})", "exactly one root object"},
    {"placing a missing template", R"({"objects": [{"id": "a"}, {"id": "b", "parent": "a", "template": "jets/none"}]})",
     "templates/bad.json: object \"b\": the template \"jets/none\" does not load: templates/jets/none.json: no such "
     "file"},
    {"path to an unknown id in a placed template", R"({"objects": [
        {"id": "a", "components": [{"type": "SceneTestRadar", "fields": {"tracked": {"ref": "w/enemy1/Nope"}}}]},
        {"id": "w", "parent": "a", "template": "levels/wave"}]})",
     "field \"tracked\": the template \"levels/wave\" placed as \"w\" has no object with the id path \"enemy1/Nope\""},
    {"placed root setting fields of a component it lacks",
     R"({"objects": [{"id": "a", "template": "jets/wingman", "components": [{"type": "SceneTestRadar", "fields": {"range": 1}}]}]})",
     "component SceneTestRadar: the template \"jets/wingman\" has no such component on its root"},
};

// A fixture of its own, because every TEST_P of a fixture runs for every row given to that
// fixture. Sharing the one above would send these rows through the scene loader as well.
class TemplateFileErrorTest : public SceneTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(TemplateFileErrorTest, Fails) {
    const BadFile& bad = GetParam();
    try {
        // Both the kind and the load call differ from the scene test: the text is parsed as a
        // template and handed to LoadTemplate. Again either step may throw.
        SceneFileLoader::LoadTemplate(SceneFile::Parse("templates/bad.json", bad.text, SceneFile::Kind::Template));
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        // what() returns a C string, so it is wrapped in a std::string to be searched. Some
        // fragments begin with the file name themselves, which is why no separate prefix check is
        // made.
        EXPECT_NE(std::string(error.what()).find(bad.fragment), std::string::npos) << error.what();
    }
}

// The prefix BadTemplates goes into the test names and keeps these rows apart from the scene rows
// in a filter.
INSTANTIATE_TEST_SUITE_P(BadTemplates, TemplateFileErrorTest, ::testing::ValuesIn(kBadTemplates));

TEST_F(SceneTest, TemplatesWhoseFieldsNameEachOtherInACycleFailInsteadOfRecursing) {
    // The root has to change before the first Get, because the library looks up template names
    // below it. The "bad" directory holds the templates of the cycle.
    Resources::SetRoot(SceneTestData() / "bad");
    try {
        // Loading the first template resolves a field that names another one, and following the
        // names leads back to the first while it is still being loaded. The library has to notice
        // this on the way: simply loading again would recurse until the stack runs out.
        TemplateLibrary::Get("cycle/first");
        FAIL() << "loaded";
    } catch (const SceneFileError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("templates/cycle/first.json: ")) << message;
        // Ties the reason to a file: the template reported as needing itself must be the one the
        // load began with, not another member of the cycle.
        EXPECT_NE(message.find("templates/cycle/first.json: the template needs itself"), std::string::npos) << message;
    }
    // Nothing half-loaded is kept: the second attempt fails the same way.
    EXPECT_THROW(TemplateLibrary::Get("cycle/first"), SceneFileError);
}

}  // namespace
}  // namespace Engine::Testing
