/*
 * Holds the non-template half of the JSON layer, which the templates ToJson and FromJson call for
 * numbers, type names and objects. Writing an object stores its registered name and then lets the
 * object add its fields through a JsonWriter. Reading checks the name first and then hands the
 * object a JsonReader. Failures go through ThrowAt or ThrowUnreadableText, and the path, extended
 * at each member and element, tells where in the document they arose.
 */
#include "helper/serialization/JsonCodec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "base/Utf8.h"
#include "helper/serialization/JsonSerializationException.h"

namespace Vesk::Helper::JsonDetail {

void ThrowAt(const std::string& path, std::string_view problem) {
    throw JsonSerializationException(fmt::format("Cannot read the JSON at {}: {}.", path, problem));
}

void ThrowUnreadableText(const std::string& path, std::string_view expected, std::string_view text,
                         const std::exception& error) {
    // std::current_exception is empty outside a handler, so this has to be called from within a
    // catch block.
    throw JsonSerializationException(fmt::format("Cannot read the JSON at {}: expected {}, found {} ({}).", path,
                                                 expected, Quoted(text), error.what()),
                                     {}, std::current_exception());
}

std::string MemberPath(const std::string& path, std::string_view name) { return fmt::format("{}.{}", path, name); }

std::string IndexPath(const std::string& path, std::size_t index) { return fmt::format("{}[{}]", path, index); }

namespace {

// Infinities and NaN have no JSON number form; they are written as these strings and read back from them.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

Json NonFiniteNumber(double value) {
    // NaN is tested first because it compares false with 0 and would otherwise be written as
    // "-Infinity".
    if (std::isnan(value)) return Json(kNaN);
    return Json(value > 0 ? kInfinity : kNegativeInfinity);
}

// The value a string names, or nothing when it names none.
std::optional<double> ReadNonFinite(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    if (text == kNaN) return std::numeric_limits<double>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<double>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

}  // namespace

Json FloatNumber(float value) {
    if (!std::isfinite(value)) return NonFiniteNumber(value);
    std::array<char, 32> text{};
    // Without a precision, to_chars gives the shortest text that identifies the float. Parsing
    // that as a double turns 0.1f into 0.1, where a plain widening would give 0.10000000149011612.
    // No terminating zero is written, so the end pointer bounds the parse.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double widened = 0.0;
    std::from_chars(text.data(), end, widened);
    return Json(widened);
}

Json DoubleNumber(double value) { return std::isfinite(value) ? Json(value) : NonFiniteNumber(value); }

std::int64_t ReadInteger(const Json& json, const std::string& path, std::int64_t min, std::int64_t max) {
    // Unsigned numbers come first because is_number_integer is true for them too, and one above
    // the int64 range would turn negative if read as signed. The limits FromJson passes have a min
    // of 0 or less, so checking max is enough here.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= min && value <= max) return value;
    } else {
        ThrowAt(path, "expected an integer");
    }
    // Reached when an integer failed its range check, such as 300 for an 8-bit unsigned field; 3.0
    // is a floating-point number and is refused above.
    ThrowAt(path, fmt::format("the integer {} is out of range", json.dump()));
}

std::int64_t ReadEnum(const Json& json, const std::string& path, std::int64_t first, std::int64_t last) {
    if (!json.is_number_integer()) ThrowAt(path, "expected an integer");
    // For a range of 0 to 0, a parsed 1 fails the unsigned test and -1 the signed one, and both
    // end in the error below.
    if (json.is_number_unsigned() ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(last)
                                  : json.get<std::int64_t>() >= first && json.get<std::int64_t>() <= last) {
        return json.get<std::int64_t>();
    }
    ThrowAt(path, fmt::format("{} is not one of the values {} to {}", json.dump(), first, last));
}

double ReadNumber(const Json& json, const std::string& path) {
    if (const auto nonFinite = ReadNonFinite(json)) return *nonFinite;
    if (!json.is_number()) ThrowAt(path, "expected a number");
    return json.get<double>();
}

float ReadFloat(const Json& json, const std::string& path) {
    // Named infinities return here, before the range check that would refuse them.
    if (const auto nonFinite = ReadNonFinite(json)) return static_cast<float>(*nonFinite);
    const double number = ReadNumber(json, path);
    // Up to halfway past the largest float a number rounds to it; beyond, it would become infinite.
    constexpr double kOverflow = 0x1.ffffffp127;
    // The comparison is strict because a number exactly halfway rounds to even, which is infinity
    // here. Negating it refuses NaN as well.
    if (!(std::fabs(number) < kOverflow)) ThrowAt(path, fmt::format("{} is beyond the range of a float", json.dump()));
    return static_cast<float>(number);
}

std::string Shortened(std::string_view text, std::size_t maxCharacters) {
    std::size_t pos = 0;
    for (std::size_t count = 0; pos < text.size() && count < maxCharacters; ++count) {
        // Moving by whole code points keeps the cut from splitting a multibyte character: "héllo"
        // cut to 2 stops at byte 3 and gives "hé...".
        pos += Base::Utf8::DecodeAt(text, pos).length;
    }
    return pos < text.size() ? fmt::format("{}...", text.substr(0, pos)) : std::string(text);
}

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", Shortened(text, 40)); }

namespace {

const std::string& TypeNameOf(const Json& json, const std::string& path) {
    if (!json.is_object()) ThrowAt(path, "expected an object");
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) ThrowAt(path, "the object has no \"$type\" name");
    // The reference points into json and is valid as long as that is.
    return type->get_ref<const std::string&>();
}

}  // namespace

const Json& CollectionValues(const Json& json, const std::string& path, const std::string& typeName) {
    const std::string& named = TypeNameOf(json, path);
    // Names are compared in full, so a "List<Int32>" is refused where a "List<Single>" is
    // expected, even when it is empty.
    if (named != typeName) ThrowAt(path, fmt::format("expected the type \"{}\", found \"{}\"", typeName, named));
    const auto values = json.find("$values");
    if (values == json.end() || !values->is_array()) ThrowAt(path, "the collection has no \"$values\" array");
    return *values;
}

const TypeRegistry::Entry& NamedType(const Json& json, const std::string& path) {
    const std::string& named = TypeNameOf(json, path);
    const TypeRegistry::Entry* entry = TypeRegistry::FindByName(named);
    // This proves that the name is known, not that it suits the field; callers check that
    // themselves.
    if (entry == nullptr) ThrowAt(path, fmt::format("the type \"{}\" is not registered as serializable", named));
    return *entry;
}

Json WriteObject(const Serializable& object) {
    Json json = Json::object();
    // Set before the fields because the ordered JSON keeps insertion order.
    json["$type"] = TypeRegistry::NameOf(object);
    JsonWriter writer(json);
    object.WriteFields(writer);
    return json;
}

void ReadObject(const Json& json, const std::string& path, Serializable& object) {
    const std::string& expected = TypeRegistry::NameOf(object);
    // Looking the name up first gives an unregistered type its own message, distinct from a
    // registered type in the wrong place.
    const TypeRegistry::Entry& entry = NamedType(json, path);
    if (entry.name != expected)
        ThrowAt(path, fmt::format("expected the type \"{}\", found \"{}\"", expected, entry.name));
    ReadFields(json, path, object);
}

void ReadFields(const Json& json, const std::string& path, Serializable& object) {
    // The reader keeps references to json and path, so it must not outlive this call. The type
    // name is not checked here; callers have done so.
    JsonReader reader(json, path);
    object.ReadFields(reader);
}

std::string IntegerTypeName(bool isSigned, std::size_t bytes) {
    // A signed 4-byte type gives "Int32" and an unsigned 1-byte type "UInt8"; these become part of
    // list type names in the JSON.
    return fmt::format("{}Int{}", isSigned ? "" : "U", bytes * 8);
}

}  // namespace Vesk::Helper::JsonDetail
