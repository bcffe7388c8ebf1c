#pragma once
// Preferences kept in one JSON file, "prefs.json", in a folder.
//
// The file is read once, at construction. Save() replaces it atomically: the new content goes
// to "prefs.json.tmp" in the same folder, is flushed to disk, renamed over the old file, and the
// folder is flushed, so a crash at any point leaves either the old or the new file whole.
// A file that cannot be read or is damaged is renamed aside to "prefs.json.damaged-<n>",
// reported through Debug::LogError, and the store starts empty. Keys and texts are stored as
// JSON strings, or as hex digits when they are not valid UTF-8; they never become paths.
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PrefsStore.h"

namespace Engine {

class FilePrefsStore final : public PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Points in Save() reported to a save observer.
    enum class SaveStage { HalfWritten, Flushed, Renamed };

    explicit FilePrefsStore(std::filesystem::path folder);

    const PrefValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Delete(std::string_view key) override;
    void DeleteAll() override;
    // On failure logs an error naming the file, keeps the changes and returns false.
    bool Save() override;

    const std::filesystem::path& FilePath() const { return file_; }
    // Called at each stage of a save (tests stop a save part-way through with it).
    void SetSaveObserver(std::function<void(SaveStage)> observer);

private:
    void Load();
    void MoveAside(std::string_view reason);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    MemoryPrefsStore entries_;
    std::function<void(SaveStage)> observer_;
};

}  // namespace Engine
