/*
 * Turns a rational into a one-member JSON object and back. Reading first brings a string or number
 * member to text, so both kinds go through the same parse, and ParseText gets the path for its
 * errors. Text is written and parsed in the current culture, so both directions need the same
 * number format.
 */
#include "helper/idle/BigRationalConverter.h"

#include <fmt/format.h>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

constexpr std::uint32_t kStoredDecimalPlaces = 2;
constexpr std::string_view kDecimalDigits = "0123456789";

// A number token's default text in the current culture.
std::string NumberText(const Vesk::Helper::Json& number) {
    // An integer keeps its own digits; by way of a double, 9007199254740993 would become
    // 9007199254740992.
    if (number.is_number_integer()) return number.dump();
    return Base::ToString(number.get<double>(), Base::Culture::Current());
}

}  // namespace

BigRationalConverter::Json BigRationalConverter::WriteJson(const BigRational& value) {
    Json json = Json::object();
    json["rationalValue"] = value.ToDecimalString(kStoredDecimalPlaces);
    return json;
}

BigRationalConverter::BigRational BigRationalConverter::ReadJson(const Json& token, const std::string& path) {
    if (!token.is_object()) Vesk::Helper::JsonDetail::ThrowAt(path, "expected a rational as an object");
    // An empty object has no first member for begin() to refer to, so this check must come before
    // the read.
    if (token.empty())
        throw Base::ArgumentOutOfRangeException(fmt::format("The rational at {} has no member.", path), "index");
    const Json& member = token.begin().value();
    std::string text;
    if (member.is_string()) {
        text = member.get<std::string>();
    } else if (member.is_number()) {
        text = NumberText(member);
    } else {
        Vesk::Helper::JsonDetail::ThrowAt(Vesk::Helper::JsonDetail::MemberPath(path, token.begin().key()),
                                          "expected the rational as a string or a number");
    }
    return Vesk::Helper::ParseText(text, path, "a rational", [](std::string_view number) {
        return BigRational::Parse(number, kDecimalDigits, 10, Base::Culture::Current());
    });
}
