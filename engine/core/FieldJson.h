#pragma once
// How a designer-set field's value is read from a scene or template file, one specialisation
// per field type (the JSON side of FieldTraits). A type without one reads as "cannot be set
// from a file". Values:
//   bool, integers, floats        JSON booleans and numbers (integers exact and in range)
//   std::string                   a string
//   enumerations                  the enumerator's name, e.g. "World" (enumerators 0..63)
//   Vector2/3/4                   [x, y], [x, y, z], [x, y, z, w]
//   Quaternion                    Euler angles in degrees, [x, y, z]
//   Color                         [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA"
//   Gradient                      {"colorKeys": [{"time", "color"}], "alphaKeys": [{"time", "alpha"}]}
//   Ref<GameObject>, Ref<C>       null, {"ref": id[, "component": type]}, {"template": path[, ...]}
//   std::shared_ptr<Asset>        null or the asset's registered name
//   std::vector<E>                an array of E's values
//   data objects                  an object of the data object's fields (engine/core/FieldDataObject.h)
// A library above the engine adds a value type of its own by specialising FieldJson (and
// FieldTraits) for it in its own header: Supported = true and a Read that throws FieldValueError.
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRegistry.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/FieldValueError.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeNames.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Component;
class GameObject;

namespace FieldJsonDetail {

// A value for a message: short scalars as they stand, otherwise "a string", "an array" or
// "an object" (never the whole of a long or deeply nested value).
std::string Quote(const nlohmann::json& value);
// A text of the file for a message: cut short after 100 bytes (at a character) with "...", and the
// same in double quotes with the full length of a long one.
std::string CutShort(std::string_view text);
std::string Quoted(std::string_view text);
[[noreturn]] void ThrowExpected(std::string_view expected, const nlohmann::json& got);
double ReadNumber(const nlohmann::json& value);
float ReadFloat(const nlohmann::json& value);
// Exactly count numbers in an array; expected describes the form for the message.
std::vector<float> ReadFloats(const nlohmann::json& value, std::size_t count, std::string_view expected);
Color ReadColor(const nlohmann::json& value);
Gradient ReadGradient(const nlohmann::json& value);
[[noreturn]] void ThrowUnknownEnumerator(const nlohmann::json& value, const std::vector<std::string_view>& names);

}  // namespace FieldJsonDetail

template <class V>
struct FieldJson {
    static constexpr bool Supported = false;
};

template <>
struct FieldJson<bool> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, bool& field, FieldReadContext&) {
        if (!value.is_boolean()) {
            FieldJsonDetail::ThrowExpected("true or false", value);
        }
        field = value.get<bool>();
    }
};

template <class V>
requires std::integral<V> &&(!std::same_as<V, bool>)struct FieldJson<V> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, V& field, FieldReadContext&) {
        const bool fits =
            (value.is_number_unsigned() && std::in_range<V>(value.get<nlohmann::json::number_unsigned_t>())) ||
            (value.is_number_integer() && !value.is_number_unsigned() &&
             std::in_range<V>(value.get<nlohmann::json::number_integer_t>()));
        if (!fits) {
            FieldJsonDetail::ThrowExpected("a whole number from " + std::to_string(std::numeric_limits<V>::min()) +
                                               " to " + std::to_string(std::numeric_limits<V>::max()),
                                           value);
        }
        field = value.get<V>();
    }
};

template <std::floating_point V>
struct FieldJson<V> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, V& field, FieldReadContext&) {
        if constexpr (std::same_as<V, float>) {
            field = FieldJsonDetail::ReadFloat(value);
        } else {
            field = static_cast<V>(FieldJsonDetail::ReadNumber(value));
        }
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldJson<E> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, E& field, FieldReadContext&) {
        static constexpr auto enumerators = Enumerators<E>();
        if (value.is_string()) {
            const auto& name = value.get_ref<const std::string&>();
            for (const EnumeratorEntry& entry : enumerators) {
                if (entry.name == name) {
                    field = static_cast<E>(entry.value);
                    return;
                }
            }
        }
        std::vector<std::string_view> names;
        for (const EnumeratorEntry& entry : enumerators) {
            names.push_back(entry.name);
        }
        FieldJsonDetail::ThrowUnknownEnumerator(value, names);
    }
};

template <>
struct FieldJson<std::string> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, std::string& field, FieldReadContext&) {
        if (!value.is_string()) {
            FieldJsonDetail::ThrowExpected("a string", value);
        }
        field = value.get<std::string>();
    }
};

template <>
struct FieldJson<Vector2> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Vector2& field, FieldReadContext&) {
        const auto v = FieldJsonDetail::ReadFloats(value, 2, "[x, y]");
        field = Vector2(v[0], v[1]);
    }
};

template <>
struct FieldJson<Vector3> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Vector3& field, FieldReadContext&) {
        const auto v = FieldJsonDetail::ReadFloats(value, 3, "[x, y, z]");
        field = Vector3(v[0], v[1], v[2]);
    }
};

template <>
struct FieldJson<Vector4> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Vector4& field, FieldReadContext&) {
        const auto v = FieldJsonDetail::ReadFloats(value, 4, "[x, y, z, w]");
        field = Vector4(v[0], v[1], v[2], v[3]);
    }
};

template <>
struct FieldJson<Quaternion> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Quaternion& field, FieldReadContext&) {
        const auto v = FieldJsonDetail::ReadFloats(value, 3, "Euler angles in degrees [x, y, z]");
        field = Quaternion::Euler(v[0], v[1], v[2]);
    }
};

template <>
struct FieldJson<Color> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Color& field, FieldReadContext&) {
        field = FieldJsonDetail::ReadColor(value);
    }
};

template <>
struct FieldJson<Gradient> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Gradient& field, FieldReadContext&) {
        field = FieldJsonDetail::ReadGradient(value);
    }
};

template <class C>
struct FieldJson<Ref<C>> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Ref<C>& field, FieldReadContext& context) {
        if constexpr (std::same_as<C, GameObject>) {
            field = Ref<C>(context.ReadObject(value));
        } else {
            Component* found = context.ReadComponent(value, &Accepts, TypeName<C>());
            field = Ref<C>(dynamic_cast<C*>(found));
        }
    }

private:
    static bool Accepts(const Component& component) {
        if constexpr (std::same_as<C, Component>) {
            return true;
        } else {
            return dynamic_cast<const C*>(&component) != nullptr;
        }
    }
};

template <class A>
struct FieldJson<std::shared_ptr<A>> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, std::shared_ptr<A>& field, FieldReadContext&) {
        if (value.is_null()) {
            field = nullptr;
            return;
        }
        if (!value.is_string()) {
            FieldJsonDetail::ThrowExpected("the name of a " + std::string(TypeName<A>()) + " asset, or null", value);
        }
        auto asset = AssetRegistry::Find<A>(value.get_ref<const std::string&>());
        if (!asset) {
            throw FieldValueError("no " + std::string(TypeName<A>()) + " asset is named " +
                                  FieldJsonDetail::Quoted(value.get_ref<const std::string&>()));
        }
        field = std::move(asset);
    }
};

template <class E>
requires FieldJson<E>::Supported struct FieldJson<std::vector<E>> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, std::vector<E>& field, FieldReadContext& context) {
        if (!value.is_array()) {
            FieldJsonDetail::ThrowExpected("an array", value);
        }
        std::vector<E> elements;
        elements.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            E element{};
            try {
                FieldJson<E>::Read(value[i], element, context);
            } catch (const FieldValueError& error) {
                throw error.Within("[" + std::to_string(i) + "]");
            }
            elements.push_back(std::move(element));
        }
        field = std::move(elements);
    }
};

}  // namespace Engine
