/*
 * Gives each Texture a GL object on first use and keeps it current by comparing versions at every
 * Bind. Upload works on whatever texture is bound, so Bind must select the unit and bind the name
 * before calling it.
 */
#include "engine/render/gl/GlTexture.h"

#include "engine/render/gl/GlContext.h"

namespace Engine::Gl {

GlTexture::GlTexture() : context_(GlContext::Live()) { glGenTextures(1, &name_); }

GlTexture::~GlTexture() {
    if (GlContext::IsLive(context_)) {
        glDeleteTextures(1, &name_);
    }
}

void GlTexture::Bind(const Texture& texture, int unit) {
    auto* gpu = dynamic_cast<GlTexture*>(texture.Gpu());
    if (gpu == nullptr || !GlContext::IsLive(gpu->context_)) {
        auto made = std::make_unique<GlTexture>();
        gpu = made.get();
        texture.SetGpu(std::move(made));
    }
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, gpu->name_);
    if (gpu->version_ != texture.Version()) {
        gpu->Upload(texture);
    }
}

void GlTexture::Upload(const Texture& texture) {
    // Rows are tightly packed: at width 3 a row takes 12 bytes, which an alignment of 8 would read
    // as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels32().data());
    const GLint filter = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so a filter
    // without them has to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Filter and wrap are applied only here, so a change to them shows once the version differs.
    version_ = texture.Version();
}

}  // namespace Engine::Gl
