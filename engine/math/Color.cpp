/*
 * Gives Color its indexed access, hex text conversion and tolerant comparison. Both hex directions
 * pass through Color32, so text holds 8 bits per channel and a round trip can change a colour
 * slightly.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

#include "base/Exceptions.h"
#include "engine/math/Color32.h"

namespace Engine {

namespace {

// Member pointers in index order let both operators share one lookup without treating the struct
// as an array.
constexpr float Color::*kChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};

int CheckedChannel(int index) {
    if (index < 0 || index > 3) throw Base::IndexOutOfRangeException("Invalid Color index.", "index");
    return index;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

float& Color::operator[](int index) { return this->*kChannels[CheckedChannel(index)]; }
float Color::operator[](int index) const { return this->*kChannels[CheckedChannel(index)]; }

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Besides fixing the format, the even length keeps text[i + 1] in range below.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::optional<int> high = HexDigit(text[i]);
        const std::optional<int> low = HexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        // "80" becomes 8 * 16 + 0 = 128.
        bytes[i / 2] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    const Color32 bytes(*this);
    // Exactly '#', eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
    return text;
}

// A NaN channel makes the result false, as do equal infinities, whose difference is NaN.
bool ApproxEqual(Color x, Color y, float eps) {
    return std::fabs(x.r - y.r) <= eps && std::fabs(x.g - y.g) <= eps && std::fabs(x.b - y.b) <= eps &&
           std::fabs(x.a - y.a) <= eps;
}

}  // namespace Engine
