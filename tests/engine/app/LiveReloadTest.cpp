/*
 * Runs the application with --watch on a small asset folder and edits the files while it plays.
 * Designer is an engine system that the fixture adds to the frame loop; at the end of chosen
 * frames it saves a file or notes the label size and error on show. A valid edit makes the run
 * start again through the program's setup, which counts its calls in setups, while a broken edit
 * leaves the scene running under an error label. The last test asks SceneFileWatch directly,
 * without a run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "AppTestSupport.h"
#include "engine/app/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneFileWatch.h"
#include "engine/ui/OverlayLabel.h"
#include "tests/support/TestEngine.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;

// A template placed by a scene, nested in another template: {"fontSize": size} of its label.
std::string LabelTemplate(const std::string& size) {
    // The size is pasted in as raw JSON, so a caller can also pass a quoted text to make a
    // template that fails validation.
    return R"({"objects": [{"id": "root", "name": "Label", "components": [{"type": "OverlayLabel", "fields": {"fontSize": )" +
           size + "}}]}]}";
}

// Plays the level designer: at the end of given frames of the run (counted across restarts)
// it saves a file, and at others it notes what the run shows.
class Designer final : public EngineSystem {
public:
    void EndFrame() override {
        // Counts first and then looks up, so the first frame is 1. An action for frame 2 runs at
        // the end of the second frame, and its edit can be seen in frame 3 at the earliest.
        const auto action = actions.find(++frame);
        if (action != actions.end()) action->second();
    }
    std::map<int, std::function<void()>> actions;
    int frame = 0;
};

// The label size of the template's copy in the scene, or -1 without one.
int LabelSize() {
    GameObject* label = GameObject::Find("Label");
    return label != nullptr ? label->GetComponent<OverlayLabel>()->FontSize() : -1;
}

std::string ShownError() {
    GameObject* shown = GameObject::Find("Live Reload Error");
    // An empty text means that no error is on show.
    return shown != nullptr ? shown->GetComponent<OverlayLabel>()->GetText() : std::string();
}

class LiveReloadTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        StopEngine();  // Application::Run builds the run's own engine context
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates" / "ui");
        // The files form a chain: the build list names Start, Start places Holder, and Holder
        // places Label. An edit to Label is therefore two templates away from the scene.
        Write("build.json", R"({"scenes": [{"name": "Start", "file": "scenes/Start"}]})");
        Write("scenes/Start.json", R"({"objects": [{"id": "holder", "template": "ui/Holder"}]})");
        Write("templates/ui/Holder.json", R"({"objects": [{"id": "holder", "name": "Holder"},
            {"id": "label", "template": "ui/Label", "parent": "holder"}]})");
        Write("templates/ui/Label.json", LabelTemplate("20"));
        // Resources keeps its root outside the fixture, so the old one is saved for TearDown.
        previousRoot = Resources::Root();
        Resources::SetRoot(root);
        PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
        ProgramSetup program;
        // Setup runs at the start and again for each restart, so the counter tells how often the
        // run began.
        program.setup = [](const std::vector<std::string>&) {
            BuildList::Install();
            ++setups;
        };
        program.makeWatch = [] { return std::make_unique<SceneFileWatch>(); };
        Application::SetProgram(std::move(program));
        // The designer is added outside any run, and it stays in the loop when the run restarts.
        // Its frame count therefore goes on across reloads.
        Runtime::AddSystem(designer);
        setups = 0;
    }
    void TearDown() override {
        // The frame loop holds the designer's address, and the designer dies with the fixture, so
        // it has to leave the loop first.
        Runtime::RemoveSystem(designer);
        Application::SetProgram({});
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
        RestartEngine();
        CoreTest::TearDown();
    }

    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the caller goes on. The folder must already exist.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(root / file) << text; }
    int Run(std::vector<std::string> arguments) { return RunApplication(std::move(arguments), out, err); }

    // Static, so that the setup function can count without capturing the fixture.
    static inline int setups = 0;
    const std::filesystem::path root = TestFolder("aircombat-live-reload-");
    std::filesystem::path previousRoot;
    Designer designer;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(LiveReloadTest, ANestedTemplateSavedOnDiskReloadsTheScene) {
    std::vector<int> sizes;
    std::vector<std::string> errors;
    const auto note = [&] {
        sizes.push_back(LabelSize());
        errors.push_back(ShownError());
    };
    // Notes first and saves second: this note still shows 20, and the one a frame later must show
    // 30.
    designer.actions[2] = [&] {
        note();
        Write("templates/ui/Label.json", LabelTemplate("30"));
    };
    designer.actions[3] = note;
    // A broken edit leaves the scene running and shows the validator's error.
    designer.actions[4] = [&] { Write("templates/ui/Label.json", LabelTemplate("\"big\"")); };
    // Frames 5 and 6 are both noted, to see that the error is not shown for one frame only.
    designer.actions[5] = note;
    designer.actions[6] = note;
    // Mending it reloads.
    designer.actions[7] = [&] { Write("templates/ui/Label.json", LabelTemplate("40")); };
    designer.actions[8] = note;
    // An editor saving by replacing the file is seen too.
    designer.actions[9] = [&] {
        // The rename puts a different file under the old name. A watch that followed the opened
        // file instead of the path would miss it.
        Write("templates/ui/Label.json.new", LabelTemplate("50"));
        std::filesystem::rename(root / "templates/ui/Label.json.new", root / "templates/ui/Label.json");
    };
    designer.actions[10] = note;

    ASSERT_EQ(Run({"--headless", "--watch", "--frames", "12", "--trace", (root / "trace.jsonl").string()}), 0)
        << err.str();
    // One size for each note, at frames 2, 3, 5, 6, 8 and 10. The broken edit of frame 4 changes
    // nothing, so 30 stays until the edit of frame 7 gives 40.
    EXPECT_EQ(sizes, (std::vector<int>{20, 30, 30, 30, 40, 50}));
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    EXPECT_THAT(errors[2], HasSubstr("templates/ui/Label.json"));
    EXPECT_THAT(errors[2], HasSubstr("fontSize"));
    EXPECT_EQ(errors[3], errors[2]) << "the error stays until the file is mended";
    EXPECT_EQ(errors[4], "");
    // The edits to 30, 40 and 50 each restart the run. The broken one does not.
    EXPECT_EQ(setups, 4) << "the start and three reloads";
    std::ifstream trace(root / "trace.jsonl");
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string lines((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    EXPECT_THAT(lines, HasSubstr("live reload: the scene keeps running: "));
    EXPECT_THAT(lines, HasSubstr("live reload: the run restarted from its first scene"));
    std::size_t labelsMade = 0;
    for (std::size_t at = lines.find(R"("event":"created","name":"Label")"); at != std::string::npos;
         at = lines.find(R"("event":"created","name":"Label")", at + 1)) {
        ++labelsMade;
    }
    EXPECT_EQ(labelsMade, 4u) << "the start and three reloads: checking the files leaves no trace";
}

TEST_F(LiveReloadTest, FindsTheSceneFileAndEveryTemplateItUses) {
    RestartEngine();  // no run here: the watch checks the files in the test's own engine
    // No scene or template refers to this file, so it must not turn up among the templates found.
    Write("templates/ui/Named.json", R"({"objects": [{"id": "n", "name": "Named"}]})");
    Write("scenes/Start.json", R"({"objects": [{"id": "holder", "template": "ui/Holder"},
        {"id": "spawner", "name": "Spawner", "components": [{"type": "OverlayLabel"}]},
        {"id": "list", "name": "List", "components": [{"type": "OverlayLabel", "fields": {}}]}]})");
    BuildList::Install();
    SceneFileWatch watch;
    // The number is the scene's place in the build list. From the scene the watch goes on to the
    // templates inside templates, so Label is found through Holder.
    watch.AddScene(0);
    EXPECT_EQ(watch.Scenes(), (std::set<std::string>{"scenes/Start"}));
    EXPECT_EQ(watch.Templates(), (std::set<std::string>{"templates/ui/Holder", "templates/ui/Label"}));
    std::string error;
    EXPECT_FALSE(watch.Changed(error));
    Write("templates/ui/Other.json", LabelTemplate("1"));
    EXPECT_FALSE(watch.Changed(error)) << "a file the scene does not use";
    // The new text is as long as the old one, 21 for 20, so the file size alone would not give the
    // edit away.
    Write("templates/ui/Label.json", LabelTemplate("21"));
    EXPECT_TRUE(watch.Changed(error));
    // A change with an empty error means that the edited files are valid and the scene can be
    // reloaded.
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace Engine::Testing
