#pragma once
// The GL copy of a Texture: made at first use, re-uploaded when the texture's version changes.
#include <cstdint>

#include "engine/platform/Gl.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Texture.h"

namespace Engine::Gl {

class GlTexture final : public GpuResource {
public:
    // Binds the texture's GL copy to the texture unit, making or refreshing it first.
    static void Bind(const Texture& texture, int unit);

    GlTexture();
    ~GlTexture() override;

private:
    void Upload(const Texture& texture);

    GLuint name_ = 0;
    std::uint64_t context_;
    std::uint64_t version_ = 0;
};

}  // namespace Engine::Gl
