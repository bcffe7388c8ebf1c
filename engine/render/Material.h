#pragma once
// How a renderer's surface looks: a tint colour multiplied with the vertex colours and with an
// optional main texture, whose coordinates are scaled and offset. Every renderer owns its own
// material (copied into clones); the texture is shared.
#include <memory>
#include <string_view>

#include "engine/core/FieldJson.h"
#include "engine/core/FieldTraits.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material {
public:
    // The name the main texture goes by in texture-property calls.
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
    Vector2 MainTextureOffset() const { return mainTextureOffset_; }
    void SetMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }
    Vector2 MainTextureScale() const { return mainTextureScale_; }
    void SetMainTextureScale(Vector2 scale) { mainTextureScale_ = scale; }
    // By property name; only the main texture has one, other names are ignored.
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    // Light and fog apply (meshes); unlit surfaces show their colours as they are.
    bool Lit() const { return lit_; }
    void SetLit(bool lit) { lit_ = lit; }

private:
    Engine::Color color_ = Engine::Color::White();
    std::shared_ptr<Texture> mainTexture_;
    Vector2 mainTextureOffset_;
    Vector2 mainTextureScale_ = Vector2::One();
    bool lit_ = true;
};

// A material field of a component: a clone gets its own copy (sharing the texture).
template <>
struct FieldTraits<Material> {
    static void Copy(const Material& from, Material& to) { to = from; }
    static void Remap(Material&, const ReferenceRemap&) {}
};

// A material in a scene file: {"color": ..., "texture": name, "offset": [x, y], "scale": [x, y],
// "lit": bool}, every key optional; keys left out keep the component's default material.
template <>
struct FieldJson<Material> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Material& field, FieldReadContext& context);
};

}  // namespace Engine
