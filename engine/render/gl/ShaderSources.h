#pragma once
// GLSL sources of the renderer, written for both GLSL 3.30 core and GLSL ES 3.00 (the version
// line is added by GlProgram).
namespace Engine::Gl::ShaderSources {

// Flat or smooth lit surfaces with vertex colours, a tinted texture, ambient light, one
// directional light, point lights and linear distance fog.
extern const char* const LitVertex;
extern const char* const LitFragment;
// Textured, coloured triangles without light.
extern const char* const UnlitVertex;
extern const char* const UnlitFragment;

// The most point lights one draw takes (the nearest ones win).
inline constexpr int MaxPointLights = 8;

}  // namespace Engine::Gl::ShaderSources
