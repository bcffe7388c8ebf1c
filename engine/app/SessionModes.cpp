/*
 * Turns the mode options into one run's settings and hooks. The constructor loads a replay first,
 * so that the getters can answer from the recording instead of the command line. AfterSetup notes
 * the starting preferences, Start builds the timeline, recorder and live reload that were asked
 * for, and Finish or FinishAfterFailure writes the recording. AfterSetup has to come before Start,
 * which copies the noted preferences into the recording's header.
 */
#include "engine/app/SessionModes.h"

#include "base/Exceptions.h"
#include "engine/app/BuildListHash.h"
#include "engine/app/LiveReload.h"
#include "engine/app/SessionRecorder.h"
#include "engine/app/SessionReplay.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/platform/DisplayOptions.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// The values the keys hold now, for a replay to start from.
nlohmann::json PrefsSnapshot(const std::vector<std::string>& keys) {
    nlohmann::json prefs = nlohmann::json::object();
    for (const std::string& key : keys) {
        const PrefValue* value = PlayerPrefs::Store().Find(key);
        // A key without a value is left out rather than given a default.
        if (value == nullptr) continue;
        if (const auto* number = std::get_if<int>(value)) {
            prefs[key] = *number;
        } else if (const auto* real = std::get_if<float>(value)) {
            prefs[key] = ShortestDouble(*real);
        } else {
            prefs[key] = std::get<std::string>(*value);
        }
    }
    return prefs;
}

}  // namespace

// Keeps references to both arguments, so they must outlive this object.
SessionModes::SessionModes(const AppOptions& options, const ProgramSetup& program)
    : options_(options), program_(program) {
    if (options.replay) {
        replay_ = std::make_unique<SessionReplay>(*options.replay);
        PlayerPrefs::UseStore(replay_->MakePrefs());
        hooks_.replayFrames = replay_->Recording().frames;
        hooks_.deltas = replay_->FrameTimes();
    }
}

SessionModes::~SessionModes() {
    // The recorder was given a raw pointer to the timeline, so it goes first; the timeline is then
    // taken out of Input before the members are destroyed and it is freed.
    recorder_.reset();
    if (scriptedAdded_) Input::RemoveSource(*scripted_);
}

const std::vector<std::string>& SessionModes::ProgramArguments() const {
    return replay_ ? replay_->Recording().arguments : program_.arguments;
}

const std::optional<std::string>& SessionModes::SceneName() const {
    return replay_ ? replay_->Recording().scene : options_.scene;
}

// Without a replay, an unset seed becomes 0.
std::uint32_t SessionModes::Seed() const { return replay_ ? replay_->Recording().seed : options_.seed.value_or(0); }

double SessionModes::Fps() const { return replay_ ? replay_->Recording().fps : options_.fps; }

void SessionModes::ChooseScreen(DisplayOptions& display) const {
    if (!replay_) return;
    display.width = replay_->Recording().screenWidth;
    display.height = replay_->Recording().screenHeight;
}

void SessionModes::AfterSetup() {
    if (!options_.record && !replay_) return;
    startPrefs_ = PrefsSnapshot(program_.recordedPrefs);
    PlayerPrefs::Save();
}

void SessionModes::Start(bool window, int startScene, TraceOutput& trace) {
    if (options_.input) {
        scripted_ = std::make_unique<InputTimeline>(*options_.input);
    }
    // The recorder is handed the timeline itself, so it is not added to Input here, and
    // scriptedAdded_ stays false for the destructor.
    if (options_.record) {
        SessionRecording header;
        header.seed = Seed();
        header.fps = Fps();
        header.buildListHash = BuildListHash::Compute(Resources::Root());
        header.scene = options_.scene;
        header.screenWidth = Screen::Width();
        header.screenHeight = Screen::Height();
        header.arguments = program_.arguments;
        header.prefs = startPrefs_;
        recorder_ = std::make_unique<SessionRecorder>(std::move(header), scripted_.get(), window);
    } else if (scripted_) {
        Input::AddSource(*scripted_);
        scriptedAdded_ = true;
    }
    if (replay_) {
        // Without a window the recorded size can simply be set; a real window may have come out at
        // another size, which gets a warning.
        if (!window) {
            Screen::SetSize(replay_->Recording().screenWidth, replay_->Recording().screenHeight);
        } else if (Screen::Width() != replay_->Recording().screenWidth ||
                   Screen::Height() != replay_->Recording().screenHeight) {
            Debug::LogWarning("the window is not the recorded size: the replay may not follow the recorded run");
        }
        // Changed assets do not stop the replay; it goes on after a warning.
        const std::string mismatch = replay_->BuildListMismatch(BuildListHash::Compute(Resources::Root()));
        if (!mismatch.empty()) Debug::LogWarning(mismatch);
        replay_->Start();
    }
    if (options_.watch) {
        if (!program_.makeWatch) {
            throw Base::InvalidOperationException("--watch: this program cannot watch its scene files");
        }
        // The callbacks capture this, so the object must outlive the frame loop that calls them.
        reload_ = std::make_unique<LiveReload>(
            program_.makeWatch(),
            [this] {
                if (program_.setup) program_.setup(ProgramArguments());
            },
            startScene, trace);
        hooks_.betweenFrames = [this] { reload_->BetweenFrames(); };
    }
}

void SessionModes::Finish() {
    // Set before writing, so that when Write throws, FinishAfterFailure does not try again.
    finished_ = true;
    if (recorder_) recorder_->Write(*options_.record);
}

void SessionModes::FinishAfterFailure(std::ostream& err) noexcept {
    // There is no recorder when the run failed before Start made one.
    if (finished_ || !recorder_) return;
    try {
        recorder_->Write(*options_.record);
        err << "the recording of the failed run is in " << *options_.record << '\n';
    } catch (const std::exception& error) {
        err << "error: " << error.what() << '\n';
    }
}

}  // namespace Engine
