/*
 * Collects vertices and indices in two shared arrays and cuts them into commands, one per run of
 * the same texture. Vertices and triangles go to the last command, so SetTexture must come before
 * the geometry that uses it.
 */
#include "engine/render/UiDrawList.h"

namespace Engine {

void UiDrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

// Only the last command is compared, because merging with an earlier one would change the drawing
// order: textures A, B, A give three commands.
void UiDrawList::SetTexture(const Texture* texture) {
    if (!commands_.empty() && commands_.back().texture == texture) {
        return;
    }
    UiDrawCommand command;
    command.texture = texture;
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    commands_.push_back(command);
}

// Geometry added before any SetTexture call gets an untextured command, so back() always has an
// element.
UiDrawCommand& UiDrawList::Current() {
    if (commands_.empty()) {
        SetTexture(nullptr);
    }
    return commands_.back();
}

std::uint32_t UiDrawList::AddVertex(Vector2 position, Vector2 uv, Color32 color) {
    UiDrawCommand& command = Current();
    vertices_.push_back({position, uv, color});
    // The count before the increment is the new vertex's index within its command; it restarts at
    // 0 with each command.
    return command.vertexCount++;
}

// The indices must come from AddVertex calls made since the current command began; they are stored
// without adding firstVertex.
void UiDrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    UiDrawCommand& command = Current();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    command.indexCount += 3;
}

void UiDrawList::AddQuad(const Texture* texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                         Color32 color) {
    SetTexture(texture);
    const std::uint32_t a = AddVertex(min, uvMin, color);
    const std::uint32_t b = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    const std::uint32_t c = AddVertex(max, uvMax, color);
    const std::uint32_t d = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    // Both triangles share the diagonal from min to max, so four vertices give six indices.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace Engine
