/*
 * Reads the list of scenes and registers it with the SceneManager. Read parses the text, checks
 * the outer shape, then has ReadEntry check each scene, and every problem it finds itself goes
 * through Fail so that the error names the build file. Install turns the entries into definitions
 * whose loaders run later.
 */
#include "engine/scene/BuildList.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/FieldJson.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/SceneJsonParser.h"

namespace Engine {
namespace {

const std::string kFileName = std::string(BuildList::ResourcePath) + ".json";

[[noreturn]] void Fail(const std::string& detail) {
    throw SceneFileError(SceneFileLocation::InFile(kFileName), detail);
}

BuildListEntry ReadEntry(const nlohmann::json& scene, std::size_t index) {
    const std::string label = "scenes[" + std::to_string(index) + "]";
    if (!scene.is_object()) {
        Fail(label + " must be an object {\"name\": ..., \"file\": ...}");
    }
    BuildListEntry entry;
    // Looping over the keys lets a misspelt one be reported by name instead of being ignored.
    for (const auto& [key, value] : scene.items()) {
        if (key != "name" && key != "file") {
            Fail(label + ": unknown key " + FieldJsonDetail::Quoted(key));
        }
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Fail(label + ": \"" + key + "\" must be a non-empty string");
        }
        (key == "name" ? entry.name : entry.file) = value.get<std::string>();
    }
    // Empty strings were refused above, so an empty member here means its key was absent, as in
    // {"name": "Main"}.
    if (entry.name.empty() || entry.file.empty()) {
        Fail(label + " needs a \"name\" and a \"file\"");
    }
    return entry;
}

nlohmann::json ParseDocument(std::string_view text) {
    try {
        return SceneJsonParser::Parse(text);
    } catch (const std::runtime_error& error) {
        // The parser's error knows nothing of the file; Fail rethrows it as a SceneFileError that
        // does.
        Fail(error.what());
    }
}

}  // namespace

std::vector<BuildListEntry> BuildList::Read() {
    const auto text = Resources::LoadText(ResourcePath);
    if (!text) {
        Fail("no such file under the assets folder");
    }
    const nlohmann::json document = ParseDocument(*text);
    // The size test refuses extra keys next to "scenes".
    if (!document.is_object() || document.size() != 1 || !document.contains("scenes") ||
        !document.at("scenes").is_array()) {
        Fail("the file must hold {\"scenes\": [...]}");
    }
    const nlohmann::json& scenes = document.at("scenes");
    std::vector<BuildListEntry> entries;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        BuildListEntry entry = ReadEntry(scenes[i], i);
        // The set keeps its own copy of the name, so moving the entry into the list afterwards is
        // fine.
        if (!names.insert(entry.name).second) {
            Fail("two scenes are named " + FieldJsonDetail::Quoted(entry.name));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void BuildList::Install() {
    std::vector<SceneDefinition> scenes;
    // Read checks the whole file before SetBuildList is called, so a bad list throws and leaves
    // the SceneManager untouched.
    for (BuildListEntry& entry : Read()) {
        // The loader owns its copy of the path, since the entry is gone by the time a scene loads.
        scenes.push_back({std::move(entry.name), [file = std::move(entry.file)] {
                              SceneFileLoader::LoadScene(SceneFile::Load(file, SceneFile::Kind::Scene));
                          }});
    }
    SceneManager::SetBuildList(std::move(scenes));
}

}  // namespace Engine
