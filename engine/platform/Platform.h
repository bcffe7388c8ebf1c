#pragma once
// The small interface between the engine and the machine it runs on: a window with a GL
// context, its events, and the wall clock. Backends: SdlPlatform (desktop) and HeadlessPlatform
// (no window, no GL); a web backend later.
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"

namespace Engine {

class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    // A GL context is current on this thread.
    virtual bool HasGl() const = 0;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
    // Shows the frame just drawn (waits for the display when it paces the loop).
    virtual void Present() = 0;
    // The drawable size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual bool FullScreen() const = 0;
    // Monotonic wall-clock seconds.
    virtual double Seconds() const = 0;
};

}  // namespace Engine
