/*
 * Plays clips through OpenAL. An opener gets a device and a context, and the object it returns
 * owns both until its destructor. Play takes an idle source or makes a new one, attaches the
 * clip's buffer from a cache keyed by the clip's address, and hands back a voice made of slot and
 * play number. Stop and the setters turn that voice back into a source through SourceOf. The al
 * calls act on the current context, which opening an output sets to its own.
 */
#include "engine/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "base/Exceptions.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {

ALCdevice* AsDevice(void* device) { return static_cast<ALCdevice*>(device); }

// On failure a half-made context is destroyed here, but the device stays open: closing it is left
// to the caller.
ALCcontext* MakeCurrentContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        return nullptr;
    }
    return context;
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        Debug::LogWarning("No sound device: sounds are silent.");
        return nullptr;
    }
    ALCcontext* context = MakeCurrentContext(device, nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        Debug::LogWarning("The sound device gave no context: sounds are silent.");
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, false));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int sampleRate) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE) {
        return nullptr;
    }
    // Extension functions are not linked directly; their addresses are fetched at run time, with a
    // null device because none is open yet.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open != nullptr ? open(nullptr) : nullptr;
    if (device == nullptr) {
        return nullptr;
    }
    // Pairs of key and value, ended by the 0.
    const ALCint attributes[] = {
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = MakeCurrentContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, true));
}

OpenAlOutput::OpenAlOutput(void* device, void* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

OpenAlOutput::~OpenAlOutput() {
    // The deletions below act on the current context, so this output's own must be current first.
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source.
    for (const Slot& slot : slots_) {
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
        alDeleteSources(1, &slot.source);
    }
    for (const auto& [clip, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer.id);
    }
    // A context must not be current when it is destroyed, and a device can be closed only after
    // its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(AsDevice(device_));
}

void OpenAlOutput::DropBuffersOfGoneClips() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

std::uint32_t OpenAlOutput::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto found = buffers_.find(clip.get()); found != buffers_.end()) {
        // The address alone does not prove a match: a new clip can be allocated where a dead one
        // was. The dead clip's weak pointer then locks to null, and the stale buffer is replaced.
        if (found->second.clip.lock() == clip) {
            return found->second.id;
        }
        alDeleteBuffers(1, &found->second.id);
        buffers_.erase(found);
    }
    // Runs only when a buffer has to be made, so replaying a cached clip costs no sweep.
    DropBuffersOfGoneClips();
    ALuint id = 0;
    alGenBuffers(1, &id);
    std::vector<std::int16_t> pcm(clip->SampleCount());
    // Clamping first keeps loud samples from overflowing 16 bits: 1.5 becomes 32767, and 0.5
    // becomes 16383 after truncation.
    std::transform(clip->Samples().begin(), clip->Samples().end(), pcm.begin(),
                   [](float sample) { return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f); });
    alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->SampleRate());
    buffers_.emplace(clip.get(), Buffer{clip, id});
    return id;
}

// 0 is never a valid source name, so it stands for "no longer yours". If slot 2 moved on from play
// 5 to play 9, a voice {2, 5} gets 0.
std::uint32_t OpenAlOutput::SourceOf(Voice voice) const {
    return voice.slot < slots_.size() && slots_[voice.slot].play == voice.play ? slots_[voice.slot].source : 0;
}

std::optional<OpenAlOutput::Voice> OpenAlOutput::Play(const std::shared_ptr<AudioClip>& clip, float gain, float pitch,
                                                      bool loop) {
    if (!clip || clip->SampleCount() == 0) {
        return std::nullopt;
    }
    // An index equal to the size means no idle slot was found. Paused sources count as busy.
    std::size_t slot = slots_.size();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(slots_[i].source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && state != AL_PAUSED) {
            slot = i;
            break;
        }
    }
    if (slot == slots_.size()) {
        // Clears any older error, so the check below sees only the result of alGenSources.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            return std::nullopt;
        }
        slots_.push_back({source, 0});
    }
    const Voice voice{slot, ++plays_};
    // Must come before the setters below: SourceOf compares this number, and they would do nothing
    // for the new voice.
    slots_[slot].play = voice.play;
    const ALuint source = slots_[slot].source;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    // A position of zero relative to the listener keeps the sound at the listener, wherever that
    // is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    SetGain(voice, gain);
    SetPitch(voice, pitch);
    SetLoop(voice, loop);
    alSourcePlay(source);
    return voice;
}

void OpenAlOutput::Stop(Voice voice) {
    if (const ALuint source = SourceOf(voice)) {
        alSourceStop(source);
    }
}

void OpenAlOutput::SetGain(Voice voice, float gain) {
    if (const ALuint source = SourceOf(voice)) {
        // OpenAL rejects a negative gain, so it becomes silence.
        alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
    }
}

// OpenAL takes no zero pitch; a pitch of 0 is the slowest it plays.
void OpenAlOutput::SetPitch(Voice voice, float pitch) {
    if (const ALuint source = SourceOf(voice)) {
        alSourcef(source, AL_PITCH, std::max(pitch, 1e-3f));
    }
}

void OpenAlOutput::SetLoop(Voice voice, bool loop) {
    if (const ALuint source = SourceOf(voice)) {
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlOutput::RenderSamples(std::span<float> out) {
    if (!loopback_) {
        throw Base::InvalidOperationException("Only a loopback device renders samples on request.");
    }
    static const auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(AsDevice(device_), "alcRenderSamplesSOFT"));
    // The call counts frames; in mono one frame is one float, so the span's size fits.
    render(AsDevice(device_), out.data(), static_cast<ALCsizei>(out.size()));
}

}  // namespace Engine
