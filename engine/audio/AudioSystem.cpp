/*
 * Holds the one output, and every change of it goes through Replace.
 */
#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioSystem::Replace(std::unique_ptr<OpenAlOutput> output) {
    output_ = std::move(output);
    // Grows even when the new output is null, so voices of the old one are never used again.
    ++generation_;
}

bool AudioSystem::OpenDefaultDevice() {
    Replace(OpenAlOutput::OpenDefault());
    return output_ != nullptr;
}

bool AudioSystem::OpenLoopbackDevice(int sampleRate) {
    Replace(OpenAlOutput::OpenLoopback(sampleRate));
    return output_ != nullptr;
}

void AudioSystem::CloseDevice() { Replace(nullptr); }

}  // namespace Engine
