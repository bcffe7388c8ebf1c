#pragma once
// Assets by name and type (audio clips, sprites, meshes, fonts, ...), for files that name them.
// The engine parts that own an asset type register their assets here, one by one or through a
// loader that makes an asset from its name on first use (e.g. from a file under assets/); one
// name stands for one asset per type.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class AssetRegistry {
public:
    AssetRegistry() = delete;

    // Registers (or replaces) the asset of type A called name.
    template <class A>
    static void Register(std::string name, std::shared_ptr<A> asset) {
        Add(typeid(A), std::move(name), std::move(asset));
    }
    // Asks load for names of type A that are not registered; load returns null for no such
    // asset. What it returns is kept under that name.
    template <class A>
    static void RegisterLoader(std::function<std::shared_ptr<A>(std::string_view name)> load) {
        SetLoader(typeid(A),
                  [load = std::move(load)](std::string_view name) -> std::shared_ptr<void> { return load(name); });
    }
    // Null when no asset of type A has that name.
    template <class A>
    static std::shared_ptr<A> Find(std::string_view name) {
        return std::static_pointer_cast<A>(Lookup(typeid(A), name));
    }
    // Forgets every asset and loader.
    static void Clear();

private:
    using Loader = std::function<std::shared_ptr<void>(std::string_view)>;

    static void SetLoader(std::type_index type, Loader load);
    static void Add(std::type_index type, std::string name, std::shared_ptr<void> asset);
    static std::shared_ptr<void> Lookup(std::type_index type, std::string_view name);
};

}  // namespace Engine
