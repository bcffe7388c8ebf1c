#pragma once
// The desktop platform: an SDL2 window with a GL 3.3 core context (or GL ES 3.0 when the driver
// offers no desktop GL), vsync when the display allows it, and SDL's mouse, touch and keyboard
// events translated into PlatformEvents. Mouse events SDL synthesises from touches are dropped:
// touches arrive as fingers.
#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/WindowOptions.h"

namespace Engine {

class SdlPlatform final : public Platform {
public:
    // Throws Base::InvalidOperationException when SDL, the window or the GL context fails.
    explicit SdlPlatform(const WindowOptions& options);
    ~SdlPlatform() override;

    bool HasGl() const override { return true; }
    void PollEvents(std::vector<PlatformEvent>& events) override;
    void Present() override;
    int Width() const override;
    int Height() const override;
    void SetFullScreen(bool fullScreen) override;
    bool FullScreen() const override { return fullScreen_; }
    double Seconds() const override;

    // "GL 3.3 core" or "GL ES 3.0" and the driver's version text.
    const std::string& ContextDescription() const { return contextDescription_; }

private:
    void UpdateTranslatorSizes();

    struct Handles;
    std::unique_ptr<Handles> handles_;
    bool fullScreen_ = false;
    std::string contextDescription_;
};

}  // namespace Engine
