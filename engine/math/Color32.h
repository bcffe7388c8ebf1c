#pragma once
// An RGBA colour with one byte per channel, 0..255.
#include <cstdint>

#include "engine/math/Color.h"

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to 0..1, scaled to 0..255 and rounded to the nearest byte.
    explicit Color32(Color color);
    // Each channel divided by 255.
    operator Color() const;

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // Rounds each channel to the nearest byte and clamps it to 0..255.
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t);
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

}  // namespace Engine
