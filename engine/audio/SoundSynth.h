#pragma once
// Small building blocks for sounds made in code: tones, noise, envelopes and a low-pass filter,
// on mono float sample buffers. The noise is its own seeded sequence, so the game's random
// source is untouched and the sounds are the same on every run.
#include <cstdint>
#include <vector>

namespace Engine {

class SoundSynth {
public:
    static constexpr int SampleRate = 22050;

    explicit SoundSynth(std::uint32_t noiseSeed = 1) : noiseState_(noiseSeed) {}

    static std::vector<float> Silence(float seconds);
    // Adds a sine whose frequency glides linearly from `from` to `to` Hz over [start, start + seconds).
    static void AddSweep(std::vector<float>& samples, float start, float seconds, float from, float to, float gain);
    static void AddTone(std::vector<float>& samples, float start, float seconds, float frequency, float gain) {
        AddSweep(samples, start, seconds, frequency, frequency, gain);
    }
    // Adds white noise in [start, start + seconds).
    void AddNoise(std::vector<float>& samples, float start, float seconds, float gain);
    // One-pole low-pass whose cut-off glides from `from` to `to` Hz over the whole buffer.
    static void LowPass(std::vector<float>& samples, float from, float to);
    // Linear rise over `attack` seconds, then exponential fall to 1/e every `decay` seconds.
    static void Envelope(std::vector<float>& samples, float attack, float decay);
    // Short linear fades at both ends, so a clip starts and ends without a click.
    static void FadeEdges(std::vector<float>& samples, float seconds);
    // Scales so that the loudest sample is `peak`.
    static void Normalize(std::vector<float>& samples, float peak);

private:
    float NextNoise();

    std::uint32_t noiseState_;
};

}  // namespace Engine
