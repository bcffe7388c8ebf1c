#pragma once
// A rectangle of a texture drawn as a picture: by sprite renderers in the world (Size() world
// units, 1 unit per PixelsPerUnit() pixels) and by UI images. Sprites are shared assets.
#include <memory>
#include <string>

#include "engine/core/SharedAssetField.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite {
public:
    // The whole texture, pivot at its centre. Throws Base::ArgumentNullException for a null
    // texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);
    // A part of the texture (pixels, origin bottom left); pivot in 0..1 of the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates (0..1) of the rectangle's corners.
    Vector2 UvMin() const;
    Vector2 UvMax() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

// A sprite field of a component: clones share the sprite.
template <>
struct FieldTraits<std::shared_ptr<Sprite>> : SharedAssetFieldTraits<Sprite> {};

}  // namespace Engine
