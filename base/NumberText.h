#pragma once
// Culture-aware text of numbers.
//
// The default text of a float has at most 7 significant digits, of a double at most 15: the
// value rounded to that many digits (midpoints away from zero), trailing zeros dropped. Plain
// digits when the decimal exponent is above -5 and below the digit limit, otherwise exponent
// form "1.677722E+07" (at least two exponent digits). Negative zero prints as "0".
//
// Parsing accepts leading and trailing white space, a leading sign, group separators between
// groups of three integer digits, a decimal separator and an exponent ("1.5e-3"), or the NaN
// and infinity symbols of the culture or of the invariant culture. Bad text raises
// FormatException, a value beyond the type's range ArithmeticException; values too small for a
// floating-point type become zero. The Try forms return false instead of raising.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Culture.h"

namespace Base {

std::string ToString(float value, const Culture& culture = Culture::Current());
std::string ToString(double value, const Culture& culture = Culture::Current());

bool TryParseDouble(std::string_view text, double& value, const Culture& culture = Culture::Current());
double ParseDouble(std::string_view text, const Culture& culture = Culture::Current());

bool TryParseFloat(std::string_view text, float& value, const Culture& culture = Culture::Current());
float ParseFloat(std::string_view text, const Culture& culture = Culture::Current());

// Integers: white space, a leading sign and digits only.
bool TryParseInt32(std::string_view text, std::int32_t& value, const Culture& culture = Culture::Current());
std::int32_t ParseInt32(std::string_view text, const Culture& culture = Culture::Current());

bool TryParseInt64(std::string_view text, std::int64_t& value, const Culture& culture = Culture::Current());
std::int64_t ParseInt64(std::string_view text, const Culture& culture = Culture::Current());

}  // namespace Base
