// libFuzzer target: FilePrefsStore reading arbitrary bytes as its file. The store either loads
// them or sets them aside unchanged as "prefs.json.damaged-1"; what it then saves loads again
// without complaint and saves the same bytes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/FilePrefsStore.h"
#include "engine/core/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Engine::FilePrefsStore;
using Engine::LogCapture;
using Engine::LogLevel;

void Check(bool condition) {
    if (!condition) std::abort();
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        // A memory file system where there is one: every save flushes to disk.
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "prefs-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr);
        return fs::path(pattern);
    }();
    return folder;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves the store with one more entry (added anew, so that there is a change to save) and
// returns the bytes written.
std::string SaveWithMarker(FilePrefsStore& store) {
    store.Delete("fuzz marker");
    store.Set("fuzz marker", 1);
    Check(store.Save());
    return ReadFile(store.FilePath());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder / FilePrefsStore::kFileName, std::ios::binary) << input;

    LogCapture capture;
    std::string saved;
    {
        FilePrefsStore store(folder);
        if (capture.Count(LogLevel::Error) > 0) {
            Check(ReadFile(folder / "prefs.json.damaged-1") == input);
        }
        saved = SaveWithMarker(store);
    }
    capture.Clear();
    FilePrefsStore reloaded(folder);
    Check(capture.Entries().empty());
    Check(SaveWithMarker(reloaded) == saved);
    return 0;
}
