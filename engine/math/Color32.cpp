/*
 * Converts between float and byte channels, with ToByte doing the clamping and rounding for both
 * conversion and blending.
 */
#include "engine/math/Color32.h"

#include <cmath>

namespace Engine {

namespace {

// Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
    // From 100 to 200 at t = 2 the blend is 300, which ToByte clamps to 255.
    return ToByte(Mathf::LerpUnclamped(x, y, t) / 255.0f);
}

}  // namespace

Color32::Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

}  // namespace Engine
