#pragma once
// The designer's modes of a run, as the command line asks: scripted input (--input), recording
// (--record), replaying (--replay) and live reload (--watch). Application::Run asks it for the
// run's settings, starts it before the first scene and finishes it after the last frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/AppOptions.h"
#include "engine/app/FrameLoopHooks.h"
#include "engine/app/ProgramSetup.h"

namespace Engine {

class InputTimeline;
class LiveReload;
class SessionRecorder;
class SessionReplay;
class TraceOutput;
struct DisplayOptions;

class SessionModes {
public:
    // Reads the recording to replay, and gives the run its recorded preferences in memory.
    // Throws Base::FormatException for a bad recording.
    SessionModes(const AppOptions& options, const ProgramSetup& program);
    SessionModes(const SessionModes&) = delete;
    SessionModes& operator=(const SessionModes&) = delete;
    ~SessionModes();

    // The program's options, the scene name, seed and frame rate of the run: a replay's are the
    // recorded ones.
    const std::vector<std::string>& ProgramArguments() const;
    const std::optional<std::string>& SceneName() const;
    std::uint32_t Seed() const;
    double Fps() const;
    // A replay asks for the recorded screen size.
    void ChooseScreen(DisplayOptions& display) const;

    // After the program set the run up, before the trace opens: a recording or replay starts
    // with the preferences saved, so that both runs save alike, and a recording notes them.
    void AfterSetup();
    // Once the services and the window are up, before the first scene: reads the --input
    // timeline and starts recording, replaying or watching. Throws for a bad timeline or when
    // the program cannot watch its scenes.
    void Start(bool window, int startScene, TraceOutput& trace);
    const FrameLoopHooks& Hooks() const { return hooks_; }
    // After the last frame: writes the recording. Throws Base::InvalidOperationException naming
    // the file when it cannot be written.
    void Finish();
    // After a run that failed: writes the recording so far, for a report of the failure; a
    // recording that cannot be written is reported to err.
    void FinishAfterFailure(std::ostream& err) noexcept;

private:
    const AppOptions& options_;
    const ProgramSetup& program_;
    std::unique_ptr<SessionReplay> replay_;
    std::unique_ptr<InputTimeline> scripted_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<LiveReload> reload_;
    bool scriptedAdded_ = false;
    bool finished_ = false;
    nlohmann::json startPrefs_;
    FrameLoopHooks hooks_;
};

}  // namespace Engine
