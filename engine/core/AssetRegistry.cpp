/*
 * Keeps assets in one table per type, each with its names and an optional loader. Lookup tries the
 * registered names first and falls back to the loader.
 */
#include "engine/core/AssetRegistry.h"

#include <map>

namespace Engine {
namespace {

// Pointers are stored untyped; the type key of the outer map is what makes the cast back in Find
// valid.
struct AssetsOfType {
    std::map<std::string, std::shared_ptr<void>, std::less<>> byName;
    std::function<std::shared_ptr<void>(std::string_view)> load;
};

std::map<std::type_index, AssetsOfType>& Assets() {
    static std::map<std::type_index, AssetsOfType> assets;
    return assets;
}

}  // namespace

void AssetRegistry::SetLoader(std::type_index type, Loader load) { Assets()[type].load = std::move(load); }

void AssetRegistry::Add(std::type_index type, std::string name, std::shared_ptr<void> asset) {
    Assets()[type].byName[std::move(name)] = std::move(asset);
}

std::shared_ptr<void> AssetRegistry::Lookup(std::type_index type, std::string_view name) {
    auto& assets = Assets();
    const auto ofType = assets.find(type);
    if (ofType == assets.end()) {
        return nullptr;
    }
    AssetsOfType& known = ofType->second;
    if (const auto found = known.byName.find(name); found != known.byName.end()) {
        return found->second;
    }
    if (!known.load) {
        return nullptr;
    }
    std::shared_ptr<void> loaded = known.load(name);
    // Null is not remembered, so the loader is asked again the next time that name is looked up.
    if (loaded) {
        known.byName.emplace(std::string(name), loaded);
    }
    return loaded;
}

void AssetRegistry::Clear() { Assets().clear(); }

}  // namespace Engine
