/*
 * Keeps one shared list of lights that OnEnable appends to and OnDisable removes from, and holds
 * intensity and range at 0 or above when set from code.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Light*>& EnabledList() {
    static std::vector<Light*> enabled;
    return enabled;
}

}  // namespace

void Light::Describe(FieldTable& table) {
    table.Add("type", &Light::type_)
        .Add("color", &Light::color_)
        .Add("intensity", &Light::intensity_, FieldLimit::Between(0, 1000))
        .Add("range", &Light::range_, FieldLimit::Between(0, 1e6));
}

const std::vector<Light*>& Light::Enabled() { return EnabledList(); }

// With 0 as the first argument, std::max also turns NaN into 0.
void Light::SetIntensity(float intensity) { intensity_ = std::max(0.0f, intensity); }

void Light::SetRange(float range) { range_ = std::max(0.0f, range); }

void Light::OnEnable() { EnabledList().push_back(this); }

void Light::OnDisable() {
    auto& enabled = EnabledList();
    // std::remove keeps the remaining lights in the order they were enabled.
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

}  // namespace Engine
