#pragma once
// Sound output through OpenAL Soft: a device with its context, one buffer per clip (made on
// first play), and sources reused as voices. Either the default device, or a loopback device
// that mixes only when asked (RenderSamples), with no backend and no real-time wait.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class OpenAlOutput {
public:
    // A play of a clip on one OpenAL source. Once the source is reused for another play, the old
    // voice no longer reaches it: changing or stopping it does nothing.
    struct Voice {
        std::size_t slot = 0;
        std::uint64_t play = 0;
    };

    // Null when no device can be opened (no sound card, no driver).
    static std::unique_ptr<OpenAlOutput> OpenDefault();
    // A mono float loopback device at that rate; null when the extension is missing.
    static std::unique_ptr<OpenAlOutput> OpenLoopback(int sampleRate);

    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;
    ~OpenAlOutput();

    // Starts the clip from its beginning on a free voice; nullopt when none can be had.
    std::optional<Voice> Play(const std::shared_ptr<AudioClip>& clip, float gain, float pitch, bool loop);
    void Stop(Voice voice);
    void SetGain(Voice voice, float gain);
    void SetPitch(Voice voice, float pitch);
    void SetLoop(Voice voice, bool loop);

    // Loopback only: mixes the next samples (mono) into `out`. Throws
    // Base::InvalidOperationException on a real device.
    void RenderSamples(std::span<float> out);
    bool IsLoopback() const { return loopback_; }

private:
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        std::uint32_t id;
    };

    OpenAlOutput(void* device, void* context, bool loopback);
    std::uint32_t BufferFor(const std::shared_ptr<AudioClip>& clip);
    void DropBuffersOfGoneClips();

    void* device_;
    void* context_;
    bool loopback_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    // The source and the number of its current play, per slot.
    struct Slot {
        std::uint32_t source;
        std::uint64_t play;
    };
    // The slot's source while the voice is its current play, else 0.
    std::uint32_t SourceOf(Voice voice) const;

    std::vector<Slot> slots_;
    std::uint64_t plays_ = 0;
};

}  // namespace Engine
