#pragma once
// What the renderer draws of the UI each frame: the screen-space overlay, and the world-space
// canvases the cameras draw among the transparent objects. The UI service provides it; whoever
// makes the RenderSystem hands it over (RenderSystem::SetUi).
#include <span>

#include "engine/render/UiDrawList.h"
#include "engine/render/WorldCanvasDraw.h"

namespace Engine {

class UiFrameSource {
public:
    // This frame's screen-space triangles.
    virtual const UiDrawList& FrameDrawList() = 0;
    // This frame's world-space canvases.
    virtual std::span<const WorldCanvasDraw> FrameWorldCanvases() = 0;

protected:
    ~UiFrameSource() = default;
};

}  // namespace Engine
