#pragma once
// A linked GL shader program built from a vertex and a fragment source (without the version
// line, which is added for the context at hand). Uniform locations are looked up once.
#include <cstdint>
#include <string>

#include "engine/platform/Gl.h"

namespace Engine::Gl {

class GlProgram {
public:
    // Throws Base::InvalidOperationException with the compiler's log when a stage fails.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(program_); }
    // -1 when the program has no such active uniform.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
    std::uint64_t context_;
};

}  // namespace Engine::Gl
