#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"

namespace Engine {
namespace {

RandomState MakeState(std::uint32_t seed) {
    // splitmix64 spreads the seed over the four words.
    std::uint64_t x = seed;
    const auto next = [&x] {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    RandomState state;
    for (std::size_t i = 0; i < state.words.size(); i += 2) {
        const std::uint64_t z = next();
        state.words[i] = static_cast<std::uint32_t>(z);
        state.words[i + 1] = static_cast<std::uint32_t>(z >> 32);
    }
    return state;
}

RandomState& Current() {
    static RandomState state = MakeState(0);
    return state;
}

std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// xoshiro128**.
std::uint32_t NextWord() {
    auto& s = Current().words;
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

// A uniform integer in [0, bound) for bound > 0 (multiply and reject the biased low part).
std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{NextWord()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{NextWord()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// A uniform float in [-1, 1] on a grid of 2^24 + 1 points, both ends included.
float Signed() { return Random::Value() * 2.0f - 1.0f; }

// Points in the cube [-1, 1]^3. The draws are sequenced: the order in which a function's
// arguments are evaluated differs between compilers.
Vector3 SignedCubePoint() {
    const float x = Signed();
    const float y = Signed();
    const float z = Signed();
    return {x, y, z};
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Current() = MakeState(seed); }

RandomState Random::State() { return Current(); }

void Random::SetState(const RandomState& state) {
    if (state == RandomState{}) {
        throw Base::ArgumentException("A random state cannot be all zero.", "state");
    }
    Current() = state;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Range(float min, float max) {
    const float t = Value();
    const float value = min + (max - min) * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    constexpr float kTop = 16777215.0f;  // 2^24 - 1: the top 24 bits map exactly onto [0, 1]
    return static_cast<float>(NextWord() >> 8) / kTop;
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const Vector2 point(x, y);
        if (point.SqrMagnitude() <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 point = SignedCubePoint();
        if (point.SqrMagnitude() <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    // Points inside the ball have uniform directions; the smallest are dropped before scaling.
    for (;;) {
        const Vector3 point = SignedCubePoint();
        const float lengthSquared = point.SqrMagnitude();
        if (lengthSquared <= 1.0f && lengthSquared > 1e-6f) {
            const float length = std::sqrt(lengthSquared);
            return {point.x / length, point.y / length, point.z / length};
        }
    }
}

Quaternion Random::RotationUniform() {
    // A uniform point on the unit 3-sphere is a uniform rotation (no trigonometry, so the
    // result is the same with every math library).
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const float w = Signed();
        const float lengthSquared = x * x + y * y + z * z + w * w;
        if (lengthSquared <= 1.0f && lengthSquared > 1e-6f) {
            const float length = std::sqrt(lengthSquared);
            return {x / length, y / length, z / length, w / length};
        }
    }
}

}  // namespace Engine
