/*
 * Checks that JSON input scripts are validated, expanded into single events and played back frame
 * by frame. Loading covers both parsed JSON and files; a script that breaks a rule raises a
 * FormatException naming its origin and, where one is at fault, the event. Play registers the
 * timeline as an input source, steps the runtime in frames of 0.1 s and notes what Input reports,
 * so expected results are one short text per frame. Taps and drags count as several events, which
 * matters for the limits tested further down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    // The last folder of AC_TEST_DATA_DIR is replaced by input/data. The macro must not end in a
    // slash, or parent_path would drop just the slash.
    return std::filesystem::path(AC_TEST_DATA_DIR).parent_path() / "input" / "data" / name;
}

// Runs frames of 0.1 s with the timeline as a source and notes the input of each frame.
std::vector<std::string> Play(InputTimeline& timeline, int frames) {
    // The source stays registered only during playback. It is removed before returning, since the
    // timeline belongs to the caller.
    Input::AddSource(timeline);
    std::vector<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
        Runtime::Step(0.1f);
        const Vector3 pointer = Input::MousePosition();
        // Position first, then the markers in a fixed order: "100,200 down" is a press at that
        // point. Fractions are cut off.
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
    // The last frame has no input left but still shows the pointer where it was released.
    EXPECT_THAT(Play(timeline, 4), ::testing::ElementsAre("100,200 down", "100,200 A", "100,200 up", "100,200"));
    EXPECT_TRUE(timeline.Finished());
}

TEST_F(InputTimelineTest, ScreenUnitsFollowTheScreenSize) {
    Screen::SetSize(200, 400);
    InputTimeline timeline(nlohmann::json::parse(R"({"units": "screen", "events": [
        {"t": 0.1, "type": "tap", "x": 0.25, "y": 0.5}]})"),
                           "inline");
    // 0.25 x 200 gives 50 and 0.5 x 400 gives 200. Without a duration, press and release fall into
    // the same frame.
    EXPECT_THAT(Play(timeline, 1), ::testing::ElementsAre("50,200 down up"));
}

TEST_F(InputTimelineTest, DragsAndTapsExpandIntoPressMovesAndRelease) {
    // The drag becomes a press at 0.1 s, moves at 0.2 s to (20,10) and at 0.3 s to (40,20), and a
    // release at 0.3 s. The tap becomes a press at 0.5 s and a release at 0.6 s.
    InputTimeline timeline(nlohmann::json::parse(R"({"events": [
        {"t": 0.1, "type": "drag", "from": [0, 0], "to": [40, 20], "duration": 0.2, "steps": 2},
        {"t": 0.5, "type": "tap", "x": 7, "y": 8, "duration": 0.1}]})"),
                           "inline");
    // Four events come from the drag (press, two moves, release) and two from the tap.
    EXPECT_EQ(timeline.EventCount(), 6u);
    EXPECT_THAT(Play(timeline, 6),
                ::testing::ElementsAre("0,0 down", "20,10", "40,20 up", "40,20", "7,8 down", "7,8 up"));
}

TEST_F(InputTimelineTest, BadTimelinesNameTheOriginAndTheEvent) {
    // The message is searched for as a part of the error text, so a case may give the origin, the
    // event or just the reason.
    struct Case {
        const char* json;
        const char* message;
    };
    for (
        const Case& c : {
            // Events are numbered from 0 by their place in the script. In the first two cases the
            // outer shape is wrong, so no event is named.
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
            // Sizes and values beyond the documented limits.
            Case{R"({"events": [{"t": 0, "type": "drag", "from": [0, 0], "to": [1, 1], "duration": 1,
                  "steps": 2000000000}]})",
                 "event 0: \"steps\" is a whole number of 1 to 10000"},
            Case{R"({"events": [{"t": 0, "type": "drag", "from": [0, 0], "to": [1, 1], "duration": 1,
                  "steps": 1e300}]})",
                 "\"steps\" is a whole number of 1 to 10000"},
            Case{R"({"events": [{"t": 0, "type": "press", "x": 1e300, "y": 1}]})",
                 "event 0: \"x\" lies outside the screen (0 to 16384 pixels)"},
            Case{R"({"events": [{"t": 0, "type": "press", "x": 1, "y": -1}]})", "\"y\" lies outside the screen"},
            Case{R"({"events": [{"t": 0, "type": "drag", "from": [0, 0], "to": [1e300, 1], "duration": 1}]})",
                 "\"to\" lies outside the screen"},
            Case{R"({"units": "screen", "events": [{"t": 0, "type": "tap", "x": 1.5, "y": 0.5}]})",
                 "\"x\" lies outside the screen (0 to 1 in screen units)"},
            Case{R"({"events": [{"t": 1e300, "type": "key", "key": "A"}]})", "\"t\" is more than 1000000 seconds"},
            Case{R"({"events": [{"t": 0, "type": "tap", "x": 1, "y": 1, "duration": 1e300}]})",
                 "\"duration\" is more than 1000000 seconds"},
            Case{
                R"({"events": [{"t": 0, "frame": 3, "type": "key", "key": "A"}, {"t": 0, "type": "key", "key": "B"}]})",
                "event 1: \"frame\" is given on every event or on none"},
            Case{R"({"events": [{"t": 0, "frame": -2, "type": "key", "key": "A"}]})", "\"frame\" is a whole number"},
            Case{R"({"events": [{"t": 0, "frame": 1.5, "type": "key", "key": "A"}]})", "\"frame\" is a whole number"},
        }) {
        try {
            // The texts are all valid JSON, including numbers like 1e300. The error under test
            // must come from the timeline, as a parse error would be another exception type and
            // would not be caught here.
            InputTimeline timeline(nlohmann::json::parse(c.json), "inline");
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Base::FormatException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

// Fingers pressed and never lifted, one per event.
nlohmann::json FingersDown(int count) {
    nlohmann::json events = nlohmann::json::array();
    for (int finger = 0; finger < count; ++finger) {
        // Presses are 0.001 s apart and each has its own id, so fingers pile up one by one.
        events.push_back({{"t", finger * 0.001}, {"type", "press"}, {"finger", finger}, {"x", 1}, {"y", 1}});
    }
    // A list holding one pair that starts with a string becomes a JSON object, not an array.
    return {{"events", events}};
}

TEST_F(InputTimelineTest, AtMostTenFingersAreDownAtOnce) {
    // Ten is the limit and is still accepted.
    EXPECT_EQ(InputTimeline(FingersDown(10), "inline").EventCount(), 10u);
    try {
        InputTimeline timeline(FingersDown(20000), "many.json");
        ADD_FAILURE() << "twenty thousand fingers down were accepted";
    } catch (const Base::FormatException& error) {
        // Events 0 to 9 put ten fingers down, so event 10 is the first to break the rule, and the
        // error points to it rather than to the end of the list.
        EXPECT_THAT(error.what(), HasSubstr("many.json: event 10: more than 10 fingers are down at once"));
    }
    // Lifted fingers do not count: many taps with fresh ids play through.
    nlohmann::json events = nlohmann::json::array();
    // All taps are due within the first 2 seconds, about 1000 per frame of 0.1 s, far more than a
    // frame can take.
    for (int finger = 0; finger < 20000; ++finger) {
        events.push_back({{"t", finger * 0.0001}, {"type", "tap"}, {"finger", finger}, {"x", 1}, {"y", 1}});
    }
    InputTimeline taps({{"events", events}}, "taps");
    // Each tap is a press and a release: 2 x 20000.
    EXPECT_EQ(taps.EventCount(), 40000u);
    // A frame takes ten touches at most: the taps play over 2000 frames, none lost.
    Input::AddSource(taps);
    int touched = 0;
    // 20000 taps at ten a frame need exactly 2000 frames, so finishing in this loop also shows
    // that no frame was left partly empty.
    for (int frame = 0; frame < 2000; ++frame) {
        Runtime::Step(0.1f);
        // A tap pressed and released within one frame still counts as a touch in that frame. A
        // lost tap would make the sum too small, and one spread over two frames too large.
        touched += Input::TouchCount();
        EXPECT_LE(Input::TouchCount(), 10);
    }
    Input::RemoveSource(taps);
    EXPECT_TRUE(taps.Finished());
    EXPECT_EQ(touched, 20000);
}

TEST_F(InputTimelineTest, ExpandingBeyondTheEventLimitIsRefused) {
    nlohmann::json events = nlohmann::json::array();
    // Each drag expands to 10000 moves plus press and release, 10002 events. 99 drags make 990198,
    // which is still allowed; the hundredth, event 99, brings the total to 1000200.
    for (int drag = 0; drag < 101; ++drag) {
        events.push_back(
            {{"t", 0}, {"type", "drag"}, {"from", {0, 0}}, {"to", {5, 5}}, {"duration", 1}, {"steps", 10000}});
    }
    try {
        InputTimeline timeline({{"events", events}}, "drags.json");
        ADD_FAILURE() << "accepted";
    } catch (const Base::FormatException& error) {
        EXPECT_THAT(error.what(), HasSubstr("drags.json: event 99: the timeline expands to more than 1000000 events"));
    }
}

TEST_F(InputTimelineTest, FrameNumbersDecideOverGameTime) {
    // Times and frame numbers contradict each other on purpose. By time the key would come first
    // and the press, due at 9 s, would not be reached in three frames. By frame the press plays in
    // the first and the key in the third, whatever their order in the script.
    InputTimeline timeline(nlohmann::json::parse(R"({"events": [
        {"t": 0, "frame": 3, "type": "key", "key": "A"},
        {"t": 9, "frame": 1, "type": "press", "x": 100, "y": 200}]})"),
                           "inline");
    EXPECT_THAT(Play(timeline, 3), ::testing::ElementsAre("100,200 down", "100,200", "100,200 A"));
}

TEST_F(InputTimelineTest, PixelsBeyondTheScreenAreHandedOverAtItsEdge) {
    Screen::SetSize(200, 400);
    // Loading accepts these pixels because they are below the fixed limit of 16384. The actual
    // screen size matters only on playback, where 900 becomes 200 and 5000 becomes 400.
    InputTimeline timeline(nlohmann::json::parse(R"({"events": [{"t": 0.1, "type": "tap", "x": 900, "y": 5000}]})"),
                           "inline");
    EXPECT_THAT(Play(timeline, 1), ::testing::ElementsAre("200,400 down up"));
}

TEST_F(InputTimelineTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "aircombat-timeline-files";
    std::filesystem::create_directories(folder);
    const std::filesystem::path big = folder / "big.json";
    // resize_file works only on an existing file, so an empty one is created first.
    std::ofstream(big).close();
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(big, InputTimeline::MaxFileBytes + 1);
    struct Case {
        std::filesystem::path path;
        const char* message;
    };
    // /dev/zero has no end, so it must be turned down by its file type before any reading starts;
    // a size check on the bytes read would come too late. The folder and the missing file show
    // that each kind of failure has its own reason.
    for (const Case& c :
         {Case{folder, "is not a regular file"}, Case{"/dev/zero", "is not a regular file"},
          Case{big, "is larger than 64 MiB"}, Case{folder / "none.json", "cannot be read (no such file)"}}) {
        try {
            InputTimeline timeline(c.path);
            ADD_FAILURE() << "accepted " << c.path;
        } catch (const Base::FormatException& error) {
            // The full path leads the message, so the reader knows which file was meant.
            EXPECT_THAT(error.what(), HasSubstr(c.path.string() + ": the input timeline " + c.message));
        }
    }
    // Removes the large file together with its folder, so nothing stays behind in the shared
    // temporary directory.
    std::filesystem::remove_all(folder);
}

TEST_F(InputTimelineTest, UnreadableFilesAreReportedWithTheirPath) {
    // Goes through DataFile like a real script would. Only the file name is compared below, so the
    // check holds wherever the sources lie.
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
