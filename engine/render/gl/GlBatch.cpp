/*
 * Gathers triangles in CPU arrays and sends them to GL in one draw per Flush(). Begin sets the
 * projection and fallback texture; SetTexture flushes only when the texture really changes. The
 * texture is held as a plain pointer until the flush, so it must outlive the triangles waiting on
 * it. The last triangles need a closing Flush(), as the destructor draws nothing.
 */
#include "engine/render/gl/GlBatch.h"

#include <cstddef>

#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/ShaderSources.h"

namespace Engine::Gl {

// Needs a current GL context. Its generation is remembered so the destructor deletes the GL names
// only while that same context is alive.
GlBatch::GlBatch()
    : program_(ShaderSources::UnlitVertex, ShaderSources::UnlitFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      texture_(program_.Uniform("uTexture")),
      context_(GlContext::Live()) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array object records this binding, which is why Flush can fill the index buffer
    // after binding only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so colour bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

GlBatch::~GlBatch() {
    if (GlContext::IsLive(context_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

void GlBatch::Begin(const Matrix4x4& viewProjection, const Texture& fallback) {
    // Waiting triangles belong to the previous projection and must be drawn before the uniform
    // changes.
    Flush();
    fallback_ = &fallback;
    current_ = &fallback;
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.Data());
    glUniform1i(texture_, 0);
}

void GlBatch::SetTexture(const Texture* texture) {
    // Null is resolved before comparing, so switching between null and the fallback texture itself
    // causes no flush.
    const Texture* wanted = texture != nullptr ? texture : fallback_;
    if (wanted != current_) {
        Flush();
        current_ = wanted;
    }
}

// The returned index holds only until the next flush empties the arrays, so choose the texture
// before adding a shape's vertices.
std::uint32_t GlBatch::AddVertex(Vector3 position, Vector2 uv, Color32 color) {
    vertices_.push_back({{position.x, position.y, position.z}, {uv.x, uv.y}, {color.r, color.g, color.b, color.a}});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void GlBatch::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

// Corner 0 takes uvMin and corner 2 uvMax, so corner 1 must be the one above corner 0 in texture
// space, and corner 3 the one beside it.
void GlBatch::AddQuad(const Vector3 (&corners)[4], Vector2 uvMin, Vector2 uvMax, Color32 color) {
    const std::uint32_t first = AddVertex(corners[0], uvMin, color);
    AddVertex(corners[1], {uvMin.x, uvMax.y}, color);
    AddVertex(corners[2], uvMax, color);
    AddVertex(corners[3], {uvMax.x, uvMin.y}, color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void GlBatch::Flush() {
    // Vertices without triangles are dropped too; otherwise they would shift the indices of the
    // next batch.
    if (indices_.empty() || current_ == nullptr) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    // Other code may have switched programs since Begin, so the program is selected again for each
    // draw.
    program_.Use();
    GlTexture::Bind(*current_, 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Giving the buffer fresh storage each time lets the driver avoid waiting for a draw that
    // still reads the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++draws_;
    glBindVertexArray(0);
    vertices_.clear();
    indices_.clear();
}

}  // namespace Engine::Gl
