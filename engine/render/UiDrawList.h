#pragma once
// The UI of one frame as screen-space triangles in pixels (origin bottom left), textured and
// coloured, in drawing order. Consecutive triangles with the same texture form one command;
// each command's indices count from its own first vertex. Clear() keeps the capacity, so a
// warmed-up list allocates nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

struct UiDrawCommand {
    const Texture* texture = nullptr;  // null: untextured (plain colour)
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class UiDrawList {
public:
    void Clear();

    // Starts a new command unless the last one already uses this texture.
    void SetTexture(const Texture* texture);
    // Returns the vertex's index within the current command.
    std::uint32_t AddVertex(Vector2 position, Vector2 uv, Color32 color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // An axis-aligned quad from `min` to `max` mapped to the texture rectangle uvMin..uvMax.
    void AddQuad(const Texture* texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color);

    std::span<const UiDrawCommand> Commands() const { return commands_; }
    std::span<const UiVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    bool Empty() const { return indices_.empty(); }

private:
    UiDrawCommand& Current();

    std::vector<UiDrawCommand> commands_;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
