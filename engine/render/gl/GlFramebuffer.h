#pragma once
// The GL side of a RenderTexture: a framebuffer with an RGBA8 colour buffer and, when asked for,
// a depth buffer.
#include <cstdint>

#include "engine/platform/Gl.h"
#include "engine/render/GpuResource.h"
#include "engine/render/RenderTexture.h"

namespace Engine::Gl {

class GlFramebuffer final : public GpuResource {
public:
    // Binds the target's framebuffer for drawing, making it first.
    static void Bind(const RenderTexture& target);
    // Copies what was drawn into the target's CPU pixels (while it is bound).
    static void ReadBack(RenderTexture& target);

    GlFramebuffer(int width, int height, int depthBits);
    ~GlFramebuffer() override;

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    std::uint64_t context_;
};

}  // namespace Engine::Gl
