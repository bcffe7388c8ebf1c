#include "engine/app/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

GameWindow::GameWindow(const DisplayOptions& options, bool hidden) : pending_(options.screenshots) {
    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullScreen = options.fullScreen;
    window.hidden = hidden;
    platform_ = std::make_unique<SdlPlatform>(window);
    Screen::SetSize(platform_->Width(), platform_->Height());
    Screen::SetFullScreen(platform_->FullScreen());
    renderer_ = std::make_unique<RenderSystem>();
    renderer_->SetUi(&UiSystem::Instance());
    Runtime::AddSystem(*renderer_);
    events_.reserve(64);
}

GameWindow::~GameWindow() {
    Runtime::RemoveSystem(*renderer_);
    renderer_.reset();
    platform_.reset();
}

bool GameWindow::HandleEvents() {
    events_.clear();
    platform_->PollEvents(events_);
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
    while (!pending_.empty() && Time::GameTimeAsDouble() + 1e-9 >= pending_.front().gameTime) {
        WriteScreenshot(pending_.front().file);
        pending_.erase(pending_.begin());
    }
    if (screenshotKey_) {
        screenshotKey_ = false;
        WriteScreenshot("aircombat-" + std::to_string(Time::FrameCount()) + ".png");
    }
}

void GameWindow::Run(std::optional<std::int64_t> frameLimit, float frameTime, const FrameLoopHooks& hooks) {
    double last = platform_->Seconds();
    if (hooks.replayFrames) {
        frameLimit = frameLimit ? std::min(*frameLimit, *hooks.replayFrames) : *hooks.replayFrames;
    }
    for (std::int64_t frame = 0; !frameLimit || frame < *frameLimit; ++frame) {
        if (!HandleEvents()) {
            break;
        }
        const double now = platform_->Seconds();
        // After a stall the clock caps the game time the frame advances (Time::MaximumDeltaTime).
        const double measured = std::max(now - last, 0.0);
        last = now;
        const bool fixedStep = !pending_.empty() || frame == 0;
        if (!hooks.deltas.empty()) {
            Runtime::Step(hooks.deltas[static_cast<std::size_t>(frame)]);
        } else {
            Runtime::Step(fixedStep || hooks.replayFrames ? frameTime : static_cast<float>(measured));
        }
        WritePendingScreenshots();
        platform_->Present();
        if (Runtime::QuitRequested()) {
            break;
        }
        if (hooks.betweenFrames) hooks.betweenFrames();
        // Where the display does not pace the loop (no vsync), the frame rate does.
        const double spent = platform_->Seconds() - now;
        if (spent < frameTime) {
            std::this_thread::sleep_for(std::chrono::duration<double>(frameTime - spent));
        }
    }
}

}  // namespace Engine
