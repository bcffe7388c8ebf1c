/*
 * Maps a time fraction to eased progress by choosing one formula per curve, with no state kept
 * between calls. Evaluate is the entry point. Most curves are written once as an in curve, and the
 * templates Out and InOut derive the mirrored and two-sided forms from it; a few use a direct
 * formula instead. The exponential and elastic formulas miss an end point slightly, so these
 * return the exact 0 or 1 there.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// About 2.595: InOut halves the in curve, which would halve the dip too, so the two-sided curve
// starts from a larger overshoot.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

// Four parabolas of equal steepness that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1
// at t = 1 / 2.75. Each later one is centred on its span and raised so that both its edges touch
// 1: in the second, the edges lie 0.5 / 2.75 from the centre, giving 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) {
        return kScale * t * t;
    }
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// The quarter-period shift puts the sine at -1 when t = 1, so the curve arrives at 1. At t = 0 the
// formula would leave about -0.0005 with a period of 0.3, hence the early return.
float InElastic(float t, float period) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    const float shift = period / 4.0f;
    const float u = t - 1.0f;
    return -std::exp2(10.0f * u) * std::sin((u - shift) * 2.0f * kPi / period);
}

float OutElastic(float t, float period) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    const float shift = period / 4.0f;
    return std::exp2(-10.0f * t) * std::sin((t - shift) * 2.0f * kPi / period) + 1.0f;
}

// An in-out curve from its in curve: the first half runs `in` at double speed, the second half
// mirrors it.
template <class In>
float InOut(float t, In in) {
    // With InQuad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both
    // halves meet at 0.5.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
// Without the test, t = 0 would give 2^-10, a visible step off the start value.
float InExpo(float t) { return t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }

// Negative while t is below overshoot / (overshoot + 1), about 0.63 for the plain overshoot; t =
// 0.5 gives about -0.088.
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The out curve that mirrors an in curve.
template <class In>
float Out(float t, In in) {
    return 1.0f - in(1.0f - t);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(t, InCubic);
        case Ease::InOutCubic: return InOut(t, InCubic);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(t, InQuart);
        case Ease::InOutQuart: return InOut(t, InQuart);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InBack: return InBack(t, kBackOvershoot);
        case Ease::OutBack: return Out(t, [](float u) { return InBack(u, kBackOvershoot); });
        case Ease::InOutBack: return InOut(t, [](float u) { return InBack(u, kBackInOutOvershoot); });
        case Ease::InElastic: return InElastic(t, kElasticPeriod);
        case Ease::OutElastic: return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic: return InOut(t, [](float u) { return InElastic(u, kElasticInOutPeriod); });
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    // Reached only by a value that is no enumerator, which then acts as Linear.
    return t;
}

}  // namespace Engine
