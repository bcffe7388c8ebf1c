#pragma once
// Plays a recorded session again (--replay): its input events in their frames, its frame times,
// its seed, frame rate, screen size, start scene, program options and preferences. The replay's
// preferences live in memory, so that a replay never changes the player's saved ones.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/app/SessionRecording.h"
#include "engine/input/InputTimeline.h"

namespace Engine {

class PrefsStore;

class SessionReplay {
public:
    // Throws Base::FormatException naming the file for a bad recording.
    explicit SessionReplay(const std::filesystem::path& file);
    SessionReplay(const SessionReplay&) = delete;
    SessionReplay& operator=(const SessionReplay&) = delete;
    ~SessionReplay();

    const SessionRecording& Recording() const { return recording_; }
    // A store holding the recorded preferences.
    std::unique_ptr<PrefsStore> MakePrefs() const;
    // Hands the recorded input to the input service from the next frame on.
    void Start();
    // The time of every recorded frame; empty when each took 1 / fps.
    std::span<const float> FrameTimes() const { return recording_.deltas; }
    // A warning when the assets differ from those of the recording, else empty.
    std::string BuildListMismatch(const std::string& currentHash) const;

private:
    std::filesystem::path file_;
    SessionRecording recording_;
    InputTimeline timeline_;
    bool started_ = false;
};

}  // namespace Engine
