/*
 * Builds clips and passes them to and from the asset registry under their names.
 */
#include "engine/audio/AudioClip.h"

#include "base/Exceptions.h"
#include "engine/core/AssetRegistry.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    // Length divides by the rate, so zero must not get through.
    if (sampleRate <= 0) {
        throw Base::ArgumentOutOfRangeException("The sample rate must be positive.", "sampleRate");
    }
}

std::shared_ptr<AudioClip> AudioClip::Register(std::string name, std::vector<float> samples, int sampleRate) {
    // The name is copied here because the registry call below still needs it; the samples are
    // moved, being used only once.
    auto clip = std::make_shared<AudioClip>(name, std::move(samples), sampleRate);
    AssetRegistry::Register<AudioClip>(std::move(name), clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) { return AssetRegistry::Find<AudioClip>(name); }

}  // namespace Engine
