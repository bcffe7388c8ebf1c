/*
 * Checks the trace writer by capturing its output in memory and parsing it back as JSON, one
 * object per line. The fixture resets the clock and opens the trace on its own string stream
 * before a test and undoes both afterwards, because clock and trace are global state. Comparing
 * parsed objects ignores key order, so the order and number format are checked on the raw text.
 * The file test stands outside the fixture and opens and closes a real file itself.
 */
#include "engine/core/Trace.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "base/Exceptions.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

using nlohmann::json;

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame and time are global counters, so without this the expected "t" of 0 and frame 0
        // would depend on earlier tests.
        Time::Reset();
        Trace::Open(out_);
    }
    void TearDown() override {
        // The trace writes to out_, a member of this fixture, so it must let go before the fixture
        // is destroyed.
        Trace::Close();
        Time::Reset();
    }

    // Each line parsed back; fails the test on a line that is not a JSON object.
    std::vector<json> Lines() const {
        std::vector<json> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a bad line yields a discarded value, which is not an object.
            // The failure is then reported with the line's text.
            json parsed = json::parse(line, nullptr, false);
            EXPECT_TRUE(parsed.is_object()) << line;
            lines.push_back(std::move(parsed));
        }
        return lines;
    }

    std::ostringstream out_;
};

TEST_F(TraceTest, WritesTimeFrameEventAndFieldsOnOneLineEach) {
    Trace::Write("scene_load", {{"name", "Main"}, {"index", 1}});
    // 3 x 0.25 is exactly 0.75 in binary, so the comparison below needs no tolerance.
    for (int i = 0; i < 3; ++i) Time::BeginFrame(0.25f);
    Trace::Write("created", {{"name", "Enemy(Clone)"}});
    Trace::Write("pref_save");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (json{{"t", 0.0}, {"frame", 0}, {"event", "scene_load"}, {"name", "Main"}, {"index", 1}}));
    EXPECT_EQ(lines[1], (json{{"t", 0.75}, {"frame", 3}, {"event", "created"}, {"name", "Enemy(Clone)"}}));
    EXPECT_EQ(lines[2]["event"], "pref_save");
    // No extra fields were passed, which leaves just t, frame and event.
    EXPECT_EQ(lines[2].size(), 3u);
    // The fixed fields lead every line, in this order.
    EXPECT_EQ(out_.str().rfind("{\"t\":0.0000,\"frame\":0,\"event\":\"scene_load\",", 0), 0u);
}

TEST_F(TraceTest, TimeIsRoundedToFourDecimals) {
    Time::BeginFrame(1.0f / 3.0f);
    Trace::Write("sound_play", {{"clip", "shot"}});
    EXPECT_NE(out_.str().find("\"t\":0.3333,"), std::string::npos) << out_.str();
}

TEST_F(TraceTest, LogLinesBecomeLogEvents) {
    LogCapture capture;
    Debug::LogWarning("radar lost");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "log");
    EXPECT_EQ(lines[0]["level"], "warning");
    EXPECT_EQ(lines[0]["message"], "radar lost");
}

TEST_F(TraceTest, InvalidUtf8AndControlBytesStayOneValidLine) {
    // The explicit length 11 keeps the trailing zero byte, which a plain C string would lose.
    Trace::Write("created", {{"name", std::string("bad\xff\n\"name\0", 11)}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The lone \xff becomes the three-byte replacement character, so 11 bytes grow to 13. Newline,
    // quote and zero byte come back unchanged.
    EXPECT_EQ(lines[0]["name"], std::string("bad\xEF\xBF\xBD\n\"name\0", 13));
}

TEST_F(TraceTest, NothingIsWrittenWhenClosedAndFieldsMustBeAnObject) {
    // The rejected call must leave no partial line either: the stream is still empty at the end.
    EXPECT_THROW(Trace::Write("created", json::array({1, 2})), Base::ArgumentException);
    Trace::Close();
    EXPECT_FALSE(Trace::IsOpen());
    Trace::Write("created", {{"name", "ghost"}});
    EXPECT_EQ(out_.str(), "");
}

TEST(TraceFileTest, OpenFileTruncatesAndWritesEveryLineAtOnce) {
    Testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "trace.jsonl";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the trace opens the file.
    std::ofstream(file) << "old content\n";
    Time::Reset();
    Trace::OpenFile(file);
    Trace::Write("sound_stop", {{"clip", "engine"}});
    // Flushed per line: readable before the trace is closed.
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, R"({"t":0.0000,"frame":0,"event":"sound_stop","clip":"engine"})");
    // A second line would mean that old content survived.
    EXPECT_FALSE(std::getline(in, line));
    Trace::Close();
    // The parent folder does not exist, and the failed open must leave the trace closed.
    EXPECT_THROW(Trace::OpenFile(folder.Path() / "missing" / "trace.jsonl"), Base::InvalidOperationException);
    EXPECT_FALSE(Trace::IsOpen());
}

}  // namespace
}  // namespace Engine
