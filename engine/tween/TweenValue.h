#pragma once
// The value a tween animates, as up to four floats (one per component of a float, vector or
// colour); unused components stay zero.
#include <array>
#include <cmath>

namespace Engine {

struct TweenValue {
    std::array<float, 4> components{};

    float& operator[](std::size_t i) { return components[i]; }
    float operator[](std::size_t i) const { return components[i]; }

    friend TweenValue operator+(const TweenValue& a, const TweenValue& b) {
        return {{a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]}};
    }
    friend TweenValue operator-(const TweenValue& a, const TweenValue& b) {
        return {{a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]}};
    }
    friend TweenValue operator*(const TweenValue& a, float s) { return {{a[0] * s, a[1] * s, a[2] * s, a[3] * s}}; }

    // Euclidean length, the distance a speed-based tween covers.
    float Length() const {
        return std::sqrt(components[0] * components[0] + components[1] * components[1] + components[2] * components[2] +
                         components[3] * components[3]);
    }
};

}  // namespace Engine
