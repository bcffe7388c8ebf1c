/*
 * Holds the list that links each serialisable type's full name, its C++ type and a factory for new
 * instances. Register in the header goes through Add, which searches by both name and type before
 * it appends, so both lookups give at most one match.
 */
#include "helper/serialization/TypeRegistry.h"

#include <vector>

#include <fmt/format.h>

#include "helper/serialization/JsonSerializationException.h"

namespace Vesk::Helper {
namespace {

// The list is built on first use, so a registration made during static initialisation in another
// source file finds it ready.
std::vector<TypeRegistry::Entry>& Entries() {
    static std::vector<TypeRegistry::Entry> entries;
    return entries;
}

}  // namespace

void TypeRegistry::Add(Entry entry) {
    const Entry* byName = FindByName(entry.name);
    const Entry* byType = FindByType(entry.type);
    // Both searches hit the same entry, so this is a repeat of a known pair.
    if (byName != nullptr && byName == byType) return;
    if (byName != nullptr || byType != nullptr)
        throw Base::InvalidOperationException(fmt::format(
            "The serialisable type name \"{}\" or its type is already registered differently.", entry.name));
    // Appending can move the entries, so pointers and name references from earlier lookups hold
    // only until the next new registration.
    Entries().push_back(std::move(entry));
}

const TypeRegistry::Entry* TypeRegistry::FindByName(std::string_view name) {
    for (const Entry& entry : Entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

const TypeRegistry::Entry* TypeRegistry::FindByType(std::type_index type) {
    for (const Entry& entry : Entries())
        if (entry.type == type) return &entry;
    return nullptr;
}

const std::string& TypeRegistry::NameOf(const Serializable& object) { return NameOf(std::type_index(typeid(object))); }

const std::string& TypeRegistry::NameOf(std::type_index type) {
    const Entry* entry = FindByType(type);
    if (entry == nullptr)
        throw JsonSerializationException(fmt::format("The type {} is not registered as serializable.", type.name()));
    return entry->name;
}

}  // namespace Vesk::Helper
