#include "engine/scene/BuildList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"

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
    for (const auto& [key, value] : scene.items()) {
        if (key != "name" && key != "file") {
            Fail(label + ": unknown key \"" + key + "\"");
        }
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Fail(label + ": \"" + key + "\" must be a non-empty string");
        }
        (key == "name" ? entry.name : entry.file) = value.get<std::string>();
    }
    if (entry.name.empty() || entry.file.empty()) {
        Fail(label + " needs a \"name\" and a \"file\"");
    }
    return entry;
}

}  // namespace

std::vector<BuildListEntry> BuildList::Read() {
    const auto text = Resources::LoadText(ResourcePath);
    if (!text) {
        Fail("no such file under the assets folder");
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        Fail(std::string("not valid JSON: ") + error.what());
    }
    const auto scenes = document.is_object() ? document.find("scenes") : document.end();
    if (!document.is_object() || scenes == document.end() || !scenes->is_array() || document.size() != 1) {
        Fail("the file must hold {\"scenes\": [...]}");
    }
    std::vector<BuildListEntry> entries;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        BuildListEntry entry = ReadEntry((*scenes)[i], i);
        if (std::any_of(entries.begin(), entries.end(),
                        [&](const BuildListEntry& other) { return other.name == entry.name; })) {
            Fail("two scenes are named \"" + entry.name + "\"");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void BuildList::Install() {
    std::vector<SceneDefinition> scenes;
    for (BuildListEntry& entry : Read()) {
        scenes.push_back({std::move(entry.name), [file = std::move(entry.file)] {
                              SceneFileLoader::LoadScene(SceneFile::Load(file, SceneFile::Kind::Scene));
                          }});
    }
    SceneManager::SetBuildList(std::move(scenes));
}

}  // namespace Engine
