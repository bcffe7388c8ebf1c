/*
 * Holds the stream reader to the document reader, which serves as the reference for what a file
 * means. Texts in the first table must be taken, with a result equal to that of the document
 * reader; texts in the second must be declined with an empty optional. Declining is not an error
 * in itself: SceneFile::Parse then turns to the document reader, which either loads the file or
 * throws the detailed message. The last tests follow that fallback through Parse and compare both
 * readers on the sound files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SceneTestSupport.h"
#include "engine/scene/SceneDocumentReader.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileStreamReader.h"
#include "engine/scene/SceneJsonParser.h"

namespace Engine::Testing {
namespace {

struct Text {
    const char* what;
    // An owning string, unlike the literals a plain pointer could hold, because the rows on
    // nesting depth put their text together at run time from SceneJsonParser::MaxDepth.
    std::string text;
};

// Has to stay in the namespace of Text for GoogleTest to find it; it keeps the long JSON texts out
// of the test output.
void PrintTo(const Text& text, std::ostream* out) { *out << text.what; }

// Files in every form the stream reader takes: it must read them as the document reader does.
const Text kTaken[] = {
    {"no objects", R"({"objects": []})"},
    {"bare object", R"({"objects": [{"id": "a"}]})"},
    {"every object key",
     R"({"objects": [{"id": "root"}, {"id": "a", "name": "Alpha", "tag": "Player", "layer": "Ignore Raycast",
        "active": false, "parent": "root", "position": [1, -2, 3.5], "rotation": [0, 90, 18446744073709551615],
        "scale": [2, 2, 2], "components": [{"type": "SceneTestJet", "enabled": false}]}]})"},
    {"keys in any order",
     R"({"objects": [{"components": [{"enabled": true, "type": "SceneTestRadar", "fields": {"range": 1}}], "name": "N", "id": "b"}]})"},
    {"fields out of name order, nested values",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"wingman": {"ref": "a"},
        "speed": 3, "escorts": [{"ref": "a"}, null], "heat": {"colorKeys": [{"time": 0.5, "color": "#FF0000"}]},
        "callSign": "Viper", "ammo": -4, "flares": 2, "tint": [1, 0.5, 0], "mode": "Flee", "target": null}}]}]})"},
    {"null and empty parents", R"({"objects": [{"id": "a", "parent": null}, {"id": "b", "parent": ""}]})"},
    {"an empty name stays empty", R"({"objects": [{"id": "a", "name": ""}]})"},
    {"placed template with overrides",
     R"({"objects": [{"components": [{"type": "SceneTestJet", "fields": {"ammo": 9}}, {"type": "SceneTestRadar"}],
        "id": "squad", "template": "levels/level01", "active": true, "position": [0, 0, 1]}]})"},
    {"placed template keeping its name", R"({"objects": [{"id": "squad", "template": "jets/enemy"}]})"},
    {"several components of one type",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet"}, {"type": "SceneTestJet", "fields": {}}]}]})"},
    {"a field value as deep as a file may nest",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"waypoints": )" +
         std::string(SceneJsonParser::MaxDepth - 6, '[') + std::string(SceneJsonParser::MaxDepth - 6, ']') + "}}]}]}"},
};

class SceneFileStreamReaderTest : public SceneTest, public ::testing::WithParamInterface<Text> {};

TEST_P(SceneFileStreamReaderTest, ReadsAsTheDocumentReaderDoes) {
    const auto streamed = SceneFileStreamReader::Read(GetParam().text);
    // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(streamed.has_value());
    // Compares the complete results, so a key the stream reader skipped or a default it filled in
    // differently shows up here. The file name serves only for messages of the document reader and
    // is no part of what the streamed side receives.
    EXPECT_EQ(*streamed, SceneDocumentReader::Read("taken.json", GetParam().text));
}

// The deepest row sits exactly on the limit. A field value is already inside six containers: the
// file object, the objects array, the object, its components array, the component and its fields
// object. MaxDepth - 6 further brackets therefore reach MaxDepth. If the file layout gains or
// loses a level, that 6 has to change with it, as does the 5 in the table of declined files.
INSTANTIATE_TEST_SUITE_P(Forms, SceneFileStreamReaderTest, ::testing::ValuesIn(kTaken));

// Files the stream reader leaves to the document reader: every fault it can see, and one form it
// does not read.
const Text kDeclined[] = {
    {"not JSON", R"({"objects": [)"},
    {"trailing text", R"({"objects": []} x)"},
    {"not an object", R"([])"},
    {"no objects", R"({})"},
    {"objects not an array", R"({"objects": {}})"},
    {"unknown file key", R"({"objects": [], "more": 1})"},
    {"file key twice", R"({"objects": [], "objects": []})"},
    {"object not an object", R"({"objects": [1]})"},
    {"no id", R"({"objects": [{"name": "a"}]})"},
    {"empty id", R"({"objects": [{"id": ""}]})"},
    {"id with a slash", R"({"objects": [{"id": "a/b"}]})"},
    {"object key twice", R"({"objects": [{"id": "a", "tag": "A", "tag": "B"}]})"},
    {"unknown object key", R"({"objects": [{"id": "a", "colour": 1}]})"},
    {"name not a string", R"({"objects": [{"id": "a", "name": null}]})"},
    {"unknown layer", R"({"objects": [{"id": "a", "layer": "Water"}]})"},
    {"layer by number", R"({"objects": [{"id": "a", "layer": 2}]})"},
    {"active not a flag", R"({"objects": [{"id": "a", "active": 1}]})"},
    {"parent not a string", R"({"objects": [{"id": "a", "parent": 3}]})"},
    {"two coordinates", R"({"objects": [{"id": "a", "position": [1, 2]}]})"},
    {"four coordinates", R"({"objects": [{"id": "a", "scale": [1, 2, 3, 4]}]})"},
    {"coordinate beyond a float", R"({"objects": [{"id": "a", "rotation": [0, 1e39, 0]}]})"},
    {"coordinate as text", R"({"objects": [{"id": "a", "position": [0, "up", 0]}]})"},
    {"empty template", R"({"objects": [{"id": "a", "template": ""}]})"},
    {"tag on a placed template", R"({"objects": [{"id": "a", "tag": "A", "template": "jets/enemy"}]})"},
    {"enabled on a placed template's component",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "enabled": true}], "template": "jets/enemy"}]})"},
    {"a type twice on a placed template",
     R"({"objects": [{"id": "a", "template": "jets/enemy", "components": [{"type": "SceneTestJet"},
        {"type": "SceneTestJet"}]}]})"},
    {"components not an array", R"({"objects": [{"id": "a", "components": {}}]})"},
    {"component without type", R"({"objects": [{"id": "a", "components": [{"enabled": true}]}]})"},
    {"unknown component type", R"({"objects": [{"id": "a", "components": [{"type": "Nope"}]}]})"},
    {"unknown component key", R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "x": 1}]}]})"},
    {"unknown field", R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"sped": 1}}]}]})"},
    {"field twice",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"ammo": 1, "ammo": 2}}]}]})"},
    {"key twice inside a field value",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"target": {"ref": "a",
        "ref": "a"}}}]}]})"},
    {"a field value nested too deep",
     R"({"objects": [{"id": "a", "components": [{"type": "SceneTestJet", "fields": {"waypoints": )" +
         std::string(SceneJsonParser::MaxDepth - 5, '[') + std::string(SceneJsonParser::MaxDepth - 5, ']') + "}}]}]}"},
    {"fields before the type",
     R"({"objects": [{"id": "a", "components": [{"fields": {"ammo": 1}, "type": "SceneTestJet"}]}]})"},
};

// Separate from the fixture above because each fixture runs its tests for all rows it is given,
// and no text can be both taken and declined.
class SceneFileStreamReaderDeclineTest : public SceneTest, public ::testing::WithParamInterface<Text> {};

TEST_P(SceneFileStreamReaderDeclineTest, LeavesTheFileToTheDocumentReader) {
    // The reader must return empty and not throw; an exception would end the test as a failure,
    // and in Parse it would keep the document reader from giving its own message.
    EXPECT_FALSE(SceneFileStreamReader::Read(GetParam().text).has_value());
}

// Some rows sit just past a limit. 1e39 is an ordinary double but exceeds the largest float, about
// 3.4e38, so it cannot be a coordinate. MaxDepth - 5 brackets inside the six containers make
// MaxDepth + 1 levels, one more than allowed. The template rows put "template" both before and
// after the keys it forbids, so the reader has to check the combination whatever the order.
INSTANTIATE_TEST_SUITE_P(Faults, SceneFileStreamReaderDeclineTest, ::testing::ValuesIn(kDeclined));

TEST_F(SceneTest, AFileTheStreamReaderDeclinesStillLoadsWhenItIsSound) {
    // The fields come before the type, so a reader going through the text once meets "ammo" before
    // it knows which component should have such a field. JSON gives the order of keys no meaning,
    // so the file is still valid.
    const std::string text =
        R"({"objects": [{"id": "a", "components": [{"fields": {"ammo": 7}, "type": "SceneTestJet"}]}]})";
    const SceneFile file = SceneFile::Parse("late.json", text, SceneFile::Kind::Scene);
    // The sizes are asserted first because the following lines index into these lists.
    ASSERT_EQ(file.Objects().size(), 1u);
    ASSERT_EQ(file.Objects()[0].components.size(), 1u);
    // The value must survive the detour through the document reader, and it belongs to the first
    // and only field listed.
    EXPECT_EQ(file.Objects()[0].components[0].fields.at(0).value, 7);
    EXPECT_EQ(file.IndexOf("a"), 0u);
}

TEST_F(SceneTest, TwoObjectsWithOneIdReportTheFirstFaultInTheFile) {
    // The stream reader takes each object; the shared id sends the file to the document reader.
    const std::string text = R"({"objects": [{"id": "a"}, {"id": "a", "name": "Twin"}, {"id": "b", "parent": "zz"}]})";
    // Establishes the starting point: the stream reader judges objects one by one and lets the
    // repeated id pass, so noticing it is left to a later step in Parse.
    ASSERT_TRUE(SceneFileStreamReader::Read(text).has_value());
    try {
        // The text holds two faults, the second "a" and the parent "zz" that does not exist. Only
        // the earlier one may be reported.
        SceneFile::Parse("twins.json", text, SceneFile::Kind::Scene);
        FAIL() << "a shared id loaded";
    } catch (const SceneFileError& error) {
        // "(Twin)" shows that the blame falls on the second holder of the id; the first "a" has no
        // name of its own.
        EXPECT_STREQ(error.what(),
                     "twins.json: object \"a\" (Twin): the id \"a\" is used by another object of this file");
    }
}

TEST_F(SceneTest, TheTestFilesReadTheSameEitherWay) {
    for (const auto& item : std::filesystem::recursive_directory_iterator(SceneTestData() / "good")) {
        // build.json is left out because it is not a scene or template file. The test on the
        // extension also passes over the directories that the recursive walk returns.
        if (item.path().extension() != ".json" || item.path().filename() == "build.json") continue;
        // Adds the path to a failure message, as one test covers all the files.
        SCOPED_TRACE(item.path().string());
        std::ifstream in(item.path());
        std::stringstream text;
        // Copies the whole file into memory, so that both readers work on the same text.
        text << in.rdbuf();
        const auto streamed = SceneFileStreamReader::Read(text.str());
        // Stricter than merely loading: a sound file in a form the stream reader declines, such as
        // one with fields ahead of the type, fails here. Files added to the "good" directory have
        // to keep to the forms it takes.
        ASSERT_TRUE(streamed.has_value());
        EXPECT_EQ(*streamed, SceneDocumentReader::Read(item.path().string(), text.str()));
    }
}

}  // namespace
}  // namespace Engine::Testing
