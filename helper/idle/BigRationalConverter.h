#pragma once
// JSON form of a BigRational field: {"rationalValue": "<text with two decimals>"} in the current
// culture, truncated (1/3 is stored as "0.33" and read back as 33/100).
#include <string>
#include <type_traits>

#include "helper/serialization/JsonCodec.h"
#include "numerics/BigRational.h"

class BigRationalConverter {
public:
    using BigRational = Mervane::Numerics::BigRational;
    using Json = Vesk::Helper::Json;

    BigRationalConverter() = delete;

    template <class T>
    static constexpr bool CanConvert() {
        return std::is_same_v<T, BigRational>;
    }
    static constexpr bool CanRead = true;

    static Json WriteJson(const BigRational& value);
    // The first member's value, whatever its name, as text (a string's characters or a number's
    // default text) parsed in the current culture. An object without members raises
    // ArgumentOutOfRangeException; other tokens, and text the parser rejects, raise
    // JsonSerializationException naming the path (the parser's error is its inner exception).
    static BigRational ReadJson(const Json& token, const std::string& path);
};

template <>
struct Vesk::Helper::JsonConverter<Mervane::Numerics::BigRational> {
    static constexpr std::string_view TypeName = "Mervane.Numerics.BigRational";
    static Json Write(const Mervane::Numerics::BigRational& value) { return BigRationalConverter::WriteJson(value); }
    static Mervane::Numerics::BigRational Read(const Json& json, const std::string& path) {
        return BigRationalConverter::ReadJson(json, path);
    }
};
