/*
 * Plays clips on audio sources that Awake creates once and that are reused whenever they fall
 * idle. Playing by name looks up the clip, stops its running copies and then takes an idle source.
 * The manual loop is a routine that goes through the same path, and its handle is kept so that a
 * new loop, a stop request or destruction can end it.
 */
#include "helper/AudioPool.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"

namespace Vesk::Helper {

void AudioPool::Describe(Engine::FieldTable& fields) {
    fields.Add("_clips", &AudioPool::clips_)
        .Add("_poolCount", &AudioPool::poolCount_, Engine::FieldLimit::Between(0, MaxPoolCount));
}

void AudioPool::Awake() {
    LocalSingleton<AudioPool>::Awake();
    // A negative count becomes 0 before the cast to size_t, which would otherwise turn it into a
    // huge reservation.
    const int count = poolCount_ > 0 ? poolCount_ : 0;
    audioSources_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& source = GameObject().AddComponent<Engine::AudioSource>();
        source.SetPlayOnAwake(false);
        audioSources_.emplace_back(source);
    }
}

void AudioPool::OnDestroy() {
    if (manualLoopCo_) {
        StopRoutine(manualLoopCo_);
    }
}

void AudioPool::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, float volume, float pitch, bool loop) {
    for (const Engine::Ref<Engine::AudioSource>& source : audioSources_) {
        if (source && !source->IsPlaying()) {
            source->SetClip(clip);
            source->SetLoop(loop);
            source->SetVolume(volume);
            source->SetPitch(pitch);
            source->Play();
            return;
        }
    }
}

void AudioPool::PlayClipByName(std::string_view clipName, float volume, float pitch, bool loop) {
    for (const std::shared_ptr<Engine::AudioClip>& clip : clips_) {
        if (clip && clip->Name() == clipName) {
            // Stopping first also frees a source, so a clip can restart itself when the whole pool
            // is busy.
            StopClipByName(clipName);
            PlayClip(clip, volume, pitch, loop);
            return;
        }
    }
}

void AudioPool::StopClipByName(std::string_view clipName) {
    for (const Engine::Ref<Engine::AudioSource>& source : audioSources_) {
        if (source && source->Clip() && source->Clip()->Name() == clipName) {
            source->Stop();
        }
    }
}

void AudioPool::PlayManualLoop(std::string clipName, float delay, bool pitchDiff, bool randomDelay, float volume) {
    if (manualLoopCo_) {
        StopRoutine(manualLoopCo_);
    }
    manualLoopCo_ = StartRoutine(ManualLoop(std::move(clipName), delay, pitchDiff, randomDelay, volume));
}

void AudioPool::StopManualLoop() {
    if (manualLoopCo_) {
        StopRoutine(manualLoopCo_);
    }
}

// Each call starts its own routine and keeps no handle. The stop goes by name when the delay ends,
// so it also ends a copy of the clip started in the meantime.
void AudioPool::StopClipAfter(std::string clipName, float delay) {
    StartRoutine(StopAfter(std::move(clipName), delay));
}

// The name is taken by value because the coroutine outlives the call; a view could dangle after
// the first wait.
Engine::Routine AudioPool::ManualLoop(std::string clipName, float delay, bool pitchDiff, bool randomDelay,
                                      float volume) {
    for (;;) {
        // Pitch and delay are drawn anew on each pass. A delay of 1 with randomDelay waits between
        // 0.7 and 1.3 s.
        const float pitch = pitchDiff ? Engine::Random::Range(0.9f, 1.1f) : 1.0f;
        PlayClipByName(clipName, volume, pitch, false);
        co_await Engine::Seconds(randomDelay ? Engine::Random::Range(delay - 0.3f, delay + 0.3f) : delay);
    }
}

Engine::Routine AudioPool::StopAfter(std::string clipName, float delay) {
    co_await Engine::Seconds(delay);
    StopClipByName(clipName);
}

}  // namespace Vesk::Helper
