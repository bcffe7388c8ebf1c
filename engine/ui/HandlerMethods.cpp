/*
 * Keeps a process-wide table from method name to the types that registered it, each with a
 * function that makes the call. Names may repeat across types, hence the multimap; Add refuses a
 * second entry for the same pair.
 */
#include "engine/ui/HandlerMethods.h"

#include <map>
#include <utility>

#include "engine/core/Component.h"

namespace Engine {
namespace {

std::multimap<std::string, std::pair<std::type_index, HandlerMethods::Invoker>, std::less<>>& Table() {
    // Created on first use, because registrations run while other source files' globals are being
    // initialised, in no fixed order between files.
    static std::multimap<std::string, std::pair<std::type_index, HandlerMethods::Invoker>, std::less<>> table;
    return table;
}

}  // namespace

bool HandlerMethods::Add(std::type_index type, std::string name, Invoker invoker) {
    auto [first, last] = Table().equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (it->second.first == type) {
            return false;
        }
    }
    Table().emplace(std::move(name), std::make_pair(type, invoker));
    return true;
}

HandlerMethods::Invoker HandlerMethods::Find(const Component& component, std::string_view name) {
    auto [first, last] = Table().equal_range(name);
    // typeid on a reference to a polymorphic object yields its run-time type and the match is
    // exact, so a method registered for a base class is not found on a derived component.
    const std::type_index own(typeid(component));
    for (auto it = first; it != last; ++it) {
        if (it->second.first == own) {
            return it->second.second;
        }
    }
    return nullptr;
}

}  // namespace Engine
