#pragma once
// Plays a clip with a volume (0..1), a pitch (playback speed, 1 = normal, never below 0) and an
// optional loop; with play-on-wake it starts whenever it is enabled. Whether it is playing
// follows the clip's length divided by the pitch on unscaled time, whether or not a device is
// open. Play and Stop write "sound_play" / "sound_stop" {clip} to the trace. Disabling or
// destroying the source stops it.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace Engine {

class AudioSource final : public Component {
public:
    static void Describe(FieldTable& table);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the clip from its beginning (again, if it is playing); nothing without a clip.
    void Play();
    // Nothing when it is not playing.
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip (at pitch 1), within 0..length.
    float Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Seconds of the clip played so far, counting every loop round.
    double PlayedSeconds() const;
    // Restarts the played-seconds count from now (before a pitch or loop change).
    void Rebase();
    OpenAlOutput* LiveOutput() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;
    double startedAt_ = 0.0;     // unscaled time of the last rebase
    double playedBefore_ = 0.0;  // clip seconds played before it
    std::optional<OpenAlOutput::Voice> voice_;
    std::uint64_t voiceGeneration_ = 0;
};

}  // namespace Engine
