#pragma once
// A half-line from an origin along a unit direction.
#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    // Unit length when built by the constructor; code assigning it directly keeps it so.
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    // The direction is normalised (a zero direction stays zero).
    Ray(Vector3 originValue, Vector3 directionValue) : origin(originValue), direction(directionValue.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
