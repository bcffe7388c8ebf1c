#pragma once
// Which GL context the renderer's objects belong to. GL objects made under one context are
// deleted only while that context is still alive; after it is gone their names mean nothing and
// deleting them would touch the wrong context (or none).
#include <cstdint>

namespace Engine::Gl {

class GlContext {
public:
    GlContext() = delete;

    // A new context became current: returns its generation (never 0).
    static std::uint64_t Begin();
    // The current context is about to go away.
    static void End();
    // 0 when no context is alive.
    static std::uint64_t Live();
    static bool IsLive(std::uint64_t generation) { return generation != 0 && generation == Live(); }
    // The shader version line: "#version 330 core" on desktop GL, "#version 300 es" on GL ES.
    static const char* ShaderVersionLine();
};

}  // namespace Engine::Gl
