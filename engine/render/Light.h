#pragma once
// A light on a scene object. A directional light shines along its transform's +Z everywhere; a
// point light shines from its position, fading to nothing at its range. Colour times intensity
// is what reaches a surface facing it. The renderer uses the first enabled directional light and
// the point lights nearest the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

enum class LightType { Directional, Point };

class Light final : public Component {
public:
    static void Describe(FieldTable& table);

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& Enabled();

    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    // Negative values count as 0.
    void SetIntensity(float intensity);
    float Range() const { return range_; }
    void SetRange(float range);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type_ = LightType::Point;
    Engine::Color color_ = Engine::Color::White();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace Engine
