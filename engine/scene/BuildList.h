#pragma once
// The build list file (assets/build.json): the scenes in build index order with their names and
// files, e.g. {"scenes": [{"name": "Startup", "file": "scenes/Startup"}, ...]}. Install hands it
// to the SceneManager, each scene loading its file afresh whenever it is loaded.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct BuildListEntry {
    std::string name;
    // Resource path of the scene file without extension, e.g. "scenes/Main".
    std::string file;
};

class BuildList {
public:
    BuildList() = delete;

    static constexpr std::string_view ResourcePath = "build";

    // Throws SceneFileError for a missing or bad build list (names must be unique).
    static std::vector<BuildListEntry> Read();
    static void Install();
};

}  // namespace Engine
