#pragma once
// A scene's ambient light and distance fog, set from its file. When enabled it applies its
// fields to RenderSettings, and its setters re-apply them while it is enabled. The one enabled
// last is in effect; disabling that one (e.g. unloading its scene) puts RenderSettings back to
// their defaults.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class SceneLighting final : public Component {
public:
    static void Describe(FieldTable& table);

    Color AmbientLight() const { return ambientLight_; }
    void SetAmbientLight(Color color);
    bool Fog() const { return fog_; }
    void SetFog(bool enabled);
    Color FogColor() const { return fogColor_; }
    void SetFogColor(Color color);
    float FogStartDistance() const { return fogStartDistance_; }
    float FogEndDistance() const { return fogEndDistance_; }
    // Throws Base::ArgumentException unless start < end.
    void SetFogDistances(float start, float end);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Throws Base::ArgumentException (changing nothing) when the fog distances are out of order.
    void Apply() const;
    void ApplyIfInEffect() const;

    Color ambientLight_ = {0.35f, 0.38f, 0.45f, 1.0f};
    bool fog_ = false;
    Color fogColor_ = {0.75f, 0.85f, 0.95f, 1.0f};
    float fogStartDistance_ = 50.0f;
    float fogEndDistance_ = 400.0f;
};

}  // namespace Engine
