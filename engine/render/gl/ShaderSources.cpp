/*
 * Holds the GLSL text of two programs, one lit and one unlit. In the lit pair the vertex stage
 * works out ambient and directional light and the fragment stage adds point lights and then fog.
 * Names and types of the out and in variables must agree within a pair, or linking fails.
 */
#include "engine/render/gl/ShaderSources.h"

namespace Engine::Gl::ShaderSources {

// uUvTransform holds the scale in xy and the offset in zw: a coordinate of 0.5 with scale 2 and
// offset 0.25 becomes 1.25. With uLit at 0 the light is plain white, which leaves the base colour
// unchanged.
const char* const LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    // Faces are flat, so the directional light is the same all over one: light it per vertex.
    vLight = uLit != 0 ? uAmbient + uLightColor * max(dot(vNormal, -uLightDirection), 0.0) : vec3(1.0);
    gl_Position = uViewProjection * world;
}
)";

// The array size and loop bound of 8 must match MaxPointLights. A light fades with the square of
// the remaining range: at distance 5 of range 10, fade is 0.5 and counts as 0.25. Surfaces turned
// away still get a quarter of it. Fog runs from uFog.x to uFog.y and is on when uFog.z exceeds
// 0.5: from 20 to 60, a point at 30 keeps 0.75 of its colour.
const char* const LitFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vLight;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform int uLit;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = vColor * uTint * texture(uTexture, vUv);
    vec3 light = vLight;
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPositionRange[i].xyz - vWorldPosition;
        float distance = length(toLight);
        float fade = clamp(1.0 - distance / max(uPointPositionRange[i].w, 1e-4), 0.0, 1.0);
        float facing = max(dot(vNormal, toLight / max(distance, 1e-4)), 0.0) * 0.75 + 0.25;
        light += uPointColor[i] * fade * fade * facing;
    }
    vec3 color = base.rgb * light;
    if (uLit != 0 && uFog.z > 0.5) {
        float distance = length(vWorldPosition - uCameraPosition);
        float visible = clamp((uFog.y - distance) / (uFog.y - uFog.x), 0.0, 1.0);
        color = mix(uFogColor, color, visible);
    }
    fragColor = vec4(color, base.a);
}
)";

// Here location 1 is the texture coordinate and 2 the colour, unlike LitVertex, so a vertex array
// laid out for the lit shader does not fit. Positions are already in world space.
const char* const UnlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const UnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace Engine::Gl::ShaderSources
