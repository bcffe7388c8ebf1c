#pragma once
// How a window platform opens its window (the desktop's; the web page's canvas takes the
// page's size and ignores the size and flags).
#include <string>

namespace Engine {

struct WindowOptions {
    std::string title = "Air Combat";
    // Portrait 9:16 by default.
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool fullScreen = false;
    // A window that is never shown (tests, benchmarks, offscreen rendering).
    bool hidden = false;
    bool vsync = true;
    // Only a GL ES 3.0 context, the subset the web build gets (to check the renderer against it).
    bool glEsOnly = false;
};

}  // namespace Engine
