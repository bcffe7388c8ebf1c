#pragma once
// The JSON type-name layer: values to JSON and back.
//
// Every Serializable object is written as {"$type": "<registered name>", fields...} and every
// collection as {"$type": "List<...>", "$values": [...]}. Reading checks each "$type": a
// by-value object must name exactly its own type, a std::unique_ptr<B> field any registered type
// derived from B, which is then constructed. Numbers, texts, enums (as integers) and optionals
// (null when empty) are plain JSON; types with a JsonConverter specialisation use it instead.
// Reading refuses an enumeration value outside its EnumRange and a float beyond a float's range.
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "helper/serialization/EnumRange.h"
#include "helper/serialization/Serializable.h"
#include "helper/serialization/TypeRegistry.h"

namespace Vesk::Helper {

// Keeps members in writing order, so that "$type" comes first.
using Json = nlohmann::ordered_json;

// Specialise for a custom JSON form: static constexpr std::string_view TypeName;
// static Json Write(const T&); static T Read(const Json&, const std::string& path).
template <class T>
struct JsonConverter;

template <class T>
concept HasJsonConverter = requires(const T& value, const Json& json, const std::string& path) {
    { JsonConverter<T>::Write(value) } -> std::same_as<Json>;
    { JsonConverter<T>::Read(json, path) } -> std::same_as<T>;
    { JsonConverter<T>::TypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class E>
struct IsUniquePtr<std::unique_ptr<E>> : std::true_type {};

namespace JsonDetail {

[[noreturn]] void ThrowAt(const std::string& path, std::string_view problem);
// Called while `error` is being handled: raises it again as a JsonSerializationException at path
// (with `error` as its inner exception).
[[noreturn]] void ThrowUnreadableText(const std::string& path, std::string_view expected, std::string_view text,
                                      const std::exception& error);
std::string MemberPath(const std::string& path, std::string_view name);
std::string IndexPath(const std::string& path, std::size_t index);
// The shortest text that reads back as the same float (1.15f is written as 1.15). Infinities and NaN,
// which JSON numbers cannot hold, are written as the strings "Infinity", "-Infinity" and "NaN".
Json FloatNumber(float value);
Json DoubleNumber(double value);
std::int64_t ReadInteger(const Json& json, const std::string& path, std::int64_t min, std::int64_t max);
// An integer from first to last: an enumeration's defined values.
std::int64_t ReadEnum(const Json& json, const std::string& path, std::int64_t first, std::int64_t last);
// A number, or one of the strings "Infinity", "-Infinity" and "NaN".
double ReadNumber(const Json& json, const std::string& path);
// A number within the range of a float (beyond it is an error, not an infinity).
float ReadFloat(const Json& json, const std::string& path);
// The text cut after maxCharacters code points, with "..." when it was cut.
std::string Shortened(std::string_view text, std::size_t maxCharacters);
// The text in quotes, cut short after a few characters, for error messages.
std::string Quoted(std::string_view text);
// The "$values" array of a collection written under `typeName`.
const Json& CollectionValues(const Json& json, const std::string& path, const std::string& typeName);
// The registered type that an object names.
const TypeRegistry::Entry& NamedType(const Json& json, const std::string& path);
Json WriteObject(const Serializable& object);
// Reads an object that must name exactly the registered type of `object`.
void ReadObject(const Json& json, const std::string& path, Serializable& object);
void ReadFields(const Json& json, const std::string& path, Serializable& object);
std::string IntegerTypeName(bool isSigned, std::size_t bytes);

}  // namespace JsonDetail

// parse(text), with any error it raises (but running out of memory) reported at path as text that
// is not the `expected` kind of value.
template <class Parse>
auto ParseText(std::string_view text, const std::string& path, std::string_view expected, Parse&& parse) {
    try {
        return parse(text);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        JsonDetail::ThrowUnreadableText(path, expected, text, error);
    }
}

template <class T>
std::string JsonTypeName() {
    if constexpr (HasJsonConverter<T>) {
        return std::string(JsonConverter<T>::TypeName);
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Boolean";
    } else if constexpr (std::is_integral_v<T>) {
        return JsonDetail::IntegerTypeName(std::is_signed_v<T>, sizeof(T));
    } else if constexpr (std::is_same_v<T, float>) {
        return "Single";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "Double";
    } else if constexpr (std::is_enum_v<T>) {
        return JsonTypeName<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (IsOptional<T>::value) {
        return "Nullable<" + JsonTypeName<typename T::value_type>() + ">";
    } else if constexpr (IsVector<T>::value) {
        return "List<" + JsonTypeName<typename T::value_type>() + ">";
    } else if constexpr (IsUniquePtr<T>::value) {
        return JsonTypeName<typename T::element_type>();
    } else {
        static_assert(std::is_base_of_v<Serializable, T>, "no JSON form for this type");
        return TypeRegistry::NameOf(std::type_index(typeid(T)));
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (HasJsonConverter<T>) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonDetail::FloatNumber(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return JsonDetail::DoubleNumber(static_cast<double>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json values = Json::array();
        for (const auto& element : value) values.push_back(ToJson(element));
        Json json = Json::object();
        json["$type"] = JsonTypeName<T>();
        json["$values"] = std::move(values);
        return json;
    } else if constexpr (IsUniquePtr<T>::value) {
        return value ? JsonDetail::WriteObject(*value) : Json(nullptr);
    } else {
        static_assert(std::is_base_of_v<Serializable, T>, "no JSON form for this type");
        return JsonDetail::WriteObject(value);
    }
}

template <class T>
void FromJson(const Json& json, T& value, const std::string& path) {
    if constexpr (HasJsonConverter<T>) {
        value = JsonConverter<T>::Read(json, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) JsonDetail::ThrowAt(path, "expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(HasEnumRange<T>, "an enumeration read from JSON needs its EnumRange");
        value = static_cast<T>(JsonDetail::ReadEnum(json, path, static_cast<std::int64_t>(EnumRange<T>::First),
                                                    static_cast<std::int64_t>(EnumRange<T>::Last)));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned members are not supported");
        value = static_cast<T>(
            JsonDetail::ReadInteger(json, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        value = JsonDetail::ReadFloat(json, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(JsonDetail::ReadNumber(json, path));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) JsonDetail::ThrowAt(path, "expected a string");
        value = json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner, path);
            value = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        const Json& values = JsonDetail::CollectionValues(json, path, JsonTypeName<T>());
        T result;
        result.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            typename T::value_type element{};
            FromJson(values[i], element, JsonDetail::IndexPath(path, i));
            result.push_back(std::move(element));
        }
        value = std::move(result);
    } else if constexpr (IsUniquePtr<T>::value) {
        using Element = typename T::element_type;
        if (json.is_null()) {
            value.reset();
            return;
        }
        const TypeRegistry::Entry& entry = JsonDetail::NamedType(json, path);
        std::unique_ptr<Serializable> created = entry.create();
        auto* typed = dynamic_cast<Element*>(created.get());
        if (typed == nullptr)
            JsonDetail::ThrowAt(path, "the type \"" + entry.name + "\" is not a " + typeid(Element).name());
        JsonDetail::ReadFields(json, path, *typed);
        created.release();
        value.reset(typed);
    } else {
        static_assert(std::is_base_of_v<Serializable, T>, "no JSON form for this type");
        JsonDetail::ReadObject(json, path, value);
    }
}

// Writes the fields of one object into its JSON object.
class JsonWriter {
public:
    explicit JsonWriter(Json& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view name, const T& value) {
        object_[std::string(name)] = ToJson(value);
    }

private:
    Json& object_;
};

// Reads the fields of one object from its JSON object; absent members leave a field as it is.
class JsonReader {
public:
    JsonReader(const Json& object, const std::string& path) : object_(object), path_(path) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        const auto member = object_.find(std::string(name));
        if (member != object_.end()) FromJson(*member, value, JsonDetail::MemberPath(path_, name));
    }

private:
    const Json& object_;
    const std::string& path_;
};

}  // namespace Vesk::Helper
