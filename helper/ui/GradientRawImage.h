#pragma once
// Paints its raw image with a vertical two-colour gradient: a 1 × 2 texture, bottom colour below,
// top colour above, stretched by bilinear filtering.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace Vesk::Helper::UI {

class GradientRawImage : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Stores both colours and builds a new gradient texture; the one it replaces is released.
    void SetColors(Engine::Color topColor, Engine::Color bottomColor);
    Engine::Color GetTopColor() const { return topColor_; }
    Engine::Color GetBottomColor() const { return bottomColor_; }

    std::shared_ptr<Engine::Texture> backgroundTexture;

private:
    void UpdateImage();

    Engine::Color topColor_ = Engine::Color::White();
    Engine::Color bottomColor_ = Engine::Color::White();
    Engine::Ref<Engine::RawImage> image_;
};

}  // namespace Vesk::Helper::UI
