/*
 * Computes the game's sounds as samples and registers them as clips. Each builder starts from
 * silence of the full length, mixes in tones, noise or sweeps, shapes the result and returns it;
 * RegisterAll pairs the results with their names. The order of steps matters: a filter or envelope
 * acts on what has been mixed in so far, and Normalize comes last to set the final level.
 */
#include "engine/audio/GameSounds.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

namespace Engine {
namespace {

void Add(std::string_view name, std::vector<float> samples) {
    AudioClip::Register(std::string(name), std::move(samples), SoundSynth::SampleRate);
}

std::vector<float> LockBeep() {
    auto samples = SoundSynth::Silence(0.14f);
    SoundSynth::AddTone(samples, 0.0f, 0.14f, 1760.0f, 1.0f);
    // Twice the frequency of the first tone, an octave above it, at a quarter of its strength.
    SoundSynth::AddTone(samples, 0.0f, 0.14f, 3520.0f, 0.25f);
    SoundSynth::Envelope(samples, 0.005f, 0.05f);
    SoundSynth::FadeEdges(samples, 0.003f);
    SoundSynth::Normalize(samples, 0.8f);
    return samples;
}

// 0.25 s: a 0.08 s pulse, then quiet; whole cycles, so it loops without a click.
std::vector<float> LockingTone() {
    auto samples = SoundSynth::Silence(0.25f);
    // Built in a buffer of its own, so that the fade falls on the pulse's edges and not on those
    // of the whole 0.25 s.
    auto pulse = SoundSynth::Silence(0.08f);
    SoundSynth::AddTone(pulse, 0.0f, 0.08f, 1000.0f, 1.0f);
    SoundSynth::AddTone(pulse, 0.0f, 0.08f, 2000.0f, 0.3f);
    SoundSynth::FadeEdges(pulse, 0.01f);
    // The pulse is shorter than the target, so it fits, and the remaining 0.17 s stay silent.
    std::copy(pulse.begin(), pulse.end(), samples.begin());
    SoundSynth::Normalize(samples, 0.6f);
    return samples;
}

std::vector<float> MissileLaunch() {
    SoundSynth synth(7);
    auto samples = SoundSynth::Silence(1.2f);
    synth.AddNoise(samples, 0.0f, 1.2f, 1.0f);
    // Filters the noise alone, since the sweep is added afterwards.
    SoundSynth::LowPass(samples, 4000.0f, 600.0f);
    SoundSynth::AddSweep(samples, 0.0f, 1.2f, 1400.0f, 500.0f, 0.15f);
    SoundSynth::Envelope(samples, 0.03f, 0.45f);
    SoundSynth::FadeEdges(samples, 0.01f);
    SoundSynth::Normalize(samples, 0.9f);
    return samples;
}

std::vector<float> Explosion() {
    SoundSynth synth(11);
    auto samples = SoundSynth::Silence(1.6f);
    synth.AddNoise(samples, 0.0f, 1.6f, 1.0f);
    SoundSynth::LowPass(samples, 1800.0f, 200.0f);
    // Covers only the first 0.5 s of 1.6 s; the rest is filtered noise.
    SoundSynth::AddSweep(samples, 0.0f, 0.5f, 90.0f, 40.0f, 0.6f);
    SoundSynth::Envelope(samples, 0.004f, 0.35f);
    SoundSynth::FadeEdges(samples, 0.01f);
    SoundSynth::Normalize(samples, 0.95f);
    return samples;
}

// 1 s: 660 Hz then 880 Hz for half a second each, whole cycles in both halves.
std::vector<float> AlarmLoop() {
    auto samples = SoundSynth::Silence(1.0f);
    // 660 Hz for 0.5 s is 330 cycles, and 880 Hz is 440. There is no FadeEdges here, as it would
    // put a dip into every round of the loop.
    SoundSynth::AddTone(samples, 0.0f, 0.5f, 660.0f, 1.0f);
    SoundSynth::AddTone(samples, 0.5f, 0.5f, 880.0f, 1.0f);
    SoundSynth::Normalize(samples, 0.6f);
    return samples;
}

std::vector<float> FlyAway() {
    SoundSynth synth(23);
    auto samples = SoundSynth::Silence(2.5f);
    synth.AddNoise(samples, 0.0f, 2.5f, 1.0f);
    SoundSynth::LowPass(samples, 2500.0f, 300.0f);
    SoundSynth::AddSweep(samples, 0.0f, 2.5f, 320.0f, 180.0f, 0.2f);
    // Comes after the sweep, so that noise and sweep rise and die away together.
    SoundSynth::Envelope(samples, 0.3f, 0.9f);
    SoundSynth::FadeEdges(samples, 0.02f);
    SoundSynth::Normalize(samples, 0.9f);
    return samples;
}

std::vector<float> RadarBlip() {
    auto samples = SoundSynth::Silence(0.3f);
    SoundSynth::AddSweep(samples, 0.0f, 0.3f, 1250.0f, 950.0f, 1.0f);
    SoundSynth::Envelope(samples, 0.004f, 0.12f);
    SoundSynth::FadeEdges(samples, 0.003f);
    SoundSynth::Normalize(samples, 0.5f);
    return samples;
}

}  // namespace

void GameSounds::RegisterAll() {
    // Sound and name are matched by index alone, so a change in the order of Names needs the same
    // change here.
    Add(Names[0], LockBeep());
    Add(Names[1], LockingTone());
    Add(Names[2], MissileLaunch());
    Add(Names[3], Explosion());
    Add(Names[4], AlarmLoop());
    Add(Names[5], FlyAway());
    Add(Names[6], RadarBlip());
}

}  // namespace Engine
