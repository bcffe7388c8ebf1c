#pragma once
// What the program running the engine (the game executable) hands to Application::Run besides
// its command line: how to set a run up, with which of its own options, and what a recording
// keeps of them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneWatch.h"

namespace Engine {

struct ProgramSetup {
    // The program's own options of this run, as given (recorded with a session).
    std::vector<std::string> arguments;
    // Installs the build list and applies the program's options (this run's, or a recording's
    // on replay); called before the first scene loads and again whenever live reload restarts
    // the run. Throws to fail the run.
    std::function<void(const std::vector<std::string>& arguments)> setup;
    // Preference keys whose values at the start a recording keeps, for its replay to start
    // from.
    std::vector<std::string> recordedPrefs;
    // Makes the scene watch for --watch; none: --watch is refused.
    std::function<std::unique_ptr<SceneWatch>()> makeWatch;
};

}  // namespace Engine
