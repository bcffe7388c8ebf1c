/*
 * Validates and stores a rectangle of a texture with its pivot and scale, and converts that
 * rectangle from pixels to texture coordinates. Both Create overloads end in the public
 * constructor, so its checks hold however a sprite is made.
 */
#include "engine/render/Sprite.h"

#include "base/Exceptions.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    if (!texture_) {
        throw Base::ArgumentNullException("A sprite needs a texture.", "texture");
    }
    // Size() divides by this value, so zero, negatives and NaN are refused here.
    if (!(pixelsPerUnit_ > 0.0f)) {
        throw Base::ArgumentOutOfRangeException("Pixels per unit must be positive.", "pixelsPerUnit");
    }
    // The name is copied once; renaming the texture later leaves the sprite's name as it was.
    name_ = texture_->Name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Checked ahead of the constructor because the texture's size is read just below.
    if (!texture) {
        throw Base::ArgumentNullException("A sprite needs a texture.", "texture");
    }
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

Vector2 Sprite::UvMin() const {
    const auto width = static_cast<float>(texture_->Width());
    const auto height = static_cast<float>(texture_->Height());
    return {rect_.xMin() / width, rect_.yMin() / height};
}

Vector2 Sprite::UvMax() const {
    const auto width = static_cast<float>(texture_->Width());
    const auto height = static_cast<float>(texture_->Height());
    return {rect_.xMax() / width, rect_.yMax() / height};
}

}  // namespace Engine
