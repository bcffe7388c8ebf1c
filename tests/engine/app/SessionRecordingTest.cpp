/*
 * Records runs to a file, replays them and compares what each run saw. An Observer component logs
 * frame time, input, a random number and a preference, and the log lands in the trace, so two
 * equal traces mean that the replay gave the scene the same values. Run calls within one test
 * share the preference store, the output streams and the test's folder. Other tests build
 * recordings by hand to check stepping by recorded frame times, and break single keys to check
 * that bad files are refused by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "AppTestSupport.h"
#include "base/Exceptions.h"
#include "engine/app/Application.h"
#include "engine/app/SessionRecording.h"
#include "engine/app/SessionReplay.h"
#include "engine/core/Debug.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/TestEngine.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;

// Writes what the run sees every frame into the log (and so the trace): its times, its input,
// a random number and a preference it counts up.
class Observer : public Component {
protected:
    void Start() override {
        // This makes the trace depend on the stored preferences: with 10 stored, the run logs
        // "runs 11". A replay reading the store that the first run left would log 12 and give a
        // different trace.
        const int runs = PlayerPrefs::GetInt("Runs") + 1;
        PlayerPrefs::SetInt("Runs", runs);
        Debug::Log("runs " + std::to_string(runs));
    }
    void Update() override {
        const Vector3 pointer = Input::MousePosition();
        std::ostringstream line;
        // Each frame takes one random number, so a different seed, or a single extra draw
        // elsewhere, changes the lines after it. The stream prints six significant digits, which
        // is why 0.01f appears as 0.01 in the checks below.
        line << Time::UnscaledDeltaTime() << " pointer " << pointer.x << "," << pointer.y
             << (Input::GetMouseButton(0) ? " held" : "") << " touches " << Input::TouchCount()
             << (Input::GetKey(KeyCode::A) ? " A" : "") << " random " << Random::Value();
        Debug::Log(line.str());
    }
};

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SessionTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        StopEngine();  // Application::Run builds the run's own engine context
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
        ProgramSetup program;
        program.setup = [](const std::vector<std::string>&) {
            // Setup runs for each of a test's runs, so it empties the scene list before adding.
            // Otherwise a second run could find Start listed twice.
            SceneManager::Reset();
            SceneManager::AddScene({"Start", [] { GameObject::Create("observer").AddComponent<Observer>(); }});
        };
        // Names the preference whose value goes into the recording, so a replay can start from the
        // same number.
        program.recordedPrefs = {"Runs"};
        Application::SetProgram(std::move(program));
    }
    void TearDown() override {
        Application::SetProgram({});
        // A fresh store drops the count that this test's runs left behind.
        PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
        std::filesystem::remove_all(folder);
        RestartEngine();
        CoreTest::TearDown();
    }

    int Run(std::vector<std::string> arguments) { return RunApplication(std::move(arguments), out, err); }
    std::string File(const char* name) const { return (folder / name).string(); }

    const std::filesystem::path folder = TestFolder("aircombat-session-");
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SessionTest, AReplayOfARecordedRunGivesTheSameTrace) {
    // The last event is at 0.9 seconds, and the 40 frames at 30 fps last about 1.33 seconds, so
    // the whole timeline is played.
    std::ofstream(File("input.json")) << R"({"events": [
        {"t": 0.1, "type": "press", "x": 100, "y": 200},
        {"t": 0.2, "type": "drag", "from": [100, 200], "to": [400, 900], "duration": 0.3, "steps": 6},
        {"t": 0.4, "type": "tap", "finger": 5, "x": 0.5, "y": 0.5, "units": "screen"},
        {"t": 0.7, "type": "key_down", "key": "A"},
        {"t": 0.9, "type": "key_up", "key": "A"}]})";
    PlayerPrefs::SetInt("Runs", 10);
    ASSERT_EQ(Run({"--headless", "--frames", "40", "--fps", "30", "--seed", "7", "--input", File("input.json"),
                   "--record", File("run.json"), "--trace", File("recorded.jsonl")}),
              0)
        << err.str();
    // The recorded run is an ordinary one and does write its preference: 10 becomes 11.
    EXPECT_EQ(PlayerPrefs::GetInt("Runs"), 11);
    // The replay is given no frame count, fps, seed or input file, since the recording holds them.
    ASSERT_EQ(Run({"--headless", "--replay", File("run.json"), "--trace", File("replayed.jsonl")}), 0) << err.str();

    const std::string recorded = ReadFile(File("recorded.jsonl"));
    EXPECT_THAT(recorded, HasSubstr("runs 11"));
    // Frames after the drag has ended at {400, 900} and while A is down, between 0.7 and 0.9
    // seconds. No finger is on the screen then.
    EXPECT_THAT(recorded, HasSubstr("pointer 400,900 touches 0 A random"));
    EXPECT_THAT(recorded, HasSubstr("touches 1"));
    // The whole files are compared, so one differing frame time, position or random number fails
    // the test.
    EXPECT_EQ(ReadFile(File("replayed.jsonl")), recorded);
    EXPECT_EQ(PlayerPrefs::GetInt("Runs"), 11) << "a replay leaves the player's preferences alone";

    const SessionRecording recording = SessionRecording::Read(File("run.json"));
    EXPECT_EQ(recording.seed, 7u);
    EXPECT_EQ(recording.fps, 30.0);
    EXPECT_EQ(recording.frames, 40);
    EXPECT_TRUE(recording.deltas.empty()) << "headless frames all take 1 / fps";
    // The preferences are stored as they were before the run: 10, not the 11 it ended with.
    EXPECT_EQ(recording.prefs, nlohmann::json({{"Runs", 10}}));
    // Events are recorded as single steps, not as timeline entries: the five entries above become
    // 13 events, because a drag and a tap are made of several.
    EXPECT_EQ(recording.events.size(), 13u);
    const nlohmann::json& press = recording.events[0];
    EXPECT_EQ(press["type"], "press");
    EXPECT_EQ(press["x"], 100.0);
    EXPECT_EQ(press["y"], 200.0);
    // At 30 fps, 0.1 seconds is frame 3.
    EXPECT_EQ(press["frame"], 3);
}

TEST_F(SessionTest, ReplaysStepByTheRecordedFrameTimes) {
    SessionRecording recording;
    // This can match no real hash, so the replay has to report other assets and still run to its
    // end.
    recording.buildListHash = "whatever";
    recording.screenWidth = 300;
    recording.screenHeight = 500;
    recording.frames = 3;
    // One time for each of the three frames. They are uneven, so a replay stepping by a fixed 1 /
    // fps would show wrong times in the trace.
    recording.deltas = {0.01f, 0.25f, 0.03125f};
    // Frame 2 ends at 0.01 + 0.25 = 0.26 seconds. The x of 900 lies outside the recorded width of
    // 300, and no release follows, so the button stays held in the third frame.
    recording.AddEvent(2, 0.26, PlatformEvent{PlatformEvent::Kind::MouseDown, 0, 0, Vector2(900, 20)});
    recording.Write(File("window.json"));
    ASSERT_EQ(Run({"--headless", "--replay", File("window.json"), "--trace", File("replayed.jsonl")}), 0) << err.str();
    const std::string trace = ReadFile(File("replayed.jsonl"));
    EXPECT_THAT(trace, HasSubstr("\"0.01 pointer 0,0 touches"));
    // The second frame shows the press with x brought back from 900 to the screen's edge at 300,
    // while y stays at 20.
    EXPECT_THAT(trace, HasSubstr("\"0.25 pointer 300,20 held touches"))
        << "the recorded screen size, positions kept on it";
    EXPECT_THAT(trace, HasSubstr("\"0.03125 pointer 300,20 held"));
    EXPECT_THAT(trace, HasSubstr("was recorded on another build list (assets hash whatever, now "));
}

TEST_F(SessionTest, AReplayOnChangedAssetsSaysSo) {
    const std::filesystem::path previousRoot = Resources::Root();
    std::filesystem::create_directories(folder / "assets");
    std::ofstream(folder / "assets" / "level.json") << R"({"speed": 1})";
    Resources::SetRoot(folder / "assets");
    ASSERT_EQ(Run({"--headless", "--frames", "5", "--record", File("run.json")}), 0) << err.str();
    // With the assets untouched the replay must not mention another build list. This is the
    // counterpart to the edit below.
    ASSERT_EQ(Run({"--headless", "--replay", File("run.json"), "--trace", File("same.jsonl")}), 0) << err.str();
    EXPECT_THAT(ReadFile(File("same.jsonl")), ::testing::Not(HasSubstr("another build list")));

    // A single changed digit in an asset is enough for the notice. The replay still finishes with
    // 0, since the difference is reported and not treated as an error.
    std::ofstream(folder / "assets" / "level.json") << R"({"speed": 2})";
    ASSERT_EQ(Run({"--headless", "--replay", File("run.json"), "--trace", File("changed.jsonl")}), 0) << err.str();
    EXPECT_THAT(ReadFile(File("changed.jsonl")),
                HasSubstr(File("run.json") + " was recorded on another build list (assets hash "));
    Resources::SetRoot(previousRoot);
}

TEST_F(SessionTest, ARunThatFailsStillLeavesItsRecording) {
    ProgramSetup program;
    program.setup = [](const std::vector<std::string>&) {
        SceneManager::Reset();
        // The scene throws while it is being built, before a first frame can run.
        SceneManager::AddScene({"Start", [] { throw Base::InvalidOperationException("the scene is broken"); }});
    };
    Application::SetProgram(std::move(program));
    EXPECT_EQ(Run({"--headless", "--frames", "5", "--record", File("failed.json")}), 1);
    EXPECT_THAT(err.str(), HasSubstr("error: the scene is broken"));
    EXPECT_THAT(err.str(), HasSubstr("the recording of the failed run is in " + File("failed.json")));
    // Reading it back shows that the file is a complete recording, not a torn one. It holds 0
    // frames because the run failed before the first.
    EXPECT_EQ(SessionRecording::Read(File("failed.json")).frames, 0);
}

TEST_F(SessionTest, BadRecordingsAreRefusedNamingTheFile) {
    // The function is called on the spot to build one valid document. Each case copies it and
    // replaces a single key, so the error can only come from that key.
    const nlohmann::json good = [] {
        SessionRecording recording;
        recording.screenWidth = 10;
        recording.screenHeight = 10;
        recording.frames = 2;
        return recording.ToJson();
    }();
    struct Case {
        const char* key;
        nlohmann::json value;
        const char* message;
    };
    // The braces build JSON: {0.1} is a list of one number, and {{"a", 1e300}} is an object with
    // one key. The valid document has 2 frames, so {0.1} is one time short, while {0.1, -1} has
    // the right count and fails on the negative time.
    const Case cases[] = {
        {"version", 2, "version 2 is not 1"},
        {"seed", -1, "\"seed\" is a whole number of 0 to 4294967295"},
        {"fps", 1e-10, "\"fps\" is a number of 1.0 to 1000.0"},
        {"frames", 1e300, "\"frames\" is a whole number"},
        {"screen", {0, 10}, "\"screen\" is [width, height]"},
        {"deltas", {0.1}, "\"deltas\" lists the time of every one of the 2 frames"},
        {"deltas", {0.1, -1}, "\"deltas\" holds numbers of 0 to 3600.0 seconds"},
        {"prefs", {{"a", {1}}}, "\"prefs\" maps keys to integers, floats or texts"},
        {"prefs", {{"a", 1e300}}, "\"prefs\" maps keys to integers"},
        {"arguments", {1}, "\"arguments\" is a list of at most 64 texts"},
        {"scene", 3, "\"scene\" is a scene name or null"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        nlohmann::json document = good;
        document["recording"][test.key] = test.value;
        try {
            SessionRecording::FromJson(document, "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const Base::FormatException& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string("bad.json: recording: ") + test.message));
        }
    }
    // A document with events but no "recording" part, such as an input timeline, is refused too.
    EXPECT_THROW(SessionRecording::FromJson({{"events", nlohmann::json::array()}}, "plain.json"),
                 Base::FormatException);

    // A long recording of fixed frame times costs nothing before its frames run.
    nlohmann::json longRun = good;
    // This is 2 to the power of 40, about 1.1 million million frames. A list with a four-byte
    // float for each would take 4 TiB, so the frame times must stay empty when all frames take the
    // same time.
    longRun["recording"]["frames"] = std::int64_t{1} << 40;
    std::ofstream(File("long.json")) << longRun.dump();
    const SessionReplay replay(File("long.json"));
    EXPECT_EQ(replay.Recording().frames, std::int64_t{1} << 40);
    EXPECT_TRUE(replay.FrameTimes().empty());

    // The version is right, so the check goes on to the next missing key. The file is read during
    // the run, so the exit code is 1 and not the 2 of a bad command line.
    std::ofstream(File("bad.json")) << R"({"recording": {"version": 1}})";
    EXPECT_EQ(Run({"--headless", "--replay", File("bad.json")}), 1);
    EXPECT_THAT(err.str(), HasSubstr(File("bad.json") + ": recording: has no \"seed\""));
}

}  // namespace
}  // namespace Engine::Testing
