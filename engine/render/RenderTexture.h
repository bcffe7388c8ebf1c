#pragma once
// A render target a camera can draw into instead of the screen. After a camera renders into it,
// its colour is available on the CPU (Pixels()) for Texture::ReadPixels; headless the camera
// fills it with its clear colour.
#include <memory>

#include "engine/render/GpuResource.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture {
public:
    // Throws Base::ArgumentOutOfRangeException unless both sizes are positive; depthBits is
    // 0, 16 or 24 (anything else throws too).
    RenderTexture(int width, int height, int depthBits);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    int DepthBits() const { return depthBits_; }

    // The colour last rendered into it.
    const Texture& Pixels() const { return pixels_; }
    Texture& Pixels() { return pixels_; }

    // The target Texture::ReadPixels reads from; null for none. The caller keeps it alive while
    // it is active (destroying it clears the slot).
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

    GpuResource* Gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

private:
    Texture pixels_;
    int depthBits_;
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace Engine
