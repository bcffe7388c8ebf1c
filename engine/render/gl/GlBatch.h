#pragma once
// Streams unlit, textured, coloured triangles (sprites, lines, particles, UI) to the GPU in as few
// draws as the textures allow: triangles collect until the texture changes or Flush(). Vertex
// layout: position (location 0), texture coordinates (1), colour (2). The buffers only grow, so
// a warmed-up batch allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Gl.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine::Gl {

class GlBatch {
public:
    GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;
    ~GlBatch();

    // Starts drawing with this projection; `fallback` textures the untextured triangles.
    void Begin(const Matrix4x4& viewProjection, const Texture& fallback);
    // Flushes first when the texture changes; null means the fallback.
    void SetTexture(const Texture* texture);
    std::uint32_t AddVertex(Vector3 position, Vector2 uv, Color32 color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order around the quad.
    void AddQuad(const Vector3 (&corners)[4], Vector2 uvMin, Vector2 uvMax, Color32 color);
    void Flush();
    // Draw calls made so far.
    std::int64_t Draws() const { return draws_; }

private:
    struct Vertex {
        float position[3];
        float uv[2];
        std::uint8_t color[4];
    };

    GlProgram program_;
    GLint viewProjection_;
    GLint texture_;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::uint64_t context_;
    const Texture* fallback_ = nullptr;
    const Texture* current_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::int64_t draws_ = 0;
};

}  // namespace Engine::Gl
