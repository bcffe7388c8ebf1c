/*
 * Advances a value and its velocity by one damped step towards a target, for vector types with
 * ClampMagnitude, Dot and the usual operators.
 */
#pragma once
// The critically damped smoothing step of Mathf::SmoothDamp, shared by the vector types.
#include "engine/math/Mathf.h"

namespace Engine {

template <class Vector>
Vector VectorSmoothDamp(Vector current, Vector target, Vector& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector change = Vector::ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector goal = current - change;
    const Vector temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    const Vector output = goal + (change + temp) * decay;
    // A positive dot product means the step passed the target, so it stops there with zero
    // velocity.
    if (Vector::Dot(target - current, output - target) > 0.0f) {
        currentVelocity = Vector{};
        return target;
    }
    return output;
}

}  // namespace Engine
