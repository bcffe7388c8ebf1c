#pragma once
// A UI picture of a whole texture (or the part uvRect names), tinted by the colour.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    static void Describe(FieldTable& table);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // Texture coordinates (0..1) of the part shown.
    Rect UvRect() const { return {uvPosition_, uvSize_}; }
    void SetUvRect(Rect rect) {
        uvPosition_ = rect.position();
        uvSize_ = rect.size();
    }
    // Makes the rectangle the texture's size in canvas units.
    void SetNativeSize();

    void Draw(UiDrawList& list, const UiElementFrame& frame) const override;

private:
    std::shared_ptr<Texture> texture_;
    Vector2 uvPosition_ = Vector2::Zero();
    Vector2 uvSize_ = Vector2::One();
};

}  // namespace Engine
