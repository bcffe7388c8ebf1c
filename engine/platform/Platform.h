#pragma once
// The small interface between the engine and the machine it runs on: a window with a GL
// context, its events, the wall clock and the frame loop. Backends: SdlPlatform (desktop),
// WebPlatform (the web target: a canvas in the browser's page) and HeadlessPlatform (no window,
// no GL).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"
#include "engine/platform/WindowOptions.h"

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

    // Calls frame until it returns false, then finished (when set). Where the display does not pace the
    // loop (no vsync), it sleeps out the rest of frameSeconds after each frame. The web target's
    // loop runs on the browser's animation frames instead: it never returns, the frames and
    // finished run from the browser's event loop, and an exception out of a frame ends the loop
    // with the error on the standard error.
    virtual void RunLoop(const std::function<bool()>& frame, double frameSeconds,
                         const std::function<void()>& finished);

    // The window of this build: the desktop's SDL2 window (SdlPlatform) or, on the web target, the
    // page's canvas (WebPlatform). Throws Base::InvalidOperationException when it cannot be had.
    static std::unique_ptr<Platform> OpenWindow(const WindowOptions& options);
};

}  // namespace Engine
