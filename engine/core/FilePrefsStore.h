#pragma once
// Preferences kept in one JSON file, "prefs.json", in a folder.
//
// The file is read once, at construction, and only when it is a regular file (not a symbolic
// link, FIFO or device) of at most kMaxFileBytes. Save() replaces it atomically: the new content
// goes to a fresh temporary file with a unique name in the same folder ("prefs.json.tmp-<random>",
// created exclusively, so no link planted there can redirect it), is flushed to disk, renamed
// over the old file, and the folder is flushed, so a crash at any point leaves either the old or
// the new file whole. A save that would exceed kMaxFileBytes is refused and reported.
//
// The store holds an advisory lock on "prefs.json.lock" for its lifetime. A second store on the
// same folder (another running copy of the game) warns at start, reads the file, and does not
// save: every Save() with changes reports that they are not written. Without the lock (the
// folder does not exist yet) the store tries again on its first save; when the lock file cannot
// be used at all, saving goes ahead unprotected, with a warning.
//
// A file that cannot be read, is too large, not a regular file or damaged is renamed aside to
// "prefs.json.damaged-<n>" (unless another copy holds the lock: then it is left in place),
// reported through Debug::LogError, and the store starts empty. Temporary files left by a killed
// save are removed at the next start. Keys and texts are stored as JSON strings, or as hex
// digits when they are not valid UTF-8; they never become paths.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/FileLock.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PrefsStore.h"

namespace Engine {

class FilePrefsStore final : public PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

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
    void TakeLock();
    bool LockedElsewhere() const;
    void RemoveLeftoverTemporaries() const;
    void Load();
    void SetAside(std::string_view reason);
    bool WriteFile(std::string_view content);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::optional<FileLock> lock_;  // empty until the folder exists
    MemoryPrefsStore entries_;
    std::function<void(SaveStage)> observer_;
};

}  // namespace Engine
