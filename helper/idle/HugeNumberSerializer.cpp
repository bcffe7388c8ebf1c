/*
 * Turns a huge number into JSON text with a fixed number of decimals and parses it back, so finer
 * fractions are not kept across a save and load.
 */
#include "helper/idle/HugeNumberSerializer.h"

namespace Vesk::Helper::Idle {

namespace {
constexpr std::uint32_t kStoredDecimalPlaces = 3;
}

Json HugeNumberSerializer::WriteJson(const HugeNumber& value) {
    return Json(value.ToFloatString(kStoredDecimalPlaces));
}

HugeNumber HugeNumberSerializer::ReadJson(const Json& token, const std::string& path) {
    if (!token.is_string()) JsonDetail::ThrowAt(path, "expected a huge number as a string");
    // ParseText runs the lambda inside its try block, so a parser error comes out naming the path.
    return ParseText(token.get_ref<const std::string&>(), path, "a huge number",
                     [](std::string_view text) { return HugeNumber::Parse(text); });
}

}  // namespace Vesk::Helper::Idle
