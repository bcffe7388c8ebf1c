#pragma once
// The value of one CSV cell: a 32-bit integer, a single-precision float or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace Vesk::Helper {

using CSVValue = std::variant<std::int32_t, float, std::string>;

// Text cells as they are; numbers in their default text form in the current culture.
std::string ToString(const CSVValue& value);

}  // namespace Vesk::Helper
