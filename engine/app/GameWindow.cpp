/*
 * Drives the frames of one window. Run stores the hooks and hands Frame to the platform's loop;
 * each Frame handles the window's events, picks the time step, steps the runtime, writes the
 * screenshots that are due and presents. Returning false ends the loop. The renderer is a system
 * of the runtime, so screenshots are read after the step.
 */
#include "engine/app/GameWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

GameWindow::GameWindow(const DisplayOptions& options, bool hidden)
    : pending_(options.screenshots), fixedStep_(options.fixedStep) {
    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullScreen = options.fullScreen;
    window.hidden = hidden;
    platform_ = Engine::Platform::OpenWindow(window);
    Screen::SetSize(platform_->Width(), platform_->Height());
    Screen::SetFullScreen(platform_->FullScreen());
    renderer_ = std::make_unique<RenderSystem>();
    renderer_->SetUi(&UiSystem::Instance());
    Runtime::AddSystem(*renderer_);
    events_.reserve(64);
}

GameWindow::~GameWindow() {
    // The reverse of construction: the runtime must let go of the renderer before it is freed, and
    // the renderer goes while the window and its GL context still exist.
    Runtime::RemoveSystem(*renderer_);
    renderer_.reset();
    platform_.reset();
}

bool GameWindow::HandleEvents() {
    events_.clear();
    platform_->PollEvents(events_);
    // A quit event just clears this flag, so the rest of the batch is still handled: a focus loss
    // queued behind it saves the preferences.
    bool open = true;
    for (const PlatformEvent& event : events_) {
        switch (event.kind) {
            case PlatformEvent::Kind::Quit: open = false; break;
            case PlatformEvent::Kind::Resized:
                if (event.width > 0 && event.height > 0) {
                    Screen::SetSize(event.width, event.height);
                }
                break;
            // The system may end the app from here on without a clean quit.
            case PlatformEvent::Kind::FocusLost:
            case PlatformEvent::Kind::Minimized:
            case PlatformEvent::Kind::Backgrounded: PlayerPrefs::Save(); break;
            case PlatformEvent::Kind::KeyDown:
                // F11 and F12 presses break out before the fallthrough, so they are not queued as
                // game input; other key presses are.
                if (event.key == PlatformKey::F11) {
                    platform_->SetFullScreen(!platform_->FullScreen());
                    Screen::SetFullScreen(platform_->FullScreen());
                    break;
                }
                if (event.key == PlatformKey::F12) {
                    screenshotKey_ = true;
                    break;
                }
                [[fallthrough]];
            default: Input::QueueEvent(event); break;
        }
    }
    return open;
}

void GameWindow::WriteScreenshot(const std::string& file) {
    Texture screen(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
    renderer_->ReadScreen(screen);
    try {
        ImageFile::WritePng(screen, file);
        ++screenshotsWritten_;
        Debug::Log("Screenshot written: " + file);
    } catch (const std::exception& error) {
        Debug::LogException(error, "Screenshot");
    }
}

void GameWindow::WritePendingScreenshots() {
    // Requests are taken from the front, so a later one waits for those before it. The 1e-9
    // absorbs rounding: a game time of 0.9999999999 satisfies a request for 1.0.
    while (!pending_.empty() && Time::GameTimeAsDouble() + 1e-9 >= pending_.front().gameTime) {
        WriteScreenshot(pending_.front().file);
        pending_.erase(pending_.begin());
    }
    if (screenshotKey_) {
        screenshotKey_ = false;
        WriteScreenshot("aircombat-" + std::to_string(Time::FrameCount()) + ".png");
    }
}

void GameWindow::Run(std::optional<std::int64_t> frameLimit, float frameTime, const FrameLoopHooks& hooks,
                     const std::function<void()>& finished) {
    hooks_ = hooks;
    if (hooks_.replayFrames) {
        // The lower limit wins: 300 frames asked for and 120 replayed gives 120.
        frameLimit = frameLimit ? std::min(*frameLimit, *hooks_.replayFrames) : *hooks_.replayFrames;
    }
    frames_ = 0;
    lastFrameStart_ = platform_->Seconds();
    platform_->RunLoop([this, frameLimit, frameTime] { return Frame(frameLimit, frameTime); }, frameTime, finished);
}

bool GameWindow::Frame(std::optional<std::int64_t> frameLimit, float frameTime) {
    if ((frameLimit && frames_ >= *frameLimit) || !HandleEvents()) {
        return false;
    }
    const double now = platform_->Seconds();
    // After a stall the clock caps the game time the frame advances (Time::MaximumDeltaTime).
    const double measured = std::max(now - lastFrameStart_, 0.0);
    lastFrameStart_ = now;
    // The first frame has no earlier frame to measure from, so it takes the fixed step too.
    const bool fixedStep = fixedStep_ || !pending_.empty() || frames_ == 0;
    const auto frame = static_cast<std::size_t>(frames_++);
    // Given deltas outrank the other steps. The cap at replayFrames in Run keeps the index inside
    // them, provided there are as many deltas as frames.
    if (!hooks_.deltas.empty()) {
        Runtime::Step(hooks_.deltas[frame]);
    } else {
        Runtime::Step(fixedStep || hooks_.replayFrames ? frameTime : static_cast<float>(measured));
    }
    WritePendingScreenshots();
    platform_->Present();
    // The frame that asks to quit is still presented, but the work between frames is skipped after
    // it.
    if (Runtime::QuitRequested()) {
        return false;
    }
    if (hooks_.betweenFrames) {
        hooks_.betweenFrames();
    }
    return true;
}

}  // namespace Engine
