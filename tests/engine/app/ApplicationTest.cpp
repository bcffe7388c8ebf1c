/*
 * Checks the command line in two layers. The AppOptions tests parse argument lists directly and
 * need no engine, while the ApplicationTest cases pass whole command lines to Application::Run in
 * this process and look at the exit code, the text left in out and err, and what the scenes did.
 * Because a run builds an engine context of its own, the fixture stops the test's engine first and
 * starts it again afterwards. Scenes, program setup and program usage text are static state set
 * before a run, so the tests add scenes anew for further runs and clear the rest. Exit codes here
 * are 0 for a finished run, 1 for a run that failed and 2 for a refused command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "AppTestSupport.h"
#include "base/Exceptions.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/DisplayOptions.h"
#include "tests/support/TestEngine.h"

namespace Engine::Testing {
namespace {

// The list leaves out the program name. It holds views, so the strings behind them must outlive
// the call.
AppOptions Parse(std::vector<std::string_view> arguments) { return AppOptions::Parse(arguments); }

TEST(AppOptionsTest, ParsesEveryOption) {
    // A value may be the next argument or follow an equals sign, as in --frames=30. The lone dash
    // after --trace is a value, not an option.
    const AppOptions options = Parse({"--headless", "--seconds", "2.5", "--frames=30", "--fps", "30", "--seed", "7",
                                      "--trace", "-", "--scene", "Main"});
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.fps, 30.0);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.trace, "-");
    EXPECT_EQ(options.scene, "Main");
    EXPECT_FALSE(options.help);

    const AppOptions defaults = Parse({});
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.fps, 60.0);
    // An option that was not given reads as false here. Of the options with a value, only fps
    // starts from a default, 60.
    EXPECT_FALSE(defaults.seconds || defaults.frames || defaults.seed || defaults.trace || defaults.scene);
}

TEST(AppOptionsTest, RejectsBadCommandLinesNamingTheOption) {
    // Each list breaks one rule: an unknown name, a missing or empty value, text or a fraction
    // where a number or whole number is due, a value below the range, a value given to a flag, or
    // a stray word. The seed 99999999999 is all digits but does not fit in 32 bits.
    const std::vector<std::vector<std::string_view>> bad = {
        {"--bogus"},         {"--seconds"},       {"--seconds", "soon"},
        {"--seconds", "-1"}, {"--frames", "1.5"}, {"--frames", "-3"},
        {"--fps", "0"},      {"--seed", "-1"},    {"--seed", "99999999999"},
        {"--trace", ""},     {"--headless=yes"},  {"positional"},
        {"--scene"},         {"--scene="},
    };
    for (const auto& arguments : bad) {
        SCOPED_TRACE(std::string(arguments[0]));
        try {
            Parse(arguments);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // lists are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const Base::ArgumentException& error) {
            // The error must name the option without its value: for --headless=yes it looks for
            // --headless. Without an equals sign find gives npos, and substr then takes the whole
            // argument.
            EXPECT_NE(std::string(error.what()).find(std::string(arguments[0].substr(0, arguments[0].find('=')))),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(AppOptionsTest, RefusesValuesOutOfRangeAndFilesUsedTwice) {
    // The += joins the text without a separator, so this is a file beside the test folder's path,
    // not one inside it. The test name and process id in it keep parallel tests apart.
    const std::string input = (TestFolder("aircombat-options-") += ".json").string();
    std::ofstream(input) << "{}";
    // The same file spelled with an extra "." folder. Comparing the two paths as plain text would
    // take them for different files.
    const std::string sameInput =
        (std::filesystem::path(input).parent_path() / "." / std::filesystem::path(input).filename()).string();
    // The message is a fragment that the error must contain. The arguments may view input and
    // sameInput, so both strings have to live as long as the cases.
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    // The values inf and nan are refused as out of range, not as malformed numbers. A nan compares
    // false with both bounds, so a check that only asks "below the minimum or above the maximum"
    // would let it through.
    const Case cases[] = {
        {{"--fps", "1e-10"}, "error: --fps is out of range: 1e-10 (1 to 1000)"},
        {{"--fps", "5000"}, "--fps is out of range: 5000"},
        {{"--fps", "inf"}, "--fps is out of range"},
        {{"--seconds", "1e300"}, "error: --seconds is out of range: 1e300 (0 to 10000000)"},
        {{"--seconds", "nan"}, "--seconds is out of range"},
        {{"--input", input, "--trace", input}, "error: --trace would overwrite the file that --input reads"},
        {{"--input", input, "--record", input}, "error: --record would overwrite the file that --input reads"},
        {{"--replay", input, "--trace", sameInput}, "--trace would overwrite the file that --replay reads"},
        {{"--trace", "out.jsonl", "--record", "./out.jsonl"}, "error: --record names the same file as --trace"},
        {{"--replay", input, "--record", "r.json"}, "error: --record cannot be combined with --replay"},
        {{"--replay", input, "--seed", "3"}, "error: --seed cannot be combined with --replay: the recording sets it"},
        {{"--replay", input, "--fps", "30"}, "--fps cannot be combined with --replay"},
        {{"--replay", input, "--input", "other.json"}, "--input cannot be combined with --replay"},
        {{"--replay", input, "--watch"}, "--watch cannot be combined with --replay"},
        {{"--watch", "--record", "r.json"}, "--watch cannot be combined with --record"},
        {{"--record", ""}, "--record needs a file name"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        try {
            Parse(test.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const Base::ArgumentException& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
    // The checks in the loop do not end the test when they fail, so the file is removed after a
    // failed case too.
    std::filesystem::remove(input);
}

TEST(AppOptionsTest, UsageListsEveryOption) {
    const std::string usage = AppOptions::Usage("aircombat");
    // This list is kept by hand: a new option is covered only once its name is added here.
    for (const char* option : {"--help", "--headless", "--seconds", "--frames", "--fps", "--seed", "--trace", "--input",
                               "--scene", "--record", "--replay", "--watch"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// Application builds the engine context of its run, as in a program: the test's own is stopped.
class ApplicationTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The engine stops after the base set-up, which leaves one running. A second context
        // cannot be built while another owns the World, so the run would die otherwise.
        StopEngine();
    }
    void TearDown() override {
        // The engine comes back first, so the base class tears down with one running, as its
        // set-up left it.
        RestartEngine();
        CoreTest::TearDown();
    }
    int Run(std::vector<std::string> arguments) { return RunApplication(std::move(arguments), out, err); }
    // Both streams collect the text of every run in a test. A test that looks for a later message
    // clears err first, or an earlier run's text could satisfy the check.
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ApplicationTest, HelpPrintsUsageAndBadOptionsExitWithTwo) {
    EXPECT_EQ(Run({"--help"}), 0);
    // The whole output is compared: the engine's usage followed directly by the display options,
    // with nothing before or after.
    EXPECT_EQ(out.str(), AppOptions::Usage("aircombat") + DisplayOptions::Usage());

    EXPECT_EQ(Run({"--frames", "3", "--wat"}), 2);
    EXPECT_NE(err.str().find("unknown option --wat"), std::string::npos);
    EXPECT_NE(err.str().find(AppOptions::Usage("aircombat")), std::string::npos);

    err.str("");
    // Each option is valid alone. The pair is refused because a headless run has no window to take
    // a picture of.
    EXPECT_EQ(Run({"--headless", "--screenshot", "1:shot.png"}), 2);
    EXPECT_NE(err.str().find("--screenshot needs the window"), std::string::npos);
}

TEST_F(ApplicationTest, HelpAndErrorsListTheProgramsOwnOptionsAfterTheEngines) {
    Application::SetProgramUsage("  --autoplay            a bot plays\n");
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(out.str(),
              AppOptions::Usage("aircombat") + DisplayOptions::Usage() + "  --autoplay            a bot plays\n");
    EXPECT_EQ(Run({"--wat"}), 2);
    EXPECT_NE(err.str().find("--autoplay"), std::string::npos);
    // The usage text belongs to Application, not to a run, so it is emptied here or later tests
    // would print it too.
    Application::SetProgramUsage("");
}

TEST_F(ApplicationTest, RunsTheStartSceneForTheFramesAskedAndTearsDownAtQuit) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    // Static, because a local struct's methods cannot use the automatic variables of the function
    // around it.
    static int frames = 0;
    static int destroyed = 0;
    struct Counter : Component {
        void Update() override { ++frames; }
        void OnDestroy() override { ++destroyed; }
    };
    SceneManager::AddScene({"Start", [] { GameObject::Create("counter").AddComponent<Counter>(); }});
    struct Case {
        std::vector<std::string> arguments;
        int frames;
    };
    // The first limit reached ends the run. Half a second at 30 fps is 15 frames; one second at
    // the default 60 fps would be 60, but --frames stops it at 4; 0.1 seconds at 60 fps is 6, long
    // before 400.
    const Case cases[] = {
        {{"--headless", "--frames", "12", "--fps", "30"}, 12},
        {{"--headless", "--seconds", "0.5", "--fps", "30"}, 15},
        {{"--headless", "--seconds", "1", "--frames", "4"}, 4},
        {{"--headless", "--seconds", "0.1", "--frames", "400"}, 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.frames);
        frames = 0;
        destroyed = 0;
        EXPECT_EQ(Run(test.arguments), 0);
        EXPECT_EQ(frames, test.frames);
        EXPECT_EQ(destroyed, 1) << "the world is torn down at the quit";
        EXPECT_FALSE(EngineContext::Exists()) << "the run's engine context ends with it";
        // The scene is added again after each run, so that the next case has a start scene to
        // build.
        SceneManager::AddScene({"Start", [] { GameObject::Create("counter").AddComponent<Counter>(); }});
    }
}

TEST_F(ApplicationTest, TheProgramSetupRunsInTheEngineOfTheRun) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    static int updates = 0;
    updates = 0;
    struct Session : Component {
        void Update() override { ++updates; }
    };
    ProgramSetup program;
    // Setup makes its object before the start scene is loaded, so the object has to be marked to
    // survive that load. The start scene is empty, and the three updates counted below can only
    // come from this object.
    program.setup = [](const std::vector<std::string>&) {
        GameObject& session = GameObject::Create("session");
        session.AddComponent<Session>();
        Object::DontDestroyOnLoad(session);
    };
    Application::SetProgram(program);
    SceneManager::AddScene({"Start", [] {}});
    EXPECT_EQ(Run({"--headless", "--frames", "3"}), 0);
    EXPECT_EQ(updates, 3);

    // An exception in setup fails the run with 1, not 2, because the command line itself was good.
    program.setup = [](const std::vector<std::string>&) { throw Base::InvalidOperationException("no session today"); };
    Application::SetProgram(program);
    SceneManager::AddScene({"Start", [] {}});
    EXPECT_EQ(Run({"--headless", "--frames", "1"}), 1);
    EXPECT_NE(err.str().find("error: no session today"), std::string::npos) << err.str();
    // Without this, later tests would run with the setup that throws.
    Application::SetProgram({});
}

TEST_F(ApplicationTest, StartsFromTheSceneNamedOnTheCommandLine) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    static std::vector<std::string> built;
    built.clear();
    // Called before each run that needs the scenes. The order matters, because the error below
    // lists the known scenes in it.
    const auto addScenes = [] {
        SceneManager::AddScene({"Start", [] { built.emplace_back("Start"); }});
        SceneManager::AddScene({"Second", [] { built.emplace_back("Second"); }});
    };
    addScenes();
    // The named scene replaces the first one of the list as the start: only Second is built.
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--scene", "Second"}), 0);
    EXPECT_EQ(built, std::vector<std::string>{"Second"});

    built.clear();
    addScenes();
    // An unknown scene counts as a bad command line, so the exit code is 2, the usage is printed
    // and no scene is built.
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--scene=Nope"}), 2);
    EXPECT_TRUE(built.empty());
    EXPECT_NE(err.str().find("no scene named \"Nope\" is in the build list; known scenes: Start, Second"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(AppOptions::Usage("aircombat")), std::string::npos);

    err.str("");
    // With the list emptied even Start is unknown, and the message says that the list is empty
    // instead of naming scenes.
    SceneManager::Reset();
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--scene", "Start"}), 2);
    EXPECT_NE(err.str().find("no scene named \"Start\" is in the build list (it is empty)"), std::string::npos)
        << err.str();
}

TEST_F(ApplicationTest, PlaysAScriptedInputTimeline) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    static std::vector<std::int64_t> keyFrames;
    keyFrames.clear();
    struct KeyWatcher : Component {
        void Update() override {
            if (Input::GetKeyDown(KeyCode::A)) keyFrames.push_back(Time::FrameCount());
        }
    };
    SceneManager::AddScene({"Start", [] { GameObject::Create("watcher").AddComponent<KeyWatcher>(); }});
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "aircombat-app-input.json";
    std::ofstream(file) << R"({"events": [{"t": 0.5, "type": "key", "key": "A"}]})";
    EXPECT_EQ(Run({"--headless", "--seconds", "1", "--input", file.string()}), 0);
    // The key is noted only in the frame it goes down. At the default 60 fps, 0.5 seconds is frame
    // 30.
    EXPECT_EQ(keyFrames, (std::vector<std::int64_t>{30}));

    // A time given as text makes the file invalid. That shows only when the file is read, so the
    // run fails with 1 and the error names the file.
    std::ofstream(file) << R"({"events": [{"t": "soon"}]})";
    SceneManager::AddScene({"Start", [] {}});
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--input", file.string()}), 1);
    EXPECT_NE(err.str().find(file.string()), std::string::npos) << err.str();
    std::filesystem::remove(file);
}

TEST_F(ApplicationTest, AnOutputThatCannotBeWrittenFailsTheRun) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    SceneManager::AddScene({"Start", [] { GameObject::Create("something"); }});
    // On Linux /dev/full opens normally and fails every write for lack of space. The run must
    // therefore notice a failed write, not only a failed open.
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--trace", "/dev/full"}), 1);
    EXPECT_NE(err.str().find("the trace could not be written to /dev/full"), std::string::npos) << err.str();

    err.str("");
    SceneManager::AddScene({"Start", [] {}});
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--record", "/dev/full"}), 1);
    EXPECT_NE(err.str().find("/dev/full: the recording cannot be written"), std::string::npos) << err.str();

    err.str("");
    SceneManager::AddScene({"Start", [] {}});
    // Here the open itself fails, since the folder does not exist, and the message differs from
    // that of a failed write.
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--trace", "/no/such/folder/trace.jsonl"}), 1);
    EXPECT_NE(err.str().find("cannot open the trace file /no/such/folder/trace.jsonl"), std::string::npos) << err.str();
}

TEST_F(ApplicationTest, TheTraceOfDashGoesToTheStandardOutput) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    SceneManager::AddScene({"Start", [] { GameObject::Create("something"); }});
    // The trace goes to the stream handed to Run, not to a file named "-".
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--trace", "-"}), 0);
    EXPECT_NE(out.str().find(R"("event":"created","name":"something")"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Engine::Testing
