#pragma once
// Plays the game in a desktop window: the same frame loop as headless runs, paced by the display
// (or by the frame rate where the display does not pace), drawn by the render system, with the
// window's pointer, finger and key events queued for the input service's next frame. When the
// window loses the focus, is minimised or hidden, or the app goes to the background, the
// preferences are saved, since the system may end the app from there. Keys of
// the window itself: F11 toggles full screen, F12 writes a screenshot. Requested screenshots are
// written from the first frame whose game time reaches their time; while any are pending, frames
// advance by the fixed frame time so that the same command line gives the same pictures; with
// --fixed-step every frame does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/FrameLoopHooks.h"
#include "engine/platform/DisplayOptions.h"
#include "engine/platform/PlatformEvent.h"

namespace Engine {

class Platform;
class RenderSystem;

class GameWindow {
public:
    // Opens the window with its GL context and plugs the render system into the frame loop.
    // Throws Base::InvalidOperationException when no window or context can be made.
    explicit GameWindow(const DisplayOptions& options, bool hidden = false);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Runs frames until the window closes, Runtime::Quit, or frameLimit frames, then calls
    // finished. frameTime is the fixed step (used while screenshots are pending) and the pacing
    // goal. On the web target the browser runs the frames (Platform::RunLoop).
    void Run(std::optional<std::int64_t> frameLimit, float frameTime, const FrameLoopHooks& hooks = {},
             const std::function<void()>& finished = {});

    RenderSystem& Renderer() { return *renderer_; }
    Engine::Platform& Platform() { return *platform_; }
    // Screenshots written so far (requested and by key).
    int ScreenshotsWritten() const { return screenshotsWritten_; }

private:
    // False once the window asked to close.
    bool HandleEvents();
    // One frame of Run; false when the loop ends.
    bool Frame(std::optional<std::int64_t> frameLimit, float frameTime);
    void WritePendingScreenshots();
    void WriteScreenshot(const std::string& file);

    std::unique_ptr<Engine::Platform> platform_;
    std::unique_ptr<RenderSystem> renderer_;
    std::vector<ScreenshotRequest> pending_;
    std::vector<PlatformEvent> events_;
    bool fixedStep_ = false;
    bool screenshotKey_ = false;
    int screenshotsWritten_ = 0;
    std::int64_t frames_ = 0;
    double lastFrameStart_ = 0.0;
    FrameLoopHooks hooks_;
};

}  // namespace Engine
