#pragma once
// JSON form of huge numbers: a string holding ToFloatString(3) in the current culture
// ("1234.500", or "1234,500" with a decimal comma), read back with HugeNumber::Parse.
#include <optional>
#include <string>
#include <type_traits>

#include "helper/idle/HugeNumber.h"
#include "helper/serialization/JsonCodec.h"

namespace Vesk::Helper::Idle {

class HugeNumberSerializer {
public:
    HugeNumberSerializer() = delete;

    static Json WriteJson(const HugeNumber& value);
    // JsonSerializationException naming the path when the token is not a string or the parser
    // rejects its text (the parser's error is its inner exception).
    static HugeNumber ReadJson(const Json& token, const std::string& path);

    template <class T>
    static constexpr bool CanConvert() {
        return std::is_same_v<T, HugeNumber> || std::is_same_v<T, std::optional<HugeNumber>>;
    }
};

}  // namespace Vesk::Helper::Idle

template <>
struct Vesk::Helper::JsonConverter<Vesk::Helper::Idle::HugeNumber> {
    static constexpr std::string_view TypeName = "Vesk.Helper.Idle.HugeNumber";
    static Json Write(const Idle::HugeNumber& value) { return Idle::HugeNumberSerializer::WriteJson(value); }
    static Idle::HugeNumber Read(const Json& json, const std::string& path) {
        return Idle::HugeNumberSerializer::ReadJson(json, path);
    }
};
