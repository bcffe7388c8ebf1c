#pragma once
// The engine's random source: xoshiro128** with our own mappings to ranges, so that a seed gives
// the same numbers on every platform and standard library. Starts as if InitState(0) was called.
#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct RandomState {
    std::array<std::uint32_t, 4> words{};
    friend bool operator==(const RandomState&, const RandomState&) = default;
};

class Random {
public:
    Random() = delete;

    static void InitState(std::uint32_t seed);
    static RandomState State();
    // Throws Base::ArgumentException for the all-zero state, which never leaves zero.
    static void SetState(const RandomState& state);

    // An int in [minInclusive, maxExclusive), without bias; minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // A float between min and max, both included (also when max < min).
    static float Range(float min, float max);
    // A float in [0, 1], both included.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    // A rotation drawn uniformly from all rotations.
    static Quaternion RotationUniform();
};

}  // namespace Engine
