#include "engine/scene/TemplateLibrary.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"

namespace Engine {
namespace {

struct Library {
    std::map<std::string, std::unique_ptr<Prefab>, std::less<>> loaded;
    // Paths being loaded, outermost first.
    std::vector<std::string> loading;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

class LoadingScope {
public:
    explicit LoadingScope(std::string path) { TheLibrary().loading.push_back(std::move(path)); }
    ~LoadingScope() { TheLibrary().loading.pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

}  // namespace

const Prefab& TemplateLibrary::Get(std::string_view path) {
    Library& library = TheLibrary();
    if (const auto found = library.loaded.find(path); found != library.loaded.end()) {
        return *found->second;
    }
    const std::string resourcePath = "templates/" + std::string(path);
    if (std::find(library.loading.begin(), library.loading.end(), path) != library.loading.end()) {
        throw SceneFileError(SceneFileLocation::InFile(resourcePath + ".json"),
                             "the template needs itself: the templates its fields name lead back to it");
    }
    const LoadingScope scope{std::string(path)};
    const SceneFile file = SceneFile::Load(resourcePath, SceneFile::Kind::Template);
    auto prefab = std::make_unique<Prefab>(SceneFileLoader::LoadTemplate(file));
    return *library.loaded.emplace(std::string(path), std::move(prefab)).first->second;
}

void TemplateLibrary::Clear() { TheLibrary().loaded.clear(); }

}  // namespace Engine
