/*
 * Samples a colour list and an alpha list that are independent of each other and may differ in
 * length and key times. SetKeys sorts both, and Blend depends on that order to find the two keys
 * around a time.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // The sort is stable, so keys with equal times keep the order given. Two such keys make a hard
    // step: Blend returns the first one's value at that time and starts from the second just after
    // it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of keys at time; value(key) reads what a key holds.
template <class Key, class Value, class Read>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Read value) {
    if (keys.empty()) {
        return fallback;
    }
    if (time <= keys.front().time) {
        return value(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            const float span = to.time - from.time;
            // Here time lies after from and no later than to. Keys at 0.2 and 0.6 sampled at 0.3
            // give t = 0.25.
            const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
            return value(from) + (value(to) - value(from)) * t;
        }
    }
    return value(keys.back());
}

}  // namespace

Gradient::Gradient() = default;

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(colorKeys_);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    // All four channels are blended, but w is then dropped: the result's alpha comes from the
    // alpha keys alone.
    const Vector4 rgb = Blend(colorKeys_, time, Vector4(1.0f, 1.0f, 1.0f, 1.0f),
                              [](const GradientColorKey& key) { return static_cast<Vector4>(key.color); });
    const float alpha = Blend(alphaKeys_, time, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace Engine
