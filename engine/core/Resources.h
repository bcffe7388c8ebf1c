#pragma once
// Text resources: files under the assets root named by a relative path without extension.
// "ui/strings" finds ui/strings.txt, .csv, .json or .xml, tried in that order.
// Paths that are absolute, contain ".." segments, backslashes or NUL bytes are refused with a
// warning, so nothing outside the root is ever read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    Resources() = delete;

    // The file's whole content, or nullopt when there is none (or the path is refused).
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);

    // The assets root; by default the build's assets folder.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
};

}  // namespace Engine
