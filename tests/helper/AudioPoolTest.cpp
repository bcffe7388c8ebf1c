/*
 * Checks a pool that plays clips on a fixed number of audio sources: which source takes a request,
 * what happens when all are busy, how clips are played and stopped by name, and how the repeating
 * loop keeps time. Each test builds its pool from scene text, steps the runtime by hand, and reads
 * the result from the sources or from the times of the sound_play trace lines. The clips are
 * registered before a pool is loaded, because the scene text refers to them by name.
 */
#include "helper/AudioPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneFileError.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::AudioClip;
using Engine::GameObject;
using Engine::Runtime;

constexpr float kFrame = 1.0f / 64.0f;

class AudioPoolTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // Silent clips of exact lengths at 1000 samples per second.
        tone_ = AudioClip::Register("tone", std::vector<float>(1000), 1000);
        chirp_ = AudioClip::Register("chirp", std::vector<float>(250), 1000);
        // Differs from "tone" only in its case and is in no pool's list, so a request for it shows
        // whether a pool ignores case.
        AudioClip::Register("Tone", std::vector<float>(1000), 1000);
    }

    static AudioPool& MakePool(const std::string& fields = R"("_clips": ["chirp", "tone", "tone"])") {
        // The argument goes inside the braces of the component's fields, so a test can set any
        // field, even to a value the loader must refuse.
        const auto objects = LoadSceneText(
            R"({"objects": [{"id": "pool", "components": [{"type": "AudioPool", "fields": {)" + fields + "}}]}]}");
        return *objects.front()->GetComponent<AudioPool>();
    }

    static int PlayingCount(const AudioPool& pool, const std::string& clip = "") {
        int playing = 0;
        for (const auto& source : pool.AudioSources()) {
            // The clip is looked at only when the source is playing, so an idle source that never
            // got a clip is not dereferenced.
            playing += source->IsPlaying() && (clip.empty() || source->Clip()->Name() == clip) ? 1 : 0;
        }
        return playing;
    }

    // Game times of the "sound_play" trace lines of that clip.
    std::vector<double> PlayTimes(const std::string& clip) const {
        std::vector<double> times;
        for (const auto& play : TraceEvents("sound_play")) {
            if (play["clip"] == clip) {
                times.push_back(play["t"].get<double>());
            }
        }
        return times;
    }

    std::shared_ptr<AudioClip> tone_;
    std::shared_ptr<AudioClip> chirp_;
};

TEST_F(AudioPoolTest, WakesWithItsSourcesOnItsOwnObjectNoneOfThemPlayingOnWake) {
    AudioPool& pool = MakePool();
    // Five is the number of sources when the scene text doesn't set _poolCount.
    ASSERT_EQ(pool.AudioSources().size(), 5u);
    EXPECT_EQ(pool.GetComponents<Engine::AudioSource>().size(), 5u);
    for (const auto& source : pool.AudioSources()) {
        EXPECT_FALSE(source->PlayOnAwake());
    }
    EXPECT_EQ(MakePool(R"("_poolCount": 2)").AudioSources().size(), 2u);
}

TEST_F(AudioPoolTest, AFullPoolDropsTheRequestUntilASourceFinishes) {
    AudioPool& pool = MakePool();
    // The shortest clip goes first, so that source 0 is the one to become free while the tones
    // still play.
    pool.PlayClip(chirp_, 0.5f, 1.0f, false);
    for (int i = 0; i < 4; ++i) {
        pool.PlayClip(tone_, 0.5f, 1.0f, false);
    }
    pool.PlayClip(tone_, 0.5f, 1.0f, false);
    EXPECT_EQ(PlayingCount(pool), 5);
    EXPECT_EQ(PlayTimes("tone").size(), 4u) << "the sixth is dropped, none is stolen";
    EXPECT_TRUE(pool.AudioSources()[0]->IsPlaying());

    // 17 frames are about 0.266 s, one frame more than the chirp's 16, while the tones last 64.
    Runtime::RunFrames(17, kFrame);  // the chirp (0.25 s) has ended
    pool.PlayClip(tone_, 0.8f, 1.2f, true);
    const auto& first = pool.AudioSources()[0];
    EXPECT_EQ(first->Clip(), tone_);
    EXPECT_FLOAT_EQ(first->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(first->Pitch(), 1.2f);
    EXPECT_TRUE(first->Loop());
    EXPECT_EQ(PlayingCount(pool), 5);
}

TEST_F(AudioPoolTest, PlayByNameNeverOverlapsItselfAndMatchesNamesExactly) {
    AudioPool& pool = MakePool();
    pool.PlayClipByName("tone");
    Runtime::Step(kFrame);
    pool.PlayClipByName("tone");
    EXPECT_EQ(PlayingCount(pool, "tone"), 1);
    pool.PlayClipByName("Tone");
    pool.PlayClipByName("missing");
    EXPECT_EQ(PlayingCount(pool), 1) << "names are case-sensitive; unknown ones are ignored";
}

TEST_F(AudioPoolTest, StopByNameStopsOnlyThatClip) {
    AudioPool& pool = MakePool();
    pool.PlayClip(tone_);
    pool.PlayClip(tone_);
    pool.PlayClip(chirp_);
    pool.StopClipByName("nothing");
    EXPECT_EQ(PlayingCount(pool), 3);
    pool.StopClipByName("tone");
    EXPECT_EQ(PlayingCount(pool, "tone"), 0);
    EXPECT_EQ(PlayingCount(pool, "chirp"), 1);
    EXPECT_EQ(pool.AudioSources()[0]->Clip(), tone_) << "a stopped source keeps its clip";
}

TEST_F(AudioPoolTest, TheManualLoopPlaysEveryDelayAndIsReplacedAtOnce) {
    AudioPool& pool = MakePool();
    pool.StopManualLoop();  // before any loop: nothing
    pool.PlayManualLoop("chirp", 1.0f, false, false, 0.5f);
    // 192 frames are exactly 3 s. The first chirp plays at once, and the one due at 3.0 falls in
    // the last frame, which makes four.
    Runtime::RunFrames(64 * 3, kFrame);
    EXPECT_EQ(PlayTimes("chirp"), (std::vector<double>{0.0, 1.0, 2.0, 3.0}));

    pool.PlayManualLoop("tone", 0.5f, true, false, 0.5f);
    EXPECT_EQ(PlayTimes("tone"), (std::vector<double>{3.0}));
    const float pitch = pool.AudioSources()[1]->Pitch();
    EXPECT_GE(pitch, 0.9f);
    EXPECT_LE(pitch, 1.1f);
    // One more second at a delay of 0.5 s brings rounds at 3.5 and 4.0. The chirp stays at four
    // plays because the new loop took the place of its own.
    Runtime::RunFrames(64, kFrame);
    EXPECT_EQ(PlayTimes("chirp").size(), 4u);
    EXPECT_EQ(PlayTimes("tone"), (std::vector<double>{3.0, 3.5, 4.0}));
    EXPECT_EQ(PlayingCount(pool, "tone"), 1) << "each round stops the last one's sound";

    pool.StopManualLoop();
    EXPECT_EQ(PlayingCount(pool, "tone"), 1) << "the sound started plays to its end";
    // Two seconds would have room for four more rounds, so an unchanged count shows that the loop
    // has ended.
    Runtime::RunFrames(128, kFrame);
    EXPECT_EQ(PlayTimes("tone").size(), 3u);
}

TEST_F(AudioPoolTest, ARandomDelayStaysWithinThreeTenthsOfASecond) {
    AudioPool& pool = MakePool();
    // The fourth argument, false in the test above, makes each delay vary around the given one.
    pool.PlayManualLoop("chirp", 1.0f, false, true, 1.0f);
    Runtime::RunFrames(64 * 10, kFrame);
    const std::vector<double> times = PlayTimes("chirp");
    // Even the longest gaps, about 1.316 s with a frame of rounding, fit into 10 s seven times, so
    // seven plays is a cautious minimum.
    ASSERT_GE(times.size(), 7u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.7 - 1e-3);
        // A delay that runs out between two frames is noticed at the next one, so only the upper
        // limit gets an extra frame.
        EXPECT_LE(times[i] - times[i - 1], 1.3 + kFrame + 1e-3);
    }
}

TEST_F(AudioPoolTest, StopClipAfterStopsTheClipAfterTheDelay) {
    AudioPool& pool = MakePool();
    // Looping, so the clip can't end by itself and only the delayed stop can silence it.
    pool.PlayClip(tone_, 1.0f, 1.0f, true);
    pool.StopClipAfter("tone", 0.5f);
    // 31 frames are about 0.484 s, just short of the delay; the 32nd reaches exactly 0.5 s.
    Runtime::RunFrames(31, kFrame);
    EXPECT_EQ(PlayingCount(pool, "tone"), 1);
    Runtime::Step(kFrame);
    EXPECT_EQ(PlayingCount(pool, "tone"), 0);
}

TEST_F(AudioPoolTest, APoolOfNoSourcesDropsEveryRequest) {
    // Zero lies within the allowed range, so this pool loads, unlike those of the next test.
    AudioPool& pool = MakePool(R"("_clips": ["tone"], "_poolCount": 0)");
    EXPECT_TRUE(pool.AudioSources().empty());
    pool.PlayClip(tone_);
    pool.PlayClipByName("tone");
    EXPECT_TRUE(PlayTimes("tone").empty());
}

TEST_F(AudioPoolTest, APoolCountOutsideItsRangeIsRefusedByTheFile) {
    // -1 and 257 are the nearest values outside the range of 0 to 256; the third is far beyond it.
    for (const char* count : {"-1", "257", "50000000"}) {
        SCOPED_TRACE(count);
        try {
            MakePool(std::string(R"("_poolCount": )") + count);
            FAIL() << "loaded";
        } catch (const Engine::SceneFileError& error) {
            EXPECT_NE(std::string(error.what())
                          .find("field \"_poolCount\": must be from 0 to 256, not " + std::string(count)),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST_F(AudioPoolTest, DestroyingThePoolEndsItsManualLoop) {
    AudioPool& pool = MakePool();
    pool.PlayManualLoop("chirp", 0.5f, false, false, 1.0f);
    GameObject::Destroy(pool.GameObject());
    // A surviving loop would play again at 0.5 and 1.0 s within these 64 frames; only the play at
    // the start may remain.
    Runtime::RunFrames(64, kFrame);
    EXPECT_EQ(PlayTimes("chirp").size(), 1u);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
