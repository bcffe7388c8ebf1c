/*
 * Gives a cell back as text according to the type it holds, building integers by hand so that
 * their minus sign is the current culture's.
 */
#include "localization/CSVValue.h"

#include <cstdlib>

#include "base/Culture.h"
#include "base/NumberText.h"

namespace Vesk::Helper {

std::string ToString(const CSVValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return Base::ToString(*number);
    }
    // Widened to 64 bits because the magnitude of -2147483648 does not fit in 32.
    const std::int64_t integer = std::get<std::int32_t>(value);
    const std::string digits = std::to_string(std::llabs(integer));
    return integer < 0 ? std::string(Base::Culture::Current().NegativeSign()) + digits : digits;
}

}  // namespace Vesk::Helper
