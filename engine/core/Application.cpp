/*
 * Runs the program from its command line to an exit code: 0 for success or help, 1 for an
 * exception while running, 2 for bad arguments. Run parses the options, sets up trace, random seed
 * and first scene, hands over to RunLoop, then shuts down in a fixed order.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/core/AppOptions.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {

// Runs until the frame or time limit, whichever comes first, or until a quit without either.
void RunLoop(const AppOptions& options) {
    const auto frameTime = static_cast<float>(1.0 / options.fps);
    std::optional<std::int64_t> frames = options.frames;
    if (options.seconds) {
        const std::int64_t forSeconds = Runtime::FramesFor(*options.seconds, frameTime);
        // With both limits set the smaller wins: 600 frames against 300 frames' worth of seconds
        // runs 300.
        frames = frames ? std::min(*frames, forSeconds) : forSeconds;
    }
    if (frames) {
        Runtime::RunFrames(*frames, frameTime);
        return;
    }
    while (!Runtime::QuitRequested()) {
        Runtime::Step(frameTime);
    }
}

}  // namespace

int Application::Run(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    const std::string_view program = argc > 0 ? argv[0] : "aircombat";
    // An argc of 0 has no program name to skip, so the list is simply empty.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    AppOptions options;
    try {
        options = AppOptions::Parse(arguments);
    } catch (const std::exception& error) {
        err << error.what() << '\n' << AppOptions::Usage(program);
        return 2;
    }
    if (options.help) {
        out << AppOptions::Usage(program);
        return 0;
    }
    try {
        if (!options.headless) {
            err << "No window is available yet: running headless.\n";
        }
        if (options.trace) {
            Trace::OpenFile(*options.trace);
        }
        // Seeded before the scene loads, so random draws made while loading repeat too. Without a
        // seed option it is 0, not a varying value.
        Random::InitState(options.seed.value_or(0));
        if (SceneManager::SceneCount() > 0) {
            SceneManager::LoadSceneNow(0);
        }
        RunLoop(options);
        // A clean quit: every object gets its OnDisable/OnDestroy, then the preferences are saved.
        Runtime::Reset();
        // After the reset, so that preferences set in OnDisable or OnDestroy are saved as well.
        PlayerPrefs::Save();
        Trace::Close();
    } catch (const std::exception& error) {
        err << "error: " << error.what() << '\n';
        Trace::Close();
        return 1;
    }
    return 0;
}

}  // namespace Engine
