#pragma once
// Plays short sounds through a fixed pool of audio sources made on its own object: one-shots by
// clip or by name, stop by name, a repeating manual loop and delayed stops. A full pool drops
// the request; unknown names are ignored.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "helper/LocalSingleton.h"

namespace Vesk::Helper {

class AudioPool : public LocalSingleton<AudioPool> {
public:
    static void Describe(Engine::FieldTable& fields);

    // On the first idle source, in pool order; dropped when all play.
    void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, float volume = 1.0f, float pitch = 1.0f,
                  bool loop = false);
    // The first clip of that name; stops the sources already playing it first.
    void PlayClipByName(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f, bool loop = false);
    void StopClipByName(std::string_view clipName);
    // Replaces any running manual loop: the named clip every `delay` seconds (± 0.3 s at random
    // with randomDelay), at a pitch in [0.9, 1.1] with pitchDiff.
    void PlayManualLoop(std::string clipName, float delay, bool pitchDiff, bool randomDelay, float volume = 1.0f);
    void StopManualLoop();
    void StopClipAfter(std::string clipName, float delay);

    const std::vector<Engine::Ref<Engine::AudioSource>>& AudioSources() const { return audioSources_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine ManualLoop(std::string clipName, float delay, bool pitchDiff, bool randomDelay, float volume);
    Engine::Routine StopAfter(std::string clipName, float delay);

    std::vector<std::shared_ptr<Engine::AudioClip>> clips_;
    int poolCount_ = 5;
    // Sources in the pool at most: more than any mixer plays at once.
    static constexpr int MaxPoolCount = 256;
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources_;
    Engine::RoutineHandle manualLoopCo_;
};

}  // namespace Vesk::Helper
