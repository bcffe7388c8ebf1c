#pragma once
// Runs the engine from the command line: parses the options, opens the trace, seeds the random
// source, builds the engine context, loads scene 0 of the build list (or the one --scene names)
// and runs the frame loop; at a clean quit tears the world down, saves the preferences and
// destroys the context. The caller sets the build list first.
#include <functional>
#include <iosfwd>
#include <string>

namespace Engine {

class Application {
public:
    Application() = delete;

    // Exit status: 0 after a clean run or --help, 2 for a bad command line, 1 when the run failed.
    static int Run(int argc, char* argv[], std::ostream& out, std::ostream& err);
    // Help lines for the program's own options (which it takes out of the arguments before Run),
    // listed after the engine's.
    static void SetProgramUsage(std::string usage);
    // The program's own set-up (objects of its options), run once the engine context exists,
    // before the trace opens and the first scene loads; an exception from it fails the run.
    static void SetProgramSetup(std::function<void()> setup);
};

}  // namespace Engine
