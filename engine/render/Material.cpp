/*
 * Gives access to the main texture's offset by property name and fills a material from scene JSON.
 * The reader changes just the keys it meets, through the material's own setters, so the rest keep
 * their earlier values.
 */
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

// Keys are applied one at a time as they are met, so when a later one throws, the earlier ones
// have already changed the field.
void FieldJson<Material>::Read(const nlohmann::json& value, Material& field, FieldReadContext& context) {
    if (!value.is_object()) {
        FieldJsonDetail::ThrowExpected("a material object such as {\"color\": \"#FF0000\"}", value);
    }
    for (const auto& [key, item] : value.items()) {
        if (key == "color") {
            field.SetColor(FieldJsonDetail::ReadColor(item));
        } else if (key == "texture") {
            std::shared_ptr<Texture> texture;
            FieldJson<std::shared_ptr<Texture>>::Read(item, texture, context);
            field.SetMainTexture(std::move(texture));
        } else if (key == "offset" || key == "scale") {
            Vector2 vector;
            FieldJson<Vector2>::Read(item, vector, context);
            key == "offset" ? field.SetMainTextureOffset(vector) : field.SetMainTextureScale(vector);
        } else if (key == "lit") {
            bool lit = true;
            FieldJson<bool>::Read(item, lit, context);
            field.SetLit(lit);
        } else {
            // Unknown keys are errors, so a misspelt "colour" is reported instead of silently
            // leaving the default tint.
            throw FieldValueError("a material has no key " + FieldJsonDetail::Quoted(key) +
                                  " (color, texture, offset, scale, lit)");
        }
    }
}

}  // namespace Engine
