/*
 * Registers the sprite, tint and flip fields after the base Renderer's, so one table holds both
 * sets.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::Describe(FieldTable& table) {
    Renderer::Describe(table);
    table.Add("sprite", &SpriteRenderer::sprite_)
        .Add("color", &SpriteRenderer::color_)
        .Add("flipX", &SpriteRenderer::flipX_)
        .Add("flipY", &SpriteRenderer::flipY_);
}

}  // namespace Engine
