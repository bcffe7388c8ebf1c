#pragma once
// JSON text of objects for the saved game, with type names on every object and collection so
// that reading restores the exact run-time types of polymorphic fields (see JsonCodec.h).
#include <string>
#include <string_view>

#include "helper/serialization/JsonCodec.h"

namespace Vesk::Helper {

class SerializationManager {
public:
    SerializationManager() = delete;

    // Registers the framework's serialisable types (once; later calls do nothing). Type names
    // are always written and honoured. SerializeObject and DeserializeObject call it themselves.
    static void Init();

    template <class T>
    static std::string SerializeObject(const T& object) {
        Init();
        return ToJson(object).dump();
    }

    // JsonSerializationException for text that is not JSON (naming the byte position), for a
    // "$type" that is unregistered or not the expected one, and for members of the wrong kind
    // (naming their path from "$").
    template <class T>
    static T DeserializeObject(std::string_view json) {
        Init();
        const Json parsed = Parse(json);
        T object{};
        FromJson(parsed, object, "$");
        return object;
    }

private:
    static Json Parse(std::string_view json);
};

}  // namespace Vesk::Helper
