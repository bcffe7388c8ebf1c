#pragma once
// The sound output the audio sources play through. Until a device is opened (and when none can
// be) sources play silently: their timing, is-playing flag and trace lines are the same either
// way, which keeps headless runs deterministic.
#include <memory>

#include "engine/audio/OpenAlOutput.h"
#include "engine/core/ContextSlot.h"

namespace Engine {

class AudioSystem {
public:
    // The context's audio.
    static AudioSystem& Instance() { return ContextSlot<AudioSystem>::Get(); }

    // Opens the default device; false (and silence) when there is none.
    bool OpenDefaultDevice();
    // A loopback device for measuring the mix (see OpenAlOutput::RenderSamples).
    bool OpenLoopbackDevice(int sampleRate);
    // Silence from now on; playing sources go on playing silently.
    void CloseDevice();
    // The open output, or null.
    OpenAlOutput* Output() const { return output_.get(); }
    // Grows each time the output changes, so sources know their voices are gone.
    std::uint64_t OutputGeneration() const { return generation_; }

private:
    void Replace(std::unique_ptr<OpenAlOutput> output);

    std::unique_ptr<OpenAlOutput> output_;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
