/*
 * Keeps one process-wide set of ambient light and fog values, which the static accessors read and
 * write and RenderSystem reads for each camera it draws. There is no locking.
 */
#include "engine/render/RenderSettings.h"

#include "base/Exceptions.h"

namespace Engine {
namespace {

struct Settings {
    Color ambient = {0.35f, 0.38f, 0.45f, 1.0f};
    bool fog = false;
    Color fogColor = {0.75f, 0.85f, 0.95f, 1.0f};
    float fogStart = 50.0f;
    float fogEnd = 400.0f;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

Color RenderSettings::AmbientLight() { return Current().ambient; }
void RenderSettings::SetAmbientLight(Color color) { Current().ambient = color; }
bool RenderSettings::Fog() { return Current().fog; }
void RenderSettings::SetFog(bool enabled) { Current().fog = enabled; }
Color RenderSettings::FogColor() { return Current().fogColor; }
void RenderSettings::SetFogColor(Color color) { Current().fogColor = color; }
float RenderSettings::FogStartDistance() { return Current().fogStart; }
float RenderSettings::FogEndDistance() { return Current().fogEnd; }

void RenderSettings::SetFogDistances(float start, float end) {
    // Written as a negation so that NaN is refused too. The check comes before both writes, so a
    // refused call leaves the old distances in place.
    if (!(start < end)) {
        throw Base::ArgumentException("The fog must start before it ends.", "start");
    }
    Current().fogStart = start;
    Current().fogEnd = end;
}

// Assigning a fresh object also resets fields added to Settings later.
void RenderSettings::Reset() { Current() = Settings{}; }

}  // namespace Engine
