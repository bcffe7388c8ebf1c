#pragma once
// Scene-wide look: the ambient light every lit surface gets, and linear distance fog that blends
// lit surfaces into the fog colour between the start and end distances from the camera.
#include "engine/math/Color.h"

namespace Engine {

class RenderSettings {
public:
    RenderSettings() = delete;

    static Color AmbientLight();
    static void SetAmbientLight(Color color);
    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(Color color);
    static float FogStartDistance();
    static float FogEndDistance();
    // Throws Base::ArgumentException unless start < end.
    static void SetFogDistances(float start, float end);

    // Back to the defaults (soft grey ambient, no fog).
    static void Reset();
};

}  // namespace Engine
