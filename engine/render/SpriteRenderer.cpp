#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::Describe(FieldTable& table) {
    Renderer::Describe(table);
    table.Add("sprite", &SpriteRenderer::sprite_)
        .Add("color", &SpriteRenderer::color_)
        .Add("flipX", &SpriteRenderer::flipX_)
        .Add("flipY", &SpriteRenderer::flipY_);
}

}  // namespace Engine
