#pragma once
// What the engine knows of one component type: its name, a factory, and its designer-set fields
// (from the type's static Describe(FieldTable&), when it has one). Made on first use per type.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/FieldTable.h"

namespace Engine {

class Component;

class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Describer = void (*)(FieldTable&);

    template <class T>
    static const ComponentType& Of();

    // The registered name (see ComponentRegistry), or the type's unqualified C++ name.
    const std::string& Name() const { return name_; }
    std::type_index Id() const { return id_; }
    std::unique_ptr<Component> Create() const;
    const FieldTable& Fields() const { return fields_; }
    // A component as freshly made: the default value of every field.
    const Component& Defaults() const;

    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;
    ~ComponentType();

private:
    ComponentType(const std::type_info& id, Factory factory, Describer describe);

    std::type_index id_;
    mutable std::string name_;  // set once by ComponentRegistry
    Factory factory_;
    FieldTable fields_;
    mutable std::unique_ptr<Component> defaults_;

    friend class ComponentRegistry;
};

// T's fields are those its public static Describe(FieldTable&) registers (an inherited one
// registers the base's fields); a type without one has none.
template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type(
        typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
        []([[maybe_unused]] FieldTable& table) {
            if constexpr (requires { T::Describe(table); }) {
                T::Describe(table);
            }
        });
    return type;
}

}  // namespace Engine
