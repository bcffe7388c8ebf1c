#pragma once
// A hidden SDL window with a GL context and the render system plugged into the frame loop, for
// tests that draw. Without a display it uses SDL's offscreen driver (EGL), which renders the
// same pixels as a window under Xvfb.
#include <cstdlib>
#include <memory>

#include "LeakCheckPause.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Testing {

class GlTestContext {
public:
    GlTestContext(int width, int height, bool glEsOnly = false) {
        if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
        WindowOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.resizable = false;
        options.vsync = false;
        options.glEsOnly = glEsOnly;
        platform_ = std::make_unique<SdlPlatform>(options);
        Screen::SetSize(platform_->Width(), platform_->Height());
        renderer_ = std::make_unique<RenderSystem>();
        renderer_->SetUi(&UiSystem::Instance());
        Runtime::AddSystem(*renderer_);
    }
    ~GlTestContext() {
        Runtime::RemoveSystem(*renderer_);
        renderer_.reset();
        platform_.reset();
    }

    RenderSystem& Renderer() { return *renderer_; }
    SdlPlatform& Platform() { return *platform_; }

    // Runs one frame and returns what it drew.
    std::unique_ptr<Texture> Frame() {
        Runtime::Step();
        auto screen = std::make_unique<Texture>(Screen::Width(), Screen::Height());
        renderer_->ReadScreen(*screen);
        return screen;
    }

private:
    LeakCheckPause leakCheckPause_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<RenderSystem> renderer_;
};

}  // namespace Engine::Testing
