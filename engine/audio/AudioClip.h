#pragma once
// A sound: mono float samples (-1..1) at a sample rate, with the asset name callers use as its
// key. Clips are shared assets, registered by name in the AssetRegistry when made with Register.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SharedAssetField.h"

namespace Engine {

class AudioClip {
public:
    // Throws Base::ArgumentOutOfRangeException for a sample rate that is not positive.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    std::size_t SampleCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

    // Makes a clip and registers it in the AssetRegistry under its name (replacing any other).
    static std::shared_ptr<AudioClip> Register(std::string name, std::vector<float> samples, int sampleRate);
    // The registered clip of that name (exact, case-sensitive), or null.
    static std::shared_ptr<AudioClip> Find(const std::string& name);

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> : SharedAssetFieldTraits<AudioClip> {};

}  // namespace Engine
