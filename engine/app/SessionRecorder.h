#pragma once
// Records a session while it runs (--record): every frame's time and the input events of every
// frame, the window's and those of the scripted timeline, which it polls in the timeline's place.
// Positions of the window's events are kept within the screen, for the recording to replay them.
#include <filesystem>
#include <vector>

#include "engine/app/SessionRecording.h"
#include "engine/input/InputSource.h"

namespace Engine {

class SessionRecorder final : public InputSource {
public:
    // header: the recording's fields but the frames, times and events. scripted may be null.
    // Adds itself to the input sources and watches the input queue until destroyed.
    SessionRecorder(SessionRecording header, InputSource* scripted, bool keepFrameTimes);
    ~SessionRecorder() override;

    void Poll(std::vector<PlatformEvent>& events) override;
    // Throws Base::InvalidOperationException naming the file when it cannot be written.
    void Write(const std::filesystem::path& file) const;

private:
    void RecordFrame(std::vector<PlatformEvent>& queued);

    SessionRecording recording_;
    InputSource* scripted_;
    bool keepFrameTimes_;
};

}  // namespace Engine
