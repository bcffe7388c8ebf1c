/*
 * Loads a recording once, at construction, and serves its parts to the run that repeats it. The
 * events become a timeline, which Start adds to the input sources; the preferences are copied into
 * a store in memory.
 */
#include "engine/app/SessionReplay.h"

#include "engine/core/MemoryPrefsStore.h"
#include "engine/input/Input.h"

namespace Engine {

// Members are initialised in the order of their declaration, so the recording is read before the
// timeline takes its events.
SessionReplay::SessionReplay(const std::filesystem::path& file)
    : file_(file),
      recording_(SessionRecording::Read(file)),
      timeline_(nlohmann::json{{"events", recording_.events}}, file.string()) {}

SessionReplay::~SessionReplay() {
    // Only a timeline that Start has added is taken out again.
    if (started_) Input::RemoveSource(timeline_);
}

std::unique_ptr<PrefsStore> SessionReplay::MakePrefs() const {
    auto store = std::make_unique<MemoryPrefsStore>();
    for (const auto& [key, value] : recording_.prefs.items()) {
        // FromJson has let through only integers, floats and texts within range, so these
        // conversions fit and the last branch is a text.
        if (value.is_number_integer()) {
            store->Set(key, value.get<int>());
        } else if (value.is_number_float()) {
            store->Set(key, value.get<float>());
        } else {
            store->Set(key, value.get<std::string>());
        }
    }
    store->Save();
    return store;
}

void SessionReplay::Start() {
    Input::AddSource(timeline_);
    started_ = true;
}

std::string SessionReplay::BuildListMismatch(const std::string& currentHash) const {
    if (currentHash == recording_.buildListHash) return {};
    return file_.string() + " was recorded on another build list (assets hash " + recording_.buildListHash + ", now " +
           currentHash + "): the replay may not follow the recorded run";
}

}  // namespace Engine
