/*
 * Maps names to component types. The map holds plain pointers, so a registered type must outlive
 * its entry.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "base/Exceptions.h"

namespace Engine {
namespace {

// Created on first use, so registrations that run during static initialisation find it ready.
std::map<std::string, const ComponentType*, std::less<>>& TypesByName() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

bool ComponentRegistry::Add(const ComponentType& type, std::string name) {
    auto& types = TypesByName();
    const auto found = types.find(name);
    // Registering the same type again under its name is accepted.
    if (found != types.end() && found->second != &type) {
        throw Base::ArgumentException("Two component types are registered as \"" + name + "\"", "name");
    }
    // Copied before the next statement moves the name away.
    type.name_ = name;
    types[std::move(name)] = &type;
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto& types = TypesByName();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> all;
    // The map is sorted, so the types come out in name order.
    for (const auto& [name, type] : TypesByName()) {
        all.push_back(type);
    }
    return all;
}

}  // namespace Engine
