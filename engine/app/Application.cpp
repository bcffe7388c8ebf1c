#include "engine/app/Application.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "engine/app/AppOptions.h"
#include "engine/app/EngineServices.h"
#include "engine/app/GameWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/platform/DisplayOptions.h"

namespace Engine {
namespace {

// The frame limit of --frames and --seconds, whichever comes first; none runs until a quit.
std::optional<std::int64_t> FrameLimit(const AppOptions& options, float frameTime) {
    std::optional<std::int64_t> frames = options.frames;
    if (options.seconds) {
        const std::int64_t forSeconds = Runtime::FramesFor(*options.seconds, frameTime);
        frames = frames ? std::min(*frames, forSeconds) : forSeconds;
    }
    return frames;
}

void RunHeadless(std::optional<std::int64_t> frames, float frameTime) {
    if (frames) {
        Runtime::RunFrames(*frames, frameTime);
        return;
    }
    while (!Runtime::QuitRequested()) {
        Runtime::Step(frameTime);
    }
}

std::string& ProgramUsage() {
    static std::string usage;
    return usage;
}

std::string Usage(std::string_view program) {
    return AppOptions::Usage(program) + DisplayOptions::Usage() + ProgramUsage();
}

// The build index to start from: --scene's, or 0. Throws Base::ArgumentException for a name the
// build list does not have, listing those it has.
int StartScene(const AppOptions& options) {
    if (!options.scene) {
        return 0;
    }
    const int index = SceneManager::BuildIndexOf(*options.scene);
    if (index < 0) {
        std::string known;
        for (const std::string& name : SceneManager::SceneNames()) {
            known += (known.empty() ? "" : ", ") + name;
        }
        throw Base::ArgumentException("error: --scene: no scene named \"" + *options.scene + "\" is in the build list" +
                                          (known.empty() ? " (it is empty)" : "; known scenes: " + known),
                                      "--scene");
    }
    return index;
}

// Keeps the scripted input fed to the input service for the length of the run.
class ScriptedInput {
public:
    explicit ScriptedInput(const std::optional<std::string>& file) {
        if (!file) return;
        timeline_ = std::make_unique<InputTimeline>(*file);
        Input::AddSource(*timeline_);
    }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;
    ~ScriptedInput() {
        if (timeline_) Input::RemoveSource(*timeline_);
    }

private:
    std::unique_ptr<InputTimeline> timeline_;
};

}  // namespace

void Application::SetProgramUsage(std::string usage) { ProgramUsage() = std::move(usage); }

int Application::Run(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    const std::string_view program = argc > 0 ? argv[0] : "aircombat";
    std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    AppOptions options;
    DisplayOptions display;
    int startScene = 0;
    try {
        display = DisplayOptions::Extract(arguments);
        options = AppOptions::Parse(arguments);
        if (options.headless && !display.screenshots.empty()) {
            throw Base::ArgumentException("error: --screenshot needs the window (drop --headless)", "--screenshot");
        }
        startScene = StartScene(options);
    } catch (const std::exception& error) {
        err << error.what() << '\n' << Usage(program);
        return 2;
    }
    if (options.help) {
        out << Usage(program);
        return 0;
    }
    try {
        if (options.trace) {
            Trace::OpenFile(*options.trace);
        }
        Random::InitState(options.seed.value_or(0));
        EngineServices::Install();
        const ScriptedInput input(options.input);
        const auto frameTime = static_cast<float>(1.0 / options.fps);
        std::unique_ptr<GameWindow> window;
        if (!options.headless) {
            window = std::make_unique<GameWindow>(display);
            AudioSystem::Instance().OpenDefaultDevice();  // without one, sounds stay silent (logged)
        }
        if (SceneManager::SceneCount() > 0) {
            SceneManager::LoadSceneNow(startScene);
        }
        // A clean quit: every object gets its OnDisable/OnDestroy, then the preferences are saved.
        const auto finish = [] {
            Runtime::Reset();
            PlayerPrefs::Save();
            AudioSystem::Instance().CloseDevice();
            Trace::Close();
        };
        if (window) {
            window->Run(FrameLimit(options, frameTime), frameTime, finish);
        } else {
            RunHeadless(FrameLimit(options, frameTime), frameTime);
            finish();
        }
    } catch (const std::exception& error) {
        err << "error: " << error.what() << '\n';
        Trace::Close();
        return 1;
    }
    return 0;
}

}  // namespace Engine
