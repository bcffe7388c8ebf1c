#include "helper/serialization/JsonCodec.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "helper/serialization/JsonSerializationException.h"

namespace Vesk::Helper::JsonDetail {

void ThrowAt(const std::string& path, std::string_view problem) {
    throw JsonSerializationException(fmt::format("Cannot read the JSON at {}: {}.", path, problem));
}

std::string MemberPath(const std::string& path, std::string_view name) { return fmt::format("{}.{}", path, name); }

std::string IndexPath(const std::string& path, std::size_t index) { return fmt::format("{}[{}]", path, index); }

Json FloatNumber(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double widened = 0.0;
    std::from_chars(text.data(), end, widened);
    return Json(widened);
}

std::int64_t ReadInteger(const Json& json, const std::string& path, std::int64_t min, std::int64_t max) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= min && value <= max) return value;
    } else {
        ThrowAt(path, "expected an integer");
    }
    ThrowAt(path, fmt::format("the integer {} is out of range", json.dump()));
}

double ReadNumber(const Json& json, const std::string& path) {
    if (!json.is_number()) ThrowAt(path, "expected a number");
    return json.get<double>();
}

namespace {

const std::string& TypeNameOf(const Json& json, const std::string& path) {
    if (!json.is_object()) ThrowAt(path, "expected an object");
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) ThrowAt(path, "the object has no \"$type\" name");
    return type->get_ref<const std::string&>();
}

}  // namespace

const Json& CollectionValues(const Json& json, const std::string& path, const std::string& typeName) {
    const std::string& named = TypeNameOf(json, path);
    if (named != typeName) ThrowAt(path, fmt::format("expected the type \"{}\", found \"{}\"", typeName, named));
    const auto values = json.find("$values");
    if (values == json.end() || !values->is_array()) ThrowAt(path, "the collection has no \"$values\" array");
    return *values;
}

const TypeRegistry::Entry& NamedType(const Json& json, const std::string& path) {
    const std::string& named = TypeNameOf(json, path);
    const TypeRegistry::Entry* entry = TypeRegistry::FindByName(named);
    if (entry == nullptr) ThrowAt(path, fmt::format("the type \"{}\" is not registered as serializable", named));
    return *entry;
}

Json WriteObject(const Serializable& object) {
    Json json = Json::object();
    json["$type"] = TypeRegistry::NameOf(object);
    JsonWriter writer(json);
    object.WriteFields(writer);
    return json;
}

void ReadObject(const Json& json, const std::string& path, Serializable& object) {
    const std::string& expected = TypeRegistry::NameOf(object);
    const TypeRegistry::Entry& entry = NamedType(json, path);
    if (entry.name != expected)
        ThrowAt(path, fmt::format("expected the type \"{}\", found \"{}\"", expected, entry.name));
    ReadFields(json, path, object);
}

void ReadFields(const Json& json, const std::string& path, Serializable& object) {
    JsonReader reader(json, path);
    object.ReadFields(reader);
}

std::string IntegerTypeName(bool isSigned, std::size_t bytes) {
    return fmt::format("{}Int{}", isSigned ? "" : "U", bytes * 8);
}

}  // namespace Vesk::Helper::JsonDetail
