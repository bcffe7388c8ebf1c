/*
 * Tests audio sources in two ways. Timing tests step the runtime frame by frame and ask the source
 * whether it still plays, so silent clips are enough for them. Loopback tests render samples from
 * an OpenAL device into memory and measure the sound itself, and they skip where no such device
 * can be opened. The fixture resets the runtime before each test and afterwards closes the trace,
 * restarts the engine and closes the audio device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "tests/support/TestEngine.h"

namespace Engine::AudioTesting {
namespace {

// The expected end times below are whole multiples of this step (0.2 s is 4 frames, 1.5 s is 30),
// so a sound's end falls on a frame boundary and the tolerance can be as small as 1e-4.
constexpr float FrameTime = 0.05f;

std::shared_ptr<AudioClip> SilentClip(const std::string& name, float seconds, int rate = 1000) {
    // The product is cut down to whole samples: 0.5 s at the default rate gives 500.
    return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f), rate);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override {
        // The tracing test opens the trace on a local stream; if it ended early, tracing would
        // otherwise stay on for later tests.
        Trace::Close();
        Engine::Testing::RestartEngine();
        // The audio system is shared by all tests, so a device opened by a loopback test must not
        // be carried into the next one.
        AudioSystem::Instance().CloseDevice();
    }

    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip) {
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        // With automatic start off, playback begins only where a test calls Play.
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(clip));
        return source;
    }

    // Unscaled seconds from now until the source stops playing (frame by frame), at most limit.
    static double SecondsUntilSilent(const AudioSource& source, double limit = 10.0) {
        // Game time would stand still in the case that runs at time scale 0, so the wait is
        // measured in unscaled time. The limit keeps a source that never stops from hanging the
        // test: the result is then about 10 and the comparison fails.
        const double start = Time::UnscaledTimeAsDouble();
        while (source.IsPlaying() && Time::UnscaledTimeAsDouble() - start < limit) {
            Runtime::Step(FrameTime);
        }
        return Time::UnscaledTimeAsDouble() - start;
    }
};

TEST_F(AudioSourceTest, PlayingEndsAtClipLengthOverPitch) {
    struct Case {
        float length;
        float pitch;
        float timeScale;
        double ends;
    };
    // The expected end is length divided by pitch, for example 0.3 / 1.5 = 0.2.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0}, {1.0f, 2.0f, 1.0f, 0.5}, {1.0f, 0.5f, 1.0f, 2.0},
        {0.3f, 1.5f, 1.0f, 0.2}, {1.0f, 1.0f, 0.0f, 1.0},  // paused game time: sound keeps unscaled time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "length " << c.length << " pitch " << c.pitch << " scale " << c.timeScale);
        // Each case gets a fresh world, so the source of the case before is gone.
        Runtime::Reset();
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource(SilentClip("tone", c.length));
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(SecondsUntilSilent(source), c.ends, 1e-4);
    }
}

TEST_F(AudioSourceTest, PitchChangeWhilePlayingStretchesTheRest) {
    AudioSource& source = MakeSource(SilentClip("tone", 1.0f));
    source.Play();
    Runtime::RunFrames(5, FrameTime);  // a quarter of the clip
    source.SetPitch(0.5f);             // the other three quarters take 1.5 s
    // Measured from the pitch change on. Applying the new pitch to the whole clip would give 2.0 -
    // 0.25 = 1.75 instead.
    EXPECT_NEAR(SecondsUntilSilent(source), 1.5, 1e-4);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndEndsItsRoundWhenLoopIsCleared) {
    AudioSource& source = MakeSource(SilentClip("alarm", 0.5f));
    source.SetLoop(true);
    source.Play();
    Runtime::RunFrames(25, FrameTime);  // 1.25 s: half-way through the third round
    EXPECT_TRUE(source.IsPlaying());
    // The position is counted within the current round, not since Play: 1.25 s less two full
    // rounds of 0.5 s.
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3f);
    source.SetLoop(false);
    // Clearing the loop flag does not cut the sound off; the third round still plays its remaining
    // 0.25 s.
    EXPECT_NEAR(SecondsUntilSilent(source), 0.25, 1e-4);
    source.SetLoop(true);
    source.Play();
    source.Stop();
    // Stop takes effect at once, with no frame in between, even on a looping source.
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayAndStopAreTraced) {
    std::ostringstream trace;
    Trace::Open(trace);
    AudioSource& source = MakeSource(SilentClip("beep", 0.2f));
    source.Play();
    source.Stop();
    source.Stop();  // not playing: nothing
    source.Play();
    // Half a second outlasts the 0.2 s clip, so this second sound ends by itself, and that end
    // adds no event to the expected list.
    Runtime::RunFrames(10, FrameTime);
    source.Stop();  // already over: nothing
    Trace::Close();
    std::vector<std::string> events;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line);
        // The trace may hold other events too, so only the sound events are kept. Each line must
        // be a JSON object with an "event" field.
        if (json["event"].get<std::string>().starts_with("sound_")) {
            events.push_back(json["event"].get<std::string>() + " " + json["clip"].get<std::string>());
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"sound_play beep", "sound_stop beep", "sound_play beep"}));
}

TEST_F(AudioSourceTest, PlayOnWakeStartsWhenEnabledAndDisablingStops) {
    GameObject& object = GameObject::Create("speaker");
    // The object is inactive while it is set up, so the source has its clip before it first wakes.
    // Play on awake is left at its default, which this test relies on being on.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(SilentClip("hum", 1.0f));
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Only the component is disabled here; its object stays active.
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndVolumeClamps) {
    AudioSource& source = MakeSource(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.Volume(), 0.0f);
    // Pitch has a lower bound of 0, so a negative value does not play backwards.
    source.SetPitch(-2.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);
}

TEST_F(AudioSourceTest, ClipsAreFoundByTheirExactName) {
    const auto launch = AudioClip::Register("missile_launch", std::vector<float>(100, 0.0f), 1000);
    // This compares pointers: the lookup must return the registered clip itself, not an equal
    // copy.
    EXPECT_EQ(AudioClip::Find("missile_launch"), launch);
    EXPECT_EQ(AudioClip::Find("Missile_launch"), nullptr);
    EXPECT_EQ(AudioClip::Find("missile_launch "), nullptr);
    EXPECT_EQ(launch->Name(), "missile_launch");
    // 100 samples at 1000 per second last 0.1 s.
    EXPECT_FLOAT_EQ(launch->Length(), 0.1f);
    EXPECT_THROW(AudioClip("bad", {}, 0), Base::ArgumentOutOfRangeException);
}

// Zero crossings per second of a signal, i.e. twice its frequency.
double Crossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive, so passing through an exact zero is one crossing, not two: -1,
        // 0, 1 gives 1.
        crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f) ? 1 : 0;
    }
    // This is the count over the samples given; the caller divides it by 2 and by the duration to
    // get hertz.
    return crossings;
}

TEST_F(AudioSourceTest, LoopbackMixOfAPlayingSourceIsTheToneAtItsPitch) {
    constexpr int Rate = 48000;
    if (!AudioSystem::Instance().OpenLoopbackDevice(Rate)) {
        GTEST_SKIP() << "OpenAL has no loopback device here";
    }
    std::vector<float> tone(Rate);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.5f * std::sin(2.0f * Mathf::PI * 440.0f * static_cast<float>(i) / Rate);
    }
    AudioSource& source = MakeSource(std::make_shared<AudioClip>("tone", tone, Rate));
    source.SetPitch(2.0f);
    source.Play();
    std::vector<float> mixed(Rate / 5);
    AudioSystem::Instance().Output()->RenderSamples(mixed);
    // The first half of the 0.2 s is left out, so the onset of the sound does not affect the
    // measurement.
    const std::vector<float> steady(mixed.begin() + Rate / 10, mixed.end());  // the last 0.1 s
    double energy = 0.0;
    for (const float sample : steady) {
        energy += sample * sample;
    }
    // A sine of amplitude 0.5 has a root mean square of about 0.35, so the bound leaves room for
    // gain in the mixer.
    EXPECT_GT(std::sqrt(energy / steady.size()), 0.05);
    // Pitch 2 turns 440 Hz into 880 Hz, about 176 crossings in 0.1 s. One crossing more or less
    // shifts the result by 5 Hz, so the tolerance allows for four.
    EXPECT_NEAR(Crossings(steady) / 2.0 / 0.1, 880.0, 20.0);
    source.Stop();
    AudioSystem::Instance().Output()->RenderSamples(mixed);
    // Only the last sample is checked, which leaves room for a short tail after Stop.
    EXPECT_LT(std::fabs(mixed.back()), 1e-4f);
}

TEST_F(AudioSourceTest, FinishedSourceNoLongerReachesTheVoiceAnotherSourceTookOver) {
    constexpr int Rate = 48000;
    if (!AudioSystem::Instance().OpenLoopbackDevice(Rate)) {
        GTEST_SKIP() << "OpenAL has no loopback device here";
    }
    std::vector<float> tone(Rate);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.5f * std::sin(2.0f * Mathf::PI * 440.0f * static_cast<float>(i) / Rate);
    }
    // The blip lasts 480 samples, 10 ms, well within the 0.1 s rendered first.
    AudioSource& first = MakeSource(std::make_shared<AudioClip>("blip", std::vector<float>(Rate / 100, 0.1f), Rate));
    AudioSource& second = MakeSource(std::make_shared<AudioClip>("tone", tone, Rate));
    first.Play();
    std::vector<float> mixed(Rate / 10);
    AudioSystem::Instance().Output()->RenderSamples(mixed);  // the blip is over
    second.Play();                                           // and its OpenAL source is free again
    // If the first source still controlled the voice it had used, these two calls would mute or
    // stop the second one's tone.
    first.SetVolume(0.0f);
    first.Stop();
    AudioSystem::Instance().Output()->RenderSamples(mixed);
    float loudest = 0.0f;
    for (const float sample : mixed) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // The tone peaks at 0.5 and the blip at 0.1, so only the tone can pass this bound.
    EXPECT_GT(loudest, 0.3f);
}

}  // namespace
}  // namespace Engine::AudioTesting
