#include "engine/render/gl/GlContext.h"

#include "engine/platform/Gl.h"

namespace Engine::Gl {
namespace {

std::uint64_t& LiveGeneration() {
    static std::uint64_t live = 0;
    return live;
}

std::uint64_t& LastGeneration() {
    static std::uint64_t last = 0;
    return last;
}

}  // namespace

std::uint64_t GlContext::Begin() { return LiveGeneration() = ++LastGeneration(); }

void GlContext::End() { LiveGeneration() = 0; }

std::uint64_t GlContext::Live() { return LiveGeneration(); }

const char* GlContext::ShaderVersionLine() {
    // ES gives ints different default precisions per stage; uniforms shared by both must agree.
    return IsDesktopGl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

}  // namespace Engine::Gl
