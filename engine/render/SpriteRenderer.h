#pragma once
// Draws a sprite in the world: a quad of the sprite's size in world units (scaled by the
// transform), facing along the object's -Z (towards a camera behind it), tinted by colour with
// alpha, ordered among transparent things by sorting order.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    static void Describe(FieldTable& table);

    RendererKind Kind() const override { return RendererKind::Sprite; }

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

private:
    std::shared_ptr<Engine::Sprite> sprite_;
    Engine::Color color_ = Engine::Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace Engine
