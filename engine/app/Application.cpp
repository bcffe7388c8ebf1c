/*
 * Runs the program from command line to exit code. Run parses the options, builds the engine
 * context and the session, lets the program's setup run, then picks the start scene and drives
 * frames in a window or headless. The program's setup and usage text sit in function-level
 * statics, so SetProgram and SetProgramUsage must be called before Run to have an effect. The exit
 * code is 2 for a bad command line, 1 for another failure and 0 otherwise.
 */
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
#include "engine/app/EngineContext.h"
#include "engine/app/EngineServices.h"
#include "engine/app/GameWindow.h"
#include "engine/app/SessionModes.h"
#include "engine/app/TraceOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DisplayOptions.h"

namespace Engine {
namespace {

// The frame limit of --frames and --seconds, whichever comes first; none runs until a quit.
std::optional<std::int64_t> FrameLimit(const AppOptions& options, float frameTime) {
    std::optional<std::int64_t> frames = options.frames;
    if (options.seconds) {
        const std::int64_t forSeconds = Runtime::FramesFor(*options.seconds, frameTime);
        // With --frames 100 and 60 frames from --seconds, the limit is 60.
        frames = frames ? std::min(*frames, forSeconds) : forSeconds;
    }
    return frames;
}

void RunHeadless(std::optional<std::int64_t> frames, float frameTime, const FrameLoopHooks& hooks) {
    if (hooks.replayFrames || hooks.betweenFrames) {
        // A replay's own frame count replaces the limit from the options. When deltas is not empty
        // it is indexed by frame, so it must hold an entry for every frame that runs.
        if (hooks.replayFrames) frames = hooks.replayFrames;
        for (std::int64_t frame = 0; !frames || frame < *frames; ++frame) {
            Runtime::Step(hooks.deltas.empty() ? frameTime : hooks.deltas[static_cast<std::size_t>(frame)]);
            // A quit ends the loop before betweenFrames, which therefore does not run after the
            // last frame.
            if (Runtime::QuitRequested()) break;
            if (hooks.betweenFrames) hooks.betweenFrames();
        }
        return;
    }
    if (frames) {
        Runtime::RunFrames(*frames, frameTime);
        return;
    }
    while (!Runtime::QuitRequested()) {
        Runtime::Step(frameTime);
    }
}

// Built on first use, so it can be set even while other static objects are still being
// constructed.
ProgramSetup& Program() {
    static ProgramSetup program;
    return program;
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
int StartScene(const std::optional<std::string>& scene) {
    if (!scene) {
        return 0;
    }
    const int index = SceneManager::BuildIndexOf(*scene);
    if (index < 0) {
        std::string known;
        for (const std::string& name : SceneManager::SceneNames()) {
            known += (known.empty() ? "" : ", ") + name;
        }
        throw Base::ArgumentException("error: --scene: no scene named \"" + *scene + "\" is in the build list" +
                                          (known.empty() ? " (it is empty)" : "; known scenes: " + known),
                                      "--scene");
    }
    return index;
}

}  // namespace

void Application::SetProgramUsage(std::string usage) { ProgramUsage() = std::move(usage); }

void Application::SetProgram(ProgramSetup program) { Program() = std::move(program); }

int Application::Run(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    const std::string_view program = argc > 0 ? argv[0] : "aircombat";
    // The views point into argv. With argc 0 the list is empty, and argv[0] is not skipped.
    std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    AppOptions options;
    DisplayOptions display;
    try {
        // Has to come first: AppOptions::Parse refuses every option it does not know, the display
        // options among them.
        display = DisplayOptions::Extract(arguments);
        options = AppOptions::Parse(arguments);
        if (options.headless && !display.screenshots.empty()) {
            throw Base::ArgumentException("error: --screenshot needs the window (drop --headless)", "--screenshot");
        }
    } catch (const std::exception& error) {
        err << error.what() << '\n' << Usage(program);
        return 2;
    }
    // Answered before the engine context exists, so help starts none of the engine's systems.
    if (options.help) {
        out << Usage(program);
        return 0;
    }
    // The engine's systems, destroyed after the session, the window and the scripted input.
    const EngineContext context;
    std::unique_ptr<SessionModes> session;
    int startScene = 0;
    try {
        session = std::make_unique<SessionModes>(options, Program());
        if (Program().setup) Program().setup(session->ProgramArguments());
        session->AfterSetup();
        // The name is looked up only after the setup and AfterSetup have run, and it comes from
        // the session, not straight from the options.
        startScene = StartScene(session->SceneName());
    } catch (const Base::ArgumentException& error) {
        err << error.what() << '\n' << Usage(program);
        return 2;
    } catch (const std::exception& error) {
        err << "error: " << error.what() << '\n';
        return 1;
    }
    try {
        TraceOutput trace(options.trace, out);
        Random::InitState(session->Seed());
        EngineServices::Install();
        const auto frameTime = static_cast<float>(1.0 / session->Fps());
        std::unique_ptr<GameWindow> window;
        if (!options.headless) {
            session->ChooseScreen(display);
            window = std::make_unique<GameWindow>(display);
            AudioSystem::Instance().OpenDefaultDevice();  // without one, sounds stay silent (logged)
        }
        session->Start(window != nullptr, startScene, trace);
        // An empty build list is allowed: the frames then run without a scene being loaded here.
        if (SceneManager::SceneCount() > 0) {
            SceneManager::LoadSceneNow(startScene);
        }
        // A clean quit: every object gets its OnDisable/OnDestroy, then the preferences are saved.
        const auto finish = [&session, &trace] {
            session->Finish();
            Runtime::Reset();
            session.reset();
            PlayerPrefs::Save();
            AudioSystem::Instance().CloseDevice();
            trace.Close();
        };
        if (window) {
            // The window receives finish and is left to call it; the headless branch calls it
            // itself once the frames are done.
            window->Run(FrameLimit(options, frameTime), frameTime, session->Hooks(), finish);
        } else {
            RunHeadless(FrameLimit(options, frameTime), frameTime, session->Hooks());
            finish();
        }
    } catch (const std::exception& error) {
        err << "error: " << error.what() << '\n';
        // finish may already have emptied session when a later step of it throws, hence the test.
        if (session) session->FinishAfterFailure(err);
        return 1;
    }
    return 0;
}

}  // namespace Engine
