/*
 * Compiles two shader stages, links them into a program and turns a failure of either step into an
 * exception carrying the GL log. The destructor does not run when the constructor throws, so each
 * failure path deletes by hand what was made before it.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include "base/Exceptions.h"
#include "engine/render/gl/GlContext.h"

namespace Engine::Gl {
namespace {

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line ahead of the code, so it goes in as the first of two strings
    // that GL joins.
    const char* parts[] = {GlContext::ShaderVersionLine(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zero byte keeps the text terminated even when the reported length is 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw Base::InvalidOperationException(std::string(stage == GL_VERTEX_SHADER ? "Vertex" : "Fragment") +
                                              " shader failed: " + log.data());
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : context_(GlContext::Live()) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader already exists here and nothing else would free it.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and goes away with the program, so this is
    // right whether or not linking worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        glDeleteProgram(program_);
        throw Base::InvalidOperationException(std::string("Shader program failed to link: ") + log.data());
    }
}

GlProgram::~GlProgram() {
    if (GlContext::IsLive(context_)) {
        glDeleteProgram(program_);
    }
}

}  // namespace Engine::Gl
