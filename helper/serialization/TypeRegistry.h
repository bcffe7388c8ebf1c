#pragma once
// The serialisable types by full name ("Vesk.Helper.Idle.GrowingCurrencyData") and by C++ type.
// Only registered types are ever constructed from JSON text.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "helper/serialization/Serializable.h"

namespace Vesk::Helper {

class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Serializable>()> create;
    };

    TypeRegistry() = delete;

    // Registers T under `name`; registering the same pair again does nothing. A name or a type
    // already registered with another partner raises InvalidOperationException.
    template <class T>
    requires std::derived_from<T, Serializable> && std::default_initializable<T>
    static bool Register(std::string_view name) {
        Add(Entry{std::string(name), std::type_index(typeid(T)),
                  [] { return std::unique_ptr<Serializable>(new T()); }});
        return true;
    }

    template <class T>
    static bool IsRegistered() {
        return FindByType(std::type_index(typeid(T))) != nullptr;
    }
    static const Entry* FindByName(std::string_view name);
    static const Entry* FindByType(std::type_index type);
    // The registered name of the object's run-time type; JsonSerializationException when the
    // type is not registered.
    static const std::string& NameOf(const Serializable& object);
    static const std::string& NameOf(std::type_index type);

private:
    static void Add(Entry entry);
};

}  // namespace Vesk::Helper
