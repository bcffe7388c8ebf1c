#include "engine/render/Material.h"

namespace Engine {

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (property == MainTextureProperty) {
        mainTextureOffset_ = offset;
    }
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    return property == MainTextureProperty ? mainTextureOffset_ : Vector2::Zero();
}

}  // namespace Engine
