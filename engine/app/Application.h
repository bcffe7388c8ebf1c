#pragma once
// Runs the engine from the command line: parses the options, opens the trace, seeds the random
// source, loads scene 0 of the build list (or the one --scene names) and runs the frame loop; at
// a clean quit tears the world down and saves the preferences. The caller sets the build list
// first.
#include <iosfwd>
#include <string>

#include "engine/app/ProgramSetup.h"

namespace Engine {

class Application {
public:
    Application() = delete;

    // Exit status: 0 after a clean run or --help, 2 for a bad command line, 1 when the run failed.
    static int Run(int argc, char* argv[], std::ostream& out, std::ostream& err);
    // Help lines for the program's own options (which it takes out of the arguments before Run),
    // listed after the engine's.
    static void SetProgramUsage(std::string usage);
    // How the program sets a run up (see ProgramSetup); by default nothing beyond the build list
    // the caller set.
    static void SetProgram(ProgramSetup program);
};

}  // namespace Engine
