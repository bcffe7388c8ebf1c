#pragma once
// A fingerprint of what the build list can load: every file under the assets folder (the build
// list, scenes, templates, tables), by relative path and content. Two assets folders with the
// same files give the same hash; any edit, added or removed file changes it.
#include <filesystem>
#include <string>

namespace Engine {

class BuildListHash {
public:
    BuildListHash() = delete;

    // 16 hex digits (64-bit FNV-1a over the sorted paths and contents).
    static std::string Compute(const std::filesystem::path& assetsRoot);
};

}  // namespace Engine
