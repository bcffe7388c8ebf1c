#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "base/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;

using InputTimelineTest = InputTest;

// This folder's test files.
std::filesystem::path DataFile(const char* name) {
    return std::filesystem::path(AC_TEST_DATA_DIR).parent_path() / "input" / "data" / name;
}

// Runs frames of 0.1 s with the timeline as a source and notes the input of each frame.
std::vector<std::string> Play(InputTimeline& timeline, int frames) {
    Input::AddSource(timeline);
    std::vector<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
        Runtime::Step(0.1f);
        const Vector3 pointer = Input::MousePosition();
        std::string line =
            std::to_string(static_cast<int>(pointer.x)) + "," + std::to_string(static_cast<int>(pointer.y));
        line += Input::GetMouseButtonDown(0) ? " down" : "";
        line += Input::GetMouseButtonUp(0) ? " up" : "";
        line += Input::GetKeyDown(KeyCode::A) ? " A" : "";
        seen.push_back(line);
    }
    Input::RemoveSource(timeline);
    return seen;
}

TEST_F(InputTimelineTest, PlaysAFileAtItsGameTimesInScreenOrPixelUnits) {
    InputTimeline timeline(DataFile("input-timeline.json"));
    EXPECT_EQ(timeline.EventCount(), 5u);
    EXPECT_THAT(Play(timeline, 4), ::testing::ElementsAre("100,200 down", "100,200 A", "100,200 up", "100,200"));
    EXPECT_TRUE(timeline.Finished());
}

TEST_F(InputTimelineTest, ScreenUnitsFollowTheScreenSize) {
    Screen::SetSize(200, 400);
    InputTimeline timeline(nlohmann::json::parse(R"({"units": "screen", "events": [
        {"t": 0.1, "type": "tap", "x": 0.25, "y": 0.5}]})"),
                           "inline");
    EXPECT_THAT(Play(timeline, 1), ::testing::ElementsAre("50,200 down up"));
}

TEST_F(InputTimelineTest, DragsAndTapsExpandIntoPressMovesAndRelease) {
    InputTimeline timeline(nlohmann::json::parse(R"({"events": [
        {"t": 0.1, "type": "drag", "from": [0, 0], "to": [40, 20], "duration": 0.2, "steps": 2},
        {"t": 0.5, "type": "tap", "x": 7, "y": 8, "duration": 0.1}]})"),
                           "inline");
    EXPECT_EQ(timeline.EventCount(), 6u);
    EXPECT_THAT(Play(timeline, 6),
                ::testing::ElementsAre("0,0 down", "20,10", "40,20 up", "40,20", "7,8 down", "7,8 up"));
}

TEST_F(InputTimelineTest, BadTimelinesNameTheOriginAndTheEvent) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c : {
             Case{R"([1, 2])", "inline: an input timeline is an object"},
             Case{R"({"events": {}})", "inline: an input timeline is an object"},
             Case{R"({"units": "inches", "events": []})", "\"units\" is \"pixels\" or \"screen\""},
             Case{R"({"events": [{"type": "press", "x": 1, "y": 1}]})", "inline: event 0: has no \"t\""},
             Case{R"({"events": [{"t": 0, "type": "press", "x": 1, "y": 1}, {"t": -1, "type": "release"}]})",
                  "event 1: \"t\" is negative"},
             Case{R"({"events": [{"t": 0, "type": "jump"}]})", "event 0: unknown type \"jump\""},
             Case{R"({"events": [{"t": 0, "type": "press", "x": 1}]})", "event 0: has no \"y\""},
             Case{R"({"events": [{"t": 0, "type": "press", "x": "left", "y": 1}]})", "\"x\" is not a finite number"},
             Case{R"({"events": [{"t": 0, "type": "key", "key": "Hyper"}]})", "unknown key \"Hyper\""},
             Case{R"({"events": [{"t": 0, "type": "tap", "x": 1, "y": 1, "finger": 1.5}]})",
                  "\"finger\" is not an integer"},
             Case{R"({"events": [{"t": 0, "type": "press", "x": 1, "y": 1, "button": 4}]})", "\"button\" is 0, 1 or 2"},
             Case{R"({"events": [{"t": 0, "type": "drag", "from": [0, 0], "to": [1], "duration": 1}]})",
                  "\"to\" is not [x, y]"},
             Case{R"({"events": [{"t": 0, "type": "drag", "from": [0, 0], "to": [1, 1], "duration": 1, "steps": 0}]})",
                  "\"steps\" is a whole number"},
             Case{R"({"events": [7]})", "event 0: is not an object"},
         }) {
        try {
            InputTimeline timeline(nlohmann::json::parse(c.json), "inline");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Base::FormatException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

TEST_F(InputTimelineTest, UnreadableFilesAreReportedWithTheirPath) {
    const auto missing = DataFile("no-such-timeline.json");
    try {
        InputTimeline timeline(missing);
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const Base::FormatException& error) {
        EXPECT_THAT(error.what(), HasSubstr("no-such-timeline.json"));
    }
}

}  // namespace
}  // namespace Engine::Testing
