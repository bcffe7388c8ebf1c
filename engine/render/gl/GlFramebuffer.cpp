/*
 * Gives a render texture a GL framebuffer to draw into and copies the result back to its CPU
 * image. Bind makes the framebuffer on first use and again when its context is gone. ReadBack
 * reads whatever framebuffer is bound, so it must follow Bind and the drawing, before another
 * target is bound.
 */
#include "engine/render/gl/GlFramebuffer.h"

#include "base/Exceptions.h"
#include "engine/render/gl/GlContext.h"

namespace Engine::Gl {

// Leaves the new framebuffer bound.
GlFramebuffer::GlFramebuffer(int width, int height, int depthBits) : context_(GlContext::Live()) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    if (depthBits > 0) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // A request for 16 gets 16 bits; any other positive value gets 24, so 32 also becomes 24.
        glRenderbufferStorage(GL_RENDERBUFFER, depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, width,
                              height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Base::InvalidOperationException("The render texture's framebuffer is incomplete.");
    }
}

GlFramebuffer::~GlFramebuffer() {
    // Once the context has ended, these names could belong to another context's objects, so they
    // are left alone.
    if (GlContext::IsLive(context_)) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        if (depth_ != 0) {
            glDeleteRenderbuffers(1, &depth_);
        }
    }
}

void GlFramebuffer::Bind(const RenderTexture& target) {
    auto* gpu = dynamic_cast<GlFramebuffer*>(target.Gpu());
    // The cast gives null when nothing is attached yet. A framebuffer from an ended context is
    // replaced too, since its name means nothing in the new one.
    if (gpu == nullptr || !GlContext::IsLive(gpu->context_)) {
        auto made = std::make_unique<GlFramebuffer>(target.Width(), target.Height(), target.DepthBits());
        gpu = made.get();
        target.SetGpu(std::move(made));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer_);
}

void GlFramebuffer::ReadBack(RenderTexture& target) {
    Texture& pixels = target.Pixels();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns rows from the bottom up, the order Texture keeps, so no flip is needed.
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.EditPixels32().data());
    // Raises the version, so a GL copy of these pixels is known to be stale.
    pixels.Apply();
}

}  // namespace Engine::Gl
