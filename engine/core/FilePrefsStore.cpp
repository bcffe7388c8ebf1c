/*
 * Keeps preferences in memory and stores them as one JSON file, guarded by a lock file beside it.
 * Construction takes the lock if the folder exists and then loads; a file that cannot be used is
 * moved aside and the store starts empty. Changes stay in memory until Save, which serializes all
 * entries into a temporary file, flushes it and renames it over the old one. The lock comes before
 * both loading and writing, because its state decides whether this copy may move, clean up or
 * replace files.
 */
#include "engine/core/FilePrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Utf8.h"
#include "engine/core/Debug.h"
#include "engine/core/RegularFileReader.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kLockSuffix = ".lock";

// An empty text counts as valid, so an empty string is stored as plain text and not as hex.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Base::Utf8::CodePoint point = Base::Utf8::DecodeAt(text, pos);
        if (!point.valid) {
            return false;
        }
        pos += point.length;
    }
    return true;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Plain char may be signed, and a byte such as 0xE9 would then give a negative table
        // index; as unsigned it is 233 and becomes "e9".
        const auto value = static_cast<unsigned char>(byte);
        hex += kDigits[value >> 4];
        hex += kDigits[value & 0xF];
    }
    return hex;
}

// Reverses ToHex and accepts just its lower-case digits: "e9" gives 14 * 16 + 9 = 233. An odd
// length or any other character gives nullopt, while an empty text gives an empty string.
std::optional<std::string> FromHex(std::string_view hex) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// A byte string goes under `name` when it is valid UTF-8, else as hex under `name`_hex.
void PutBytes(json& entry, const std::string& name, const std::string& bytes) {
    // The JSON library throws when it dumps a string that is not valid UTF-8, so such bytes must
    // not reach it as they are.
    if (IsValidUtf8(bytes)) {
        entry[name] = bytes;
    } else {
        entry[name + "_hex"] = ToHex(bytes);
    }
}

std::optional<std::string> GetBytes(const json& entry, const std::string& name) {
    if (const auto found = entry.find(name); found != entry.end()) {
        // A plain member decides the result even when it is not a string; the hex form is then not
        // tried.
        return found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
    }
    if (const auto found = entry.find(name + "_hex"); found != entry.end() && found->is_string()) {
        return FromHex(found->get_ref<const std::string&>());
    }
    return std::nullopt;
}

json FloatToJson(float value) {
    // JSON has no number for NaN or the infinities, so they travel as strings that FloatFromJson
    // knows.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return ShortestDouble(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) {
        // Numbers up to halfway past the largest float round to it; larger ones would overflow.
        constexpr double kOverflow = 0x1.ffffffp127;
        constexpr double kLargest = std::numeric_limits<float>::max();
        const auto real = value.get<double>();
        // The halfway value itself is refused as well, since rounding to even would take it to
        // infinity.
        if (!(std::fabs(real) < kOverflow)) return std::nullopt;
        // Clamping first keeps the cast within float's range for values between the largest float
        // and the halfway point.
        return static_cast<float>(std::clamp(real, -kLargest, kLargest));
    }
    if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (value == "inf") return std::numeric_limits<float>::infinity();
    if (value == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::string Serialize(const MemoryPrefsStore::EntryMap& entries) {
    json list = json::array();
    for (const auto& [key, value] : entries) {
        json entry = json::object();
        PutBytes(entry, "key", key);
        // Each entry gets its key and one value member, whose name (int, float or string) records
        // the type for ValueFromEntry.
        if (const int* number = std::get_if<int>(&value)) {
            entry["int"] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry["float"] = FloatToJson(*real);
        } else {
            PutBytes(entry, "string", std::get<std::string>(value));
        }
        list.push_back(std::move(entry));
    }
    return json{{"version", kFormatVersion}, {"entries", std::move(list)}}.dump(1, '\t') + "\n";
}

// The first of int, float and string that is present decides. A bad value there gives nullopt and
// does not fall through: {"int": 1.5, "string": "x"} is invalid.
std::optional<PrefValue> ValueFromEntry(const json& entry) {
    if (const auto found = entry.find("int"); found != entry.end()) {
        if (!found->is_number_integer()) return std::nullopt;
        // Above 2^63 an unsigned number read as signed would wrap round to a small one.
        if (found->is_number_unsigned() &&
            found->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        // Negative numbers and small unsigned ones arrive here: -3000000000 fits 64 bits but is
        // below int's minimum and is refused, where a plain cast would change its value.
        const auto number = found->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return PrefValue(static_cast<int>(number));
    }
    if (const auto found = entry.find("float"); found != entry.end()) {
        if (const auto real = FloatFromJson(*found)) return PrefValue(*real);
        return std::nullopt;
    }
    if (auto text = GetBytes(entry, "string")) {
        return PrefValue(std::move(*text));
    }
    return std::nullopt;
}

// Thrown by the parse callback when the text nests deeper than any preferences file does.
struct TooDeep {};

// Fills `store` from the file's text; returns what is wrong with it, or nullopt when it is sound.
std::optional<std::string> Parse(const std::string& text, MemoryPrefsStore& store) {
    // The document is an object holding a list of entry objects: nothing opens below depth 3.
    constexpr int kMaxDepth = 3;
    const json::parser_callback_t shallow = [](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // The document opens at depth 0, the list at 1 and an entry at 2, so an array as an
        // entry's value opens at 3 and ends the parse. Returning false would merely drop that
        // value and read on.
        if (opens && depth >= kMaxDepth) throw TooDeep{};
        return true;
    };
    json document;
    try {
        // With exceptions turned off, a syntax error yields a discarded value, checked below;
        // TooDeep still gets through because the callback throws it.
        document = json::parse(text, shallow, false);
    } catch (const TooDeep&) {
        return "it nests deeper than a preferences file";
    }
    if (document.is_discarded()) return "it is not JSON";
    // The object test must come first, since value() throws on any other JSON type. A missing
    // version reads as null and so does not match.
    if (!document.is_object() || document.value("version", json()) != kFormatVersion) {
        return "it is not a version " + std::to_string(kFormatVersion) + " preferences file";
    }
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array()) return "it has no entry list";
    for (const json& entry : *entries) {
        if (!entry.is_object()) return "an entry is not an object";
        auto key = GetBytes(entry, "key");
        auto value = ValueFromEntry(entry);
        // One bad entry rejects the whole file. The store may already hold earlier entries by
        // then, so the caller must discard it.
        if (!key || !value) return "an entry has no valid key or value";
        store.Set(*key, std::move(*value));
    }
    store.Save();  // what was just read is not an unsaved change
    return std::nullopt;
}

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Writes all bytes; returns false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
    // A write may take fewer bytes than asked, so the loop goes on with the rest; a call
    // interrupted by a signal is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Flushes the folder's own entries: syncing a file does not by itself make a rename in its folder
// last through a power loss.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Creates a new file for writing under `stem` + a random suffix; never opens an existing file or
// follows a link. Returns the descriptor (or -1 with errno set) and the name in `path`.
int CreateUniqueFile(const std::filesystem::path& stem, std::filesystem::path& path) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device random;
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string suffix = "-";
        // Eight hex digits from 32 random bits, lowest four bits first: 0x1a gives "-a1000000".
        for (std::uint32_t bits = random(), n = 0; n < 8; ++n, bits >>= 4) suffix += kDigits[bits & 0xF];
        path = stem;
        path += suffix;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Just a name already taken is worth another try; any other error goes back to the caller
        // at once with errno intact.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is EEXIST
}

}  // namespace

// file_ is built from folder_, so folder_ must be declared before it. Without a folder no lock
// file can be created, and locking waits until Save has made the folder. The lock precedes Load
// because SetAside asks who holds it.
FilePrefsStore::FilePrefsStore(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
    std::error_code error;
    if (std::filesystem::is_directory(folder_, error)) TakeLock();
    Load();
}

const PrefValue* FilePrefsStore::Find(std::string_view key) const { return entries_.Find(key); }

void FilePrefsStore::Set(std::string_view key, PrefValue value) { entries_.Set(key, std::move(value)); }

bool FilePrefsStore::Delete(std::string_view key) { return entries_.Delete(key); }

void FilePrefsStore::DeleteAll() { entries_.DeleteAll(); }

void FilePrefsStore::SetSaveObserver(std::function<void(SaveStage)> observer) { observer_ = std::move(observer); }

void FilePrefsStore::TakeLock() {
    std::filesystem::path lockFile = file_;
    lockFile += kLockSuffix;
    lock_ = FileLock::TryAcquire(lockFile);
    switch (lock_->GetState()) {
        // Temporaries are removed only under the lock, as one found without it could belong to a
        // copy that is saving right now.
        case FileLock::State::Held: RemoveLeftoverTemporaries(); break;
        case FileLock::State::HeldElsewhere:
            Debug::LogWarning("The preferences file " + file_.string() +
                              " is in use by another running copy of the game; this copy reads it but does not save "
                              "its changes.");
            break;
        case FileLock::State::Unavailable:
            Debug::LogWarning("Could not lock " + lockFile.string() + " (" + lock_->Problem() +
                              "); the preferences are saved without protection against a second running copy.");
            break;
    }
}

// False also when no lock was tried yet or none could be had; saving goes ahead in the latter
// case.
bool FilePrefsStore::LockedElsewhere() const {
    return lock_.has_value() && lock_->GetState() == FileLock::State::HeldElsewhere;
}

void FilePrefsStore::RemoveLeftoverTemporaries() const {
    std::error_code error;
    // The error_code forms do not throw: a folder that cannot be read just ends the clean-up.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Matching by prefix covers the random suffix that CreateUniqueFile appends, and leaves
        // the lock file and the preferences file alone.
        if (name.starts_with(std::string(kFileName).append(kTemporarySuffix))) ::unlink(entry->path().c_str());
    }
}

void FilePrefsStore::Load() {
    RegularFileReader::Result file = RegularFileReader::Read(file_, kMaxFileBytes);
    // A missing file is the normal first start: the store stays empty and nothing is logged.
    if (file.status == RegularFileReader::Status::Missing) return;
    if (file.status == RegularFileReader::Status::Refused) {
        SetAside(file.problem);
        return;
    }
    // Parsed into a separate store, so a file that fails halfway leaves no entries behind in
    // entries_.
    MemoryPrefsStore loaded;
    if (const auto problem = Parse(file.bytes, loaded)) {
        SetAside(*problem);
        return;
    }
    entries_ = std::move(loaded);
}

void FilePrefsStore::SetAside(std::string_view reason) {
    const std::string damaged = "The preferences file " + file_.string() + " is damaged (" + std::string(reason) + ")";
    if (LockedElsewhere()) {
        Debug::LogError(damaged +
                        "; another running copy of the game uses it, so it stays in place. Starting with "
                        "empty preferences.");
        return;
    }
    std::error_code error;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file_;
        aside += ".damaged-" + std::to_string(n);
        // Rename would replace an existing file, so the first free number is used: with .damaged-1
        // and .damaged-2 present, this becomes .damaged-3. symlink_status does not follow links,
        // so even a dangling link counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
        std::filesystem::rename(file_, aside, error);
        if (error) {
            Debug::LogError(damaged + " and could not be moved aside: " + error.message() +
                            ". Starting with empty preferences.");
        } else {
            Debug::LogError(damaged + "; it was moved to " + aside.string() + ". Starting with empty preferences.");
        }
        return;
    }
}

// False means that nothing was written, which covers both a failure and having no changes to save.
bool FilePrefsStore::Save() {
    if (!entries_.HasUnsavedChanges()) {
        return false;
    }
    std::error_code folderError;
    std::filesystem::create_directories(folder_, folderError);
    if (folderError) {
        Debug::LogError("Could not save the preferences file " + file_.string() +
                        ": cannot create the folder: " + folderError.message() + ".");
        return false;
    }
    // Reached without a lock when the folder was missing at construction. lock_ keeps the first
    // attempt's result, whatever it was, so a copy that found the lock held elsewhere does not try
    // again here.
    if (!lock_) TakeLock();
    if (LockedElsewhere()) {
        Debug::LogWarning("Not saving the preferences file " + file_.string() +
                          ": another running copy of the game uses it. This copy's changes are lost when it ends.");
        return false;
    }
    const std::string content = Serialize(entries_.Entries());
    // The same limit Load gives its reader, so no file is written that is larger than the next
    // start would ask for.
    if (content.size() > kMaxFileBytes) {
        Debug::LogError("Could not save the preferences file " + file_.string() + ": the preferences take " +
                        std::to_string(content.size()) + " bytes, more than the limit of " +
                        std::to_string(kMaxFileBytes) + "; the file stays as it was.");
        return false;
    }
    if (!WriteFile(content)) return false;
    // Marks the entries as saved only after the file is in place; after a failed write they still
    // count as unsaved, and the next Save tries again.
    entries_.Save();
    return true;
}

// Until the rename succeeds, the old preferences file is untouched, and each failure after the
// temporary was created removes it again.
bool FilePrefsStore::WriteFile(std::string_view bytes) {
    const auto fail = [&](std::string_view what, int error) {
        Debug::LogError("Could not save the preferences file " + file_.string() + ": " + std::string(what) + ": " +
                        ErrorText(error) + ".");
        return false;
    };
    const auto notify = [&](SaveStage stage) {
        if (observer_) observer_(stage);
    };

    std::filesystem::path stem = file_;
    stem += kTemporarySuffix;
    std::filesystem::path temporary;
    const int fd = CreateUniqueFile(stem, temporary);
    if (fd < 0) return fail("cannot create a temporary file beside it", errno);
    // Written in two parts so that the observer can be called in between: 101 bytes go as 50 and
    // then 51.
    const std::size_t half = bytes.size() / 2;
    bool written = WriteAll(fd, bytes.substr(0, half));
    if (written) {
        notify(SaveStage::HalfWritten);
        // The data must be flushed before the rename, or a crash could leave the final name on a
        // file whose contents never reached the disk.
        written = WriteAll(fd, bytes.substr(half)) && ::fsync(fd) == 0;
    }
    // Saved now because close and unlink may change errno; it has meaning only if writing failed.
    // A close error counts only when everything before it succeeded, so the first failure is the
    // one reported.
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail("cannot write " + temporary.string(), writeError);
    }
    notify(SaveStage::Flushed);

    // The temporary lies in the same folder, so this replaces the file in one step: a reader finds
    // either the old contents or the new.
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return fail("cannot replace the file", renameError);
    }
    notify(SaveStage::Renamed);
    // The new file is already in place here, so a failed folder flush is a warning and the save
    // still counts as done.
    if (!SyncFolder(folder_)) {
        Debug::LogWarning("Saved " + file_.string() + " but could not flush its folder: " + ErrorText(errno) + ".");
    }
    return true;
}

}  // namespace Engine
