#pragma once
// The command-line options of the desktop window, taken out of the argument list before the
// engine's own options are parsed:
//   --window WxH           window size in pixels (default 540x960, portrait 9:16)
//   --fullscreen           start in full screen (F11 toggles while playing)
//   --screenshot T:FILE    write the frame shown at game time T seconds to FILE.png (repeatable)
//   --fixed-step           every frame advances the game by the fixed frame time, whatever the
//                          clock says (a played run repeats exactly however fast the machine draws)
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ScreenshotRequest {
    double gameTime = 0.0;
    std::string file;
};

struct DisplayOptions {
    int width = 540;
    int height = 960;
    bool fullScreen = false;
    bool fixedStep = false;
    // In order of game time.
    std::vector<ScreenshotRequest> screenshots;

    // Removes the display options from arguments and returns them; "--name value" and
    // "--name=value" both work. Throws Base::ArgumentException naming the bad option.
    static DisplayOptions Extract(std::vector<std::string_view>& arguments);
    // One line per option, as the help text lists them.
    static std::string Usage();
};

}  // namespace Engine
