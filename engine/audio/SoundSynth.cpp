/*
 * Builds sounds by changing a mono float buffer in place. Silence sets the length, the Add methods
 * mix into it by summing, and the filter, envelope, fades and scaling then rework the whole
 * buffer. Sums may pass 1 along the way; Normalize brings the loudest sample to a chosen peak.
 * Only the noise keeps state between calls.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Negative times count as 0 and fractions are cut off: 0.5 s gives sample 11025.
std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * SoundSynth::SampleRate);
}

}  // namespace

std::vector<float> SoundSynth::Silence(float seconds) { return std::vector<float>(SampleAt(seconds), 0.0f); }

void SoundSynth::AddSweep(std::vector<float>& samples, float start, float seconds, float from, float to, float gain) {
    const std::size_t first = SampleAt(start);
    const std::size_t last = std::min(samples.size(), SampleAt(start + seconds));
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / static_cast<float>(std::max<std::size_t>(1, last - first));
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += 2.0 * Mathf::PI * Mathf::LerpUnclamped(from, to, t) / SampleRate;
        samples[i] += gain * static_cast<float>(std::sin(phase));
    }
}

float SoundSynth::NextNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and map to [-1, 1): a state of 2^31 gives 2^23 / 2^23
    // - 1 = 0.
    return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void SoundSynth::AddNoise(std::vector<float>& samples, float start, float seconds, float gain) {
    const std::size_t last = std::min(samples.size(), SampleAt(start + seconds));
    for (std::size_t i = SampleAt(start); i < last; ++i) {
        samples[i] += gain * NextNoise();
    }
}

void SoundSynth::LowPass(std::vector<float>& samples, float from, float to) {
    float state = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(1, samples.size()));
        const float cutoff = Mathf::LerpUnclamped(from, to, t);
        // The share of the gap to the input closed per sample: about 0.25 at a 1000 Hz cut-off.
        const float alpha = 1.0f - std::exp(-2.0f * Mathf::PI * cutoff / SampleRate);
        state += alpha * (samples[i] - state);
        samples[i] = state;
    }
}

void SoundSynth::Envelope(std::vector<float>& samples, float attack, float decay) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        // With an attack of 0 the first branch is never taken, so nothing divides by zero. For
        // attack 0.1 and decay 0.5, the level is 0.5 at 0.05 s and about 0.37 at 0.6 s.
        const float level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        samples[i] *= level;
    }
}

void SoundSynth::FadeEdges(std::vector<float>& samples, float seconds) {
    // At most half the buffer, so the two fades never overlap.
    const std::size_t count = std::min(SampleAt(seconds), samples.size() / 2);
    for (std::size_t i = 0; i < count; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(count);
        samples[i] *= level;
        samples[samples.size() - 1 - i] *= level;
    }
}

void SoundSynth::Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // A silent buffer has no peak to scale by and stays as it is.
    if (loudest > 0.0f) {
        for (float& sample : samples) {
            sample *= peak / loudest;
        }
    }
}

}  // namespace Engine
