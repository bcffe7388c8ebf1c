/*
 * Plays a clip by calculation: the position comes from unscaled time and pitch, and the device
 * voice only follows along. Play notes the start time, IsPlaying and Time derive their answers
 * from it, and the setters pass changes on to the voice while it is live. With no output open the
 * same state changes take place, without sound.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {

void TraceClip(std::string_view event, const AudioClip& clip) {
    if (Trace::IsOpen()) {
        Trace::Write(event, {{"clip", clip.Name()}});
    }
}

}  // namespace

void AudioSource::Describe(FieldTable& table) {
    table.Add("clip", &AudioSource::clip_)
        .Add("volume", &AudioSource::volume_, FieldLimit::Between(0, 1))
        .Add("pitch", &AudioSource::pitch_, FieldLimit::Between(-3, 3))
        .Add("loop", &AudioSource::loop_)
        .Add("playOnAwake", &AudioSource::playOnAwake_);
}

// A voice belongs to the output that made it. When the generation has moved on, the handle is
// stale and must not reach the new output, so null is returned.
OpenAlOutput* AudioSource::LiveOutput() const {
    const AudioSystem& system = AudioSystem::Instance();
    return voice_ && voiceGeneration_ == system.OutputGeneration() ? system.Output() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    // Must come before the new clip is set, so that the trace line names the old one.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
    if (OpenAlOutput* output = LiveOutput()) {
        output->SetGain(*voice_, volume_);
    }
}

void AudioSource::SetPitch(float pitch) {
    // Fixes the seconds played at the old pitch. After 2 s at pitch 1, one more second at pitch 2
    // gives 2 + 1 * 2 = 4; without this, the new pitch would count for all 3 s and give 6.
    Rebase();
    pitch_ = std::isnan(pitch) ? 0.0f : Mathf::Max(pitch, 0.0f);
    if (OpenAlOutput* output = LiveOutput()) {
        output->SetPitch(*voice_, pitch_);
    }
}

void AudioSource::SetLoop(bool loop) {
    Rebase();
    // A 3 s clip looped for 7 s is 1 s into its round, so it plays 2 s more; with 7 kept, it would
    // count as ended at once. The length test keeps fmod from dividing by zero.
    if (loop_ && !loop && clip_ && clip_->Length() > 0.0f) {
        // The current round goes on to its end.
        playedBefore_ = std::fmod(playedBefore_, static_cast<double>(clip_->Length()));
    }
    loop_ = loop;
    if (OpenAlOutput* output = LiveOutput()) {
        output->SetLoop(*voice_, loop_);
    }
}

double AudioSource::PlayedSeconds() const {
    return playedBefore_ + (Time::UnscaledTimeAsDouble() - startedAt_) * static_cast<double>(pitch_);
}

void AudioSource::Rebase() {
    if (playing_) {
        playedBefore_ = PlayedSeconds();
        startedAt_ = Time::UnscaledTimeAsDouble();
    }
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    if (OpenAlOutput* output = LiveOutput()) {
        output->Stop(*voice_);
    }
    playing_ = true;
    playedBefore_ = 0.0;
    startedAt_ = Time::UnscaledTimeAsDouble();
    AudioSystem& system = AudioSystem::Instance();
    // Stays empty when there is no output, and LiveOutput then returns null.
    voice_.reset();
    if (OpenAlOutput* output = system.Output()) {
        voice_ = output->Play(clip_, volume_, pitch_, loop_);
        voiceGeneration_ = system.OutputGeneration();
    }
    TraceClip("sound_play", *clip_);
}

void AudioSource::Stop() {
    // Asked before the state is cleared. A clip that ran out by itself gives false, so it writes
    // no "sound_stop"; true also guarantees a clip for the trace line.
    const bool wasPlaying = IsPlaying();
    if (OpenAlOutput* output = LiveOutput()) {
        output->Stop(*voice_);
    }
    voice_.reset();
    playing_ = false;
    if (wasPlaying) {
        TraceClip("sound_stop", *clip_);
    }
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !clip_) {
        return false;
    }
    if (loop_) {
        return true;
    }
    // The tolerance is in clock seconds; times the pitch it is in clip seconds, like the values it
    // is compared with. The clip counts as ended that little bit early.
    const double slack = Time::kClockTolerance * static_cast<double>(pitch_);
    return PlayedSeconds() + slack < static_cast<double>(clip_->Length());
}

float AudioSource::Time() const {
    if (!IsPlaying()) {
        return 0.0f;
    }
    const double length = clip_->Length();
    // Brings loop rounds back into the clip: 7 s played of a 3 s clip is 1 s.
    return static_cast<float>(length > 0.0 ? std::fmod(PlayedSeconds(), length) : 0.0);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
