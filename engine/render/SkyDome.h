#pragma once
// Gives its object's MeshRenderer a sky dome (ProceduralMeshes::SkyDome) in the chosen colours
// when enabled, and builds it again when a colour or the radius changes while enabled. Pair it
// with an unlit material on the renderer. Throws (logged) when enabled on an object without a
// MeshRenderer.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ProceduralMeshes.h"

namespace Engine {

class SkyDome final : public Component {
public:
    static void Describe(FieldTable& table);

    Color HorizonColor() const { return horizonColor_; }
    void SetHorizonColor(Color color);
    Color ZenithColor() const { return zenithColor_; }
    void SetZenithColor(Color color);
    float Radius() const { return radius_; }
    // Throws Base::ArgumentException unless radius > 0.
    void SetRadius(float radius);

protected:
    void OnEnable() override;

private:
    void Build() const;
    void BuildIfEnabled() const;

    Color horizonColor_ = ProceduralMeshes::DayHorizon;
    Color zenithColor_ = ProceduralMeshes::DayZenith;
    float radius_ = 900.0f;
};

}  // namespace Engine
