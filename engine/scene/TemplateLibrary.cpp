/*
 * Loads a template on its first request and keeps it for later ones. Get can be entered again
 * while a template loads, so a stack of the paths in progress shows loops and limits nesting. Both
 * live in one static Library that Get and Clear share.
 */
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
    std::map<std::string, std::unique_ptr<LoadedTemplate>, std::less<>> loaded;
    // Paths being loaded, outermost first.
    std::vector<std::string> loading;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

class LoadingScope {
public:
    // Popped in the destructor, so a load that throws also leaves the stack as it was and the path
    // can be asked for again.
    explicit LoadingScope(std::string path) { TheLibrary().loading.push_back(std::move(path)); }
    ~LoadingScope() { TheLibrary().loading.pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

// "a -> b -> path" for the templates loading from first on, then path.
std::string Chain(std::vector<std::string>::const_iterator first, std::string_view path) {
    std::string chain;
    for (auto it = first; it != TheLibrary().loading.end(); ++it) {
        chain += *it + " -> ";
    }
    return chain + std::string(path);
}

}  // namespace

const LoadedTemplate& TemplateLibrary::Get(std::string_view path) {
    Library& library = TheLibrary();
    if (const auto found = library.loaded.find(path); found != library.loaded.end()) {
        return *found->second;
    }
    const std::string resourcePath = "templates/" + std::string(path);
    // With a and b loading, asking for a again finds it at the front and reports "a -> b -> a".
    const auto loop = std::find(library.loading.begin(), library.loading.end(), path);
    if (loop != library.loading.end()) {
        throw SceneFileError(
            SceneFileLocation::InFile(resourcePath + ".json"),
            "the template needs itself: the templates it places or names lead back to it (" + Chain(loop, path) + ")");
    }
    if (library.loading.size() >= MaxNesting) {
        throw SceneFileError(SceneFileLocation::InFile(resourcePath + ".json"),
                             "templates nest more than " + std::to_string(MaxNesting) + " deep (" +
                                 Chain(library.loading.begin(), path) + ")");
    }
    // Entered only after the loop check, which would otherwise find the path itself.
    const LoadingScope scope{std::string(path)};
    const SceneFile file = SceneFile::Load(resourcePath, SceneFile::Kind::Template);
    auto loaded = std::make_unique<LoadedTemplate>(SceneFileLoader::LoadTemplate(file));
    // Stored only when fully loaded. The map owns it through a pointer, so the reference holds
    // while other templates are added.
    return *library.loaded.emplace(std::string(path), std::move(loaded)).first->second;
}

// Ends every reference Get has handed out; the loading stack is left to its scopes.
void TemplateLibrary::Clear() { TheLibrary().loaded.clear(); }

}  // namespace Engine
