#pragma once
// Designer data objects: plain structs and classes that a designer sets as one field, or as
// arrays of them (a template group, a spawn entry, growth settings). Such a type lists its own
// designer-set members with a static Describe(DataTable<T>&), as a component lists its fields:
//
//   struct SpawnEntry {
//       Ref<GameObject> enemy;
//       Ref<Transform> point;
//       float delay = 0.0f;
//       static void Describe(DataTable<SpawnEntry>& table) {
//           table.Add("enemy", &SpawnEntry::enemy).Add("point", &SpawnEntry::point).Add("delay", &SpawnEntry::delay);
//       }
//   };
//
// and is then a field value like any other: a clone copies its registered members (a deep copy,
// references into the copied hierarchy remapped, data objects inside data objects too), and a
// file writes it as a JSON object of those members, e.g. {"enemy": {"template": "jets/enemy"},
// "delay": 1.5}, members it leaves out keeping their defaults. Include this header where the
// type is declared.
#include <concepts>
#include <string>

#include "engine/core/FieldTable.h"

namespace Engine {

// The table of a data object type T: T's members (or those of a base of T).
template <class T>
using DataTable = BasicFieldTable<T>;

template <class T>
concept DataObject = std::default_initializable<T> && requires(DataTable<T>& table) {
    T::Describe(table);
};

// T's table, made on first use.
template <DataObject T>
const DataTable<T>& DataObjectFields() {
    static const DataTable<T> table([](DataTable<T>& fields) { T::Describe(fields); });
    return table;
}

template <DataObject T>
struct FieldTraits<T> {
    static void Copy(const T& from, T& to) { DataObjectFields<T>().CopyAll(from, to); }
    static void Remap(T& value, const ReferenceRemap& remap) { DataObjectFields<T>().RemapAll(value, remap); }
};

template <DataObject T>
struct FieldJson<T> {
    static constexpr bool Supported = true;
    // Errors name the member in their path, e.g. ".templates[0]".
    static void Read(const nlohmann::json& value, T& field, FieldReadContext& context) {
        if (!value.is_object()) {
            FieldJsonDetail::ThrowExpected("an object of " + std::string(TypeName<T>()) + " fields", value);
        }
        const DataTable<T>& table = DataObjectFields<T>();
        for (const auto& [name, item] : value.items()) {
            const auto* member = table.Find(name);
            if (member == nullptr) {
                throw FieldValueError(
                    "unknown field: " + std::string(TypeName<T>()) + " has no designer-set field of that name",
                    "." + name);
            }
            try {
                member->ReadJson(field, item, context);
            } catch (const FieldValueError& error) {
                throw error.Within("." + name);
            }
        }
        if (const auto* rule = table.BrokenRule(field)) {
            throw FieldValueError(rule->says, rule->field.empty() ? std::string() : "." + rule->field);
        }
    }
};

}  // namespace Engine
