#pragma once
// Deep copies by a JSON round trip through SerializationManager.
#include <concepts>
#include <memory>

#include "base/Exceptions.h"
#include "helper/SerializationManager.h"
#include "helper/serialization/Serializable.h"
#include "helper/serialization/TypeRegistry.h"

namespace Vesk::Helper {

class ObjectCopier {
public:
    ObjectCopier() = delete;

    // A copy of the source's run-time type, also when the source is held by a base class (a
    // GrowingCurrencyData passed as a CurrencyData). ArgumentException "The type must be
    // serializable." (parameter "source") unless T is registered with TypeRegistry (the
    // framework's own types are, see SerializationManager::Init).
    template <class T>
    requires std::derived_from<T, Serializable>
    static std::unique_ptr<T> Clone(const T& source) { return Clone(&source); }

    // The same; null for a null source (after the check of T).
    template <class T>
    requires std::derived_from<T, Serializable>
    static std::unique_ptr<T> Clone(const T* source) {
        RequireSerializable<T>();
        if (source == nullptr) return nullptr;
        return SerializationManager::DeserializeObject<std::unique_ptr<T>>(JsonDetail::WriteObject(*source).dump());
    }

    template <class T>
    requires std::derived_from<T, Serializable>
    static std::unique_ptr<T> Clone(const std::unique_ptr<T>& source) { return Clone(source.get()); }

private:
    template <class T>
    static void RequireSerializable() {
        SerializationManager::Init();
        if (!TypeRegistry::IsRegistered<T>()) throw Base::ArgumentException("The type must be serializable.", "source");
    }
};

}  // namespace Vesk::Helper
