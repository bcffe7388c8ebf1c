/*
 * Copies a component's ambient light and fog into the global RenderSettings. A single static
 * pointer records which component is in effect: OnEnable takes it over, and setters store their
 * value first, then push all fields only if this component holds it. A component overtaken by a
 * later one just stores its values.
 */
#include "engine/render/SceneLighting.h"

#include "base/Exceptions.h"
#include "engine/render/RenderSettings.h"

namespace Engine {
namespace {

const SceneLighting*& InEffect() {
    static const SceneLighting* inEffect = nullptr;
    return inEffect;
}

}  // namespace

void SceneLighting::Describe(FieldTable& table) {
    table.Add("ambientLight", &SceneLighting::ambientLight_)
        .Add("fog", &SceneLighting::fog_)
        .Add("fogColor", &SceneLighting::fogColor_)
        .Add("fogStartDistance", &SceneLighting::fogStartDistance_, FieldLimit::Between(0, 1e7))
        .Add("fogEndDistance", &SceneLighting::fogEndDistance_, FieldLimit::Between(0, 1e7))
        .Require<SceneLighting>(
            "fogEndDistance",
            [](const SceneLighting& lighting) { return lighting.fogStartDistance_ < lighting.fogEndDistance_; },
            "the fog must end beyond fogStartDistance");
}

void SceneLighting::SetAmbientLight(Color color) {
    ambientLight_ = color;
    ApplyIfInEffect();
}

void SceneLighting::SetFog(bool enabled) {
    fog_ = enabled;
    ApplyIfInEffect();
}

void SceneLighting::SetFogColor(Color color) {
    fogColor_ = color;
    ApplyIfInEffect();
}

void SceneLighting::SetFogDistances(float start, float end) {
    // Written as a negation so that NaN is refused too; equal distances such as 50 and 50 also
    // throw.
    if (!(start < end)) {
        throw Base::ArgumentException("The fog must start before it ends.", "start");
    }
    fogStartDistance_ = start;
    fogEndDistance_ = end;
    ApplyIfInEffect();
}

void SceneLighting::OnEnable() {
    // Apply can throw, so it runs before the slot changes and a refused component never becomes
    // the one in effect.
    Apply();
    InEffect() = this;
}

void SceneLighting::OnDisable() {
    // With A enabled and then B, disabling A changes nothing, while disabling B restores the
    // defaults and not A's values.
    if (InEffect() == this) {
        InEffect() = nullptr;
        RenderSettings::Reset();
    }
}

void SceneLighting::Apply() const {
    // First, as it is the one that can refuse.
    RenderSettings::SetFogDistances(fogStartDistance_, fogEndDistance_);
    RenderSettings::SetAmbientLight(ambientLight_);
    RenderSettings::SetFog(fog_);
    RenderSettings::SetFogColor(fogColor_);
}

void SceneLighting::ApplyIfInEffect() const {
    if (InEffect() == this) {
        Apply();
    }
}

}  // namespace Engine
