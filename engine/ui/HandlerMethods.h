#pragma once
// Component methods without arguments that data can name (a button's designer-bound click
// handlers): registered once per type and name with ENGINE_REGISTER_HANDLER(Type, Method).
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Component;

class HandlerMethods {
public:
    using Invoker = void (*)(Component&);

    HandlerMethods() = delete;

    // Registering the same type and name twice keeps the first.
    static bool Add(std::type_index type, std::string name, Invoker invoker);
    // The method registered under that name for the component's own (most derived) type; null
    // when there is none.
    static Invoker Find(const Component& component, std::string_view name);
};

}  // namespace Engine

#define ENGINE_REGISTER_HANDLER(Type, Method)                                                                   \
    namespace {                                                                                                 \
    [[maybe_unused]] const bool engineHandler_##Type##_##Method = ::Engine::HandlerMethods::Add(                \
        typeid(Type), #Method, [](::Engine::Component& component) { static_cast<Type&>(component).Method(); }); \
    }
