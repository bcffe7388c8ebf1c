/*
 * Turns an extensionless resource path into a file under a process-wide root folder and reads it
 * whole. LoadText and Exists both go through Locate, which refuses unsafe paths first and then
 * probes the known extensions in order. The root lives in a function-local static, so SetRoot
 * affects every later lookup.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 4> kExtensions = {".txt", ".csv", ".json", ".xml"};

std::filesystem::path& RootPath() {
    static std::filesystem::path root = AC_ASSETS_DIR;
    return root;
}

bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Walks the segments between slashes: "a/../b" gives "a", then ".." and is refused, while
    // "a..b" is a single segment and passes. At the end `find` returns npos, which `min` clamps to
    // the size, so `start` becomes size + 1 and the loop ends.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The first existing file for the path, or nullopt (with a warning for a refused path).
std::optional<std::filesystem::path> Locate(std::string_view path) {
    if (!IsSafe(path)) {
        Debug::LogWarning("Refusing the resource path \"" + std::string(path) +
                          "\": it must be relative to the assets folder, without \"..\" or "
                          "backslashes.");
        return std::nullopt;
    }
    for (const std::string_view extension : kExtensions) {
        std::filesystem::path candidate = RootPath() / path;
        // Appends rather than replaces, so a name with a dot keeps it: "ui/v1.2" becomes
        // "ui/v1.2.txt".
        candidate += extension;
        // With an error code the check does not throw; a file that cannot be examined counts as no
        // match.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();  // an empty file only marks `text` failed
    // A file that failed to open also yields empty text, so the stream is asked directly to tell
    // it from an empty file.
    if (!in.is_open() || in.bad()) {
        Debug::LogWarning("Cannot read the resource " + file->string() + ".");
        return std::nullopt;
    }
    return std::move(text).str();
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

const std::filesystem::path& Resources::Root() { return RootPath(); }

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

}  // namespace Engine
