/*
 * Loads the content of an assets folder and collects the failures instead of stopping at the
 * first. Validate switches the global assets root for its duration through AssetsRootScope, lists
 * files with JsonFiles and passes each check to Run, which counts it and turns a SceneFileError
 * into a report line.
 */
#include "engine/scene/AssetValidator.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Resources.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine {
namespace {

// Resource paths (relative, without ".json") of the JSON files under root/folder, sorted.
std::vector<std::string> JsonFiles(const std::filesystem::path& root, const std::string& folder) {
    // A folder that is missing or cannot be opened sets the error code, which ends the loop and
    // gives an empty list.
    std::vector<std::string> paths;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root / folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            std::filesystem::path relative = std::filesystem::relative(it->path(), root);
            relative.replace_extension();
            paths.push_back(relative.generic_string());
        }
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Restores the assets root and forgets the templates loaded from it.
class AssetsRootScope {
public:
    explicit AssetsRootScope(const std::filesystem::path& root) : previous_(Resources::Root()) {
        // Templates are looked up by path alone, so ones loaded under the previous root must not
        // answer for the new one.
        TemplateLibrary::Clear();
        Resources::SetRoot(root);
    }
    ~AssetsRootScope() {
        TemplateLibrary::Clear();
        Resources::SetRoot(previous_);
    }
    AssetsRootScope(const AssetsRootScope&) = delete;
    AssetsRootScope& operator=(const AssetsRootScope&) = delete;

private:
    std::filesystem::path previous_;
};

// Catches SceneFileError only; any other exception leaves Validate, and the scope object still
// restores the root.
template <class Check>
void Run(AssetValidator::Report& report, Check check) {
    ++report.filesChecked;
    try {
        check();
    } catch (const SceneFileError& error) {
        report.errors.emplace_back(error.what());
    }
}

}  // namespace

AssetValidator::Report AssetValidator::Validate(const std::filesystem::path& root) {
    const AssetsRootScope scope(root);
    Report report;
    // The build list counts as one file and stops at its first missing scene, so it adds at most
    // one error.
    Run(report, [] {
        for (const BuildListEntry& scene : BuildList::Read()) {
            if (!Resources::Exists(scene.file)) {
                throw SceneFileError(SceneFileLocation::InFile(std::string(BuildList::ResourcePath) + ".json"),
                                     "the scene \"" + scene.name + "\" names a missing file \"" + scene.file + "\"");
            }
        }
    });
    for (const std::string& scene : JsonFiles(root, "scenes")) {
        Run(report, [&] { SceneFileLoader::CheckScene(SceneFile::Load(scene, SceneFile::Kind::Scene)); });
    }
    const std::string templatesFolder = "templates/";
    for (const std::string& path : JsonFiles(root, "templates")) {
        // Get takes the path below the templates folder: "templates/enemies/bat" is passed as
        // "enemies/bat".
        Run(report, [&] { TemplateLibrary::Get(path.substr(templatesFolder.size())); });
    }
    return report;
}

}  // namespace Engine
