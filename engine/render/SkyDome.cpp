/*
 * Builds a dome mesh from two colours and a radius and hands it to the MeshRenderer on the same
 * object. The setters store the new value first, then rebuild only while the component is active
 * and enabled. A change made while disabled is kept in the fields and takes effect when OnEnable
 * builds.
 */
#include "engine/render/SkyDome.h"

#include <string>

#include "base/Exceptions.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

void SkyDome::Describe(FieldTable& table) {
    table.Add("horizonColor", &SkyDome::horizonColor_)
        .Add("zenithColor", &SkyDome::zenithColor_)
        .Add("radius", &SkyDome::radius_, FieldLimit::Above(0, 1e6))
        .Require<SkyDome>(
            "", [](const SkyDome& dome) { return dome.GetComponent<MeshRenderer>() != nullptr; },
            "a SkyDome needs a MeshRenderer on the same object");
}

void SkyDome::SetHorizonColor(Color color) {
    horizonColor_ = color;
    BuildIfEnabled();
}

void SkyDome::SetZenithColor(Color color) {
    zenithColor_ = color;
    BuildIfEnabled();
}

void SkyDome::SetRadius(float radius) {
    // The negated comparison also refuses NaN, which a plain radius <= 0 would let through.
    if (!(radius > 0.0f)) {
        throw Base::ArgumentException("A sky dome needs a radius above 0.", "radius");
    }
    radius_ = radius;
    BuildIfEnabled();
}

void SkyDome::OnEnable() { Build(); }

void SkyDome::Build() const {
    auto* renderer = GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        throw Base::InvalidOperationException("SkyDome on \"" + Name() + "\" needs a MeshRenderer on the same object.");
    }
    // Describe registers radius_ by member pointer, a path that bypasses SetRadius, so the check
    // is repeated here.
    if (!(radius_ > 0.0f)) {
        throw Base::ArgumentException("A sky dome needs a radius above 0.", "radius");
    }
    renderer->SetSharedMesh(ProceduralMeshes::SkyDome(horizonColor_, zenithColor_, radius_));
}

void SkyDome::BuildIfEnabled() const {
    if (IsActiveAndEnabled()) {
        Build();
    }
}

}  // namespace Engine
