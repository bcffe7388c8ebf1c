#pragma once
// Draws the world with OpenGL (the ES 3.0 subset, so the same code serves WebGL2): every enabled
// camera by depth into its target, each pass being opaque lit meshes (ambient, one directional
// light, the point lights nearest the camera, distance fog), then transparent sprites, lines and
// particles and world-space canvases by sorting order and distance; then the screen-space overlay
// (the UI) over the screen.
// It plugs into the frame loop's render phase and serves Camera::Render. A GL context must be
// current while it lives (SdlPlatform makes one).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Engine {

class UiDrawList;
class UiFrameSource;

// The screen-space triangles to draw over the cameras this frame (null for none).
using OverlaySource = std::function<const UiDrawList*()>;

class RenderSystem final : public EngineSystem, public CameraRenderer {
public:
    // Throws Base::InvalidOperationException when a shader does not build.
    RenderSystem();
    ~RenderSystem() override;

    // The render phase: every camera, then the overlay.
    void Render() override;
    void RenderCamera(Camera& camera) override;

    // The UI to draw: its world-space canvases in the cameras, its draw list as the overlay (null
    // for none, the default).
    void SetUi(UiFrameSource* ui);
    // Drawn over the screen after the cameras each frame: the UI's draw list unless replaced;
    // empty for none.
    void SetOverlay(OverlaySource overlay);

    // The screen's pixels as last drawn (call before the frame is presented).
    void ReadScreen(Texture& into) const;

    // Waits until the GPU has finished every command so far (benchmarks on software GL).
    void Finish() const;

    // Draw calls of the last Render().
    int DrawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
