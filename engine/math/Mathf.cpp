/*
 * Chases angles and values towards a target step by step, and computes lattice noise from a table
 * built at compile time. SmoothDamp leaves its only state, the velocity, with the caller.
 * PerlinNoise hashes the four corners of a cell through the table, takes a gradient at each and
 * blends them with eased weights.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace Engine::Mathf {

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Steps towards the unwrapped target, so the result may leave 0..360: from 350 to 10 with
    // maxDelta 20.5 returns 10 above, with maxDelta 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), which stays in 0..1 for any x >= 0.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; goal then stands in for the target during this step.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // Past the target on the side it was heading for: land on it and drop the velocity.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

namespace {

// A fixed shuffle of 0..255, doubled so that lookups need no wrapping.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> values{};
    for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Xorshift needs a nonzero state, as zero would only yield zero.
    std::uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const auto j = static_cast<std::size_t>(state % static_cast<std::uint32_t>(i + 1));
        const auto k = static_cast<std::size_t>(i);
        const std::uint8_t swapped = values[k];
        values[k] = values[j];
        values[j] = swapped;
    }
    std::array<std::uint8_t, 512> doubled{};
    for (std::size_t i = 0; i < 512; ++i) doubled[i] = values[i % 256];
    return doubled;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// The lattice cell index of a floored coordinate, wrapped into 0..255.
std::size_t LatticeCell(float floored) {
    float wrapped = std::fmod(floored, 256.0f);
    if (wrapped < 0.0f) wrapped += 256.0f;
    return static_cast<std::size_t>(wrapped);
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Converting a NaN or infinite cell index to an integer would be undefined.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const std::size_t cellX = LatticeCell(floorX);
    const std::size_t cellY = LatticeCell(floorY);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);
    // The largest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const std::size_t a = kPermutation[cellX] + cellY;
    const std::size_t b = kPermutation[cellX + 1] + cellY;
    const float bottom = LerpUnclamped(Gradient(kPermutation[a], fx, fy), Gradient(kPermutation[b], fx - 1.0f, fy), u);
    const float top = LerpUnclamped(Gradient(kPermutation[a + 1], fx, fy - 1.0f),
                                    Gradient(kPermutation[b + 1], fx - 1.0f, fy - 1.0f), u);
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

}  // namespace Engine::Mathf
