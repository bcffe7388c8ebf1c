#pragma once
// Component types by name, for data that names them (scene and template files). A library names
// its types in one registration list (engine/EngineComponents.cpp for the engine); a type only a
// test or a program knows may enter with ENGINE_REGISTER_COMPONENT(Type) in its .cpp.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"

namespace Engine {

class ComponentRegistry {
public:
    ComponentRegistry() = delete;

    // Gives the type its name; registering another type under a taken name throws
    // Base::ArgumentException.
    template <class T>
    static bool Register(std::string name) {
        return Add(ComponentType::Of<T>(), std::move(name));
    }
    // Null when no type has that name.
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();

private:
    static bool Add(const ComponentType& type, std::string name);
};

}  // namespace Engine

#define ENGINE_REGISTER_COMPONENT_NAMED(Type, TypeName)                                                               \
    namespace {                                                                                                       \
    [[maybe_unused]] const bool engineRegistered_##TypeName = ::Engine::ComponentRegistry::Register<Type>(#TypeName); \
    }

// Registers Type under its name as written (write it unqualified, inside its namespace).
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_COMPONENT_NAMED(Type, Type)
