#pragma once
// The web target's platform: the page's canvas ("#canvas") with a WebGL2 context, emscripten's
// touch, mouse and key events translated into PlatformEvents, and the browser's animation frames
// as the frame loop. The canvas keeps the page's size in device pixels (sharp on high-density
// screens), checked every frame, so rotations and resizes arrive as Resized. When the page is
// hidden or closed the preferences are saved at once, since no further frame may come. After the
// first frame it calls the page's Module.firstFrame (the page then drops its loading indicator).
#include <cstdint>
#include <vector>

#include "engine/platform/Platform.h"

namespace Engine {

class WebPlatform final : public Platform {
public:
    // Throws Base::InvalidOperationException when the page gives no WebGL2 context.
    WebPlatform();
    ~WebPlatform() override;

    bool HasGl() const override { return true; }
    void PollEvents(std::vector<PlatformEvent>& events) override;
    void Present() override {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetFullScreen(bool fullScreen) override;
    bool FullScreen() const override { return fullScreen_; }
    double Seconds() const override;
    void RunLoop(const std::function<bool()>& frame, double frameSeconds,
                 const std::function<void()>& finished) override;

    // For the event callbacks: a pointer or finger at CSS pixels of the canvas.
    void PushPointer(PlatformEvent::Kind kind, double cssX, double cssY, int button, std::int64_t finger);
    void PushKey(PlatformEvent::Kind kind, PlatformKey key);
    // The page is put away or closed: queues the event and saves the preferences.
    void Leave(PlatformEvent::Kind kind);

private:
    // Matches the canvas to its CSS size times the device pixel ratio; true when it changed.
    bool FitCanvas();
    void Step();

    std::intptr_t context_ = 0;
    int width_ = 1;
    int height_ = 1;
    double pixelRatio_ = 1.0;
    bool fullScreen_ = false;
    bool shownFirstFrame_ = false;
    std::vector<PlatformEvent> pending_;
    std::function<bool()> frame_;
    std::function<void()> finished_;
};

}  // namespace Engine
