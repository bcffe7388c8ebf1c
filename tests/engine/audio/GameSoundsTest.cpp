/*
 * Checks the built-in game sounds as data, without playing them: every listed name has a clip that
 * is long enough, loud enough and within range, the looped ones join end to start, and registering
 * again gives the same samples. Each test registers the sounds itself, so it can run alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/GameSounds.h"

namespace Engine::AudioTesting {
namespace {

TEST(GameSoundsTest, EveryGameSoundIsRegisteredAudibleAndInRange) {
    GameSounds::RegisterAll();
    for (const std::string_view name : GameSounds::Names) {
        SCOPED_TRACE(name);
        const auto clip = AudioClip::Find(std::string(name));
        // The lines below dereference the clip, so a missing one ends the whole test here.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.1f);
        float peak = 0.0f;
        double energy = 0.0;
        for (const float sample : clip->Samples()) {
            peak = std::max(peak, std::fabs(sample));
            energy += static_cast<double>(sample) * sample;
        }
        EXPECT_LE(peak, 1.0f);
        // The root mean square is taken over the whole clip, so a single loud peak in near silence
        // is not enough.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->SampleCount())), 0.02);
    }
}

TEST(GameSoundsTest, LoopedSoundsMeetThemselvesWithoutAClick) {
    GameSounds::RegisterAll();
    for (const char* name : {"alarm_loop", "locking_tone"}) {
        SCOPED_TRACE(name);
        const auto& samples = AudioClip::Find(name)->Samples();
        // The wrap-around step is no larger than the steps inside the clip.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
        }
        EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep);
    }
}

TEST(GameSoundsTest, SoundsAreTheSameOnEveryRun) {
    GameSounds::RegisterAll();
    // This is a copy, so the first run's samples are still there to compare after the second
    // registration.
    const std::vector<float> first = AudioClip::Find("explosion")->Samples();
    GameSounds::RegisterAll();
    EXPECT_EQ(AudioClip::Find("explosion")->Samples(), first);
}

}  // namespace
}  // namespace Engine::AudioTesting
