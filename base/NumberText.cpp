/*
 * Writes floating-point values as culture text with up to 7 significant digits for float and 15
 * for double. FormatGeneral deals with NaN, infinity and zero, then has RoundToSignificant reduce
 * the magnitude to digits and a decimal exponent. Those stay free of culture; signs and the
 * decimal separator are added only while the text is laid out, in plain or scientific notation.
 */
#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Base {

namespace {

// Digits "125" with exponent 1 stand for 12.5. SplitScientific may leave trailing zeros, which
// RoundToSignificant strips at its end.
struct RoundedDigits {
    std::string digits;  // significant digits, no trailing zeros, at least one
    int exponent;        // decimal exponent of the first digit
};

// Splits "d.ddde+XX" as written by std::to_chars in scientific form.
RoundedDigits SplitScientific(std::string_view text) {
    RoundedDigits out{{}, 0};
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') out.digits.push_back(c);
    // from_chars rejects a plus sign, so "e+01" is read from the 0, while "e-05" is read from its
    // minus.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), out.exponent);
    return out;
}

// Rounds up one unit in the last place, carrying into a new leading digit when needed.
void RoundUp(RoundedDigits& rounded) {
    std::string& digits = rounded.digits;
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    // All digits were nines: "999" is now "000", becomes "1000" and drops its last zero, so the
    // length stays the same and the exponent grows by one.
    if (i == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++rounded.exponent;
    } else {
        ++digits[i - 1];
    }
}

// `magnitude` (> 0, finite) rounded to `precision` significant digits, midpoints away from zero.
RoundedDigits RoundToSignificant(double magnitude, int precision) {
    char buffer[32];
    const auto nearest =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1);
    RoundedDigits rounded = SplitScientific(std::string_view(buffer, static_cast<std::size_t>(nearest.ptr - buffer)));

    // to_chars breaks exact midpoints to even; those need the exact expansion to round away.
    const auto longer =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    const RoundedDigits oneMore =
        SplitScientific(std::string_view(buffer, static_cast<std::size_t>(longer.ptr - buffer)));
    // Only a 5 in the extra place can hide a midpoint. At precision 7, 1000000.5 first rounds to
    // even as 1000000; its exact digits have a 5 after the cut, so it becomes 1000001.
    if (oneMore.digits.back() == '5') {
        char exact[800];  // a double's exact decimal expansion has at most 767 significant digits
        const auto all = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 780);
        rounded = SplitScientific(std::string_view(exact, static_cast<std::size_t>(all.ptr - exact)));
        // The exact digits are not rounded themselves, so a 4 followed by nines correctly stays
        // down.
        const bool up = rounded.digits[static_cast<std::size_t>(precision)] >= '5';
        rounded.digits.resize(static_cast<std::size_t>(precision));
        if (up) RoundUp(rounded);
    }
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
    return rounded;
}

std::string FormatGeneral(double value, int precision, const Culture& culture) {
    if (std::isnan(value)) return std::string(culture.NaNSymbol());
    if (std::isinf(value))
        return std::string(value > 0 ? culture.PositiveInfinitySymbol() : culture.NegativeInfinitySymbol());
    // Negative zero ends here too and loses its sign.
    if (value == 0) return "0";

    const RoundedDigits rounded = RoundToSignificant(std::fabs(value), precision);
    const std::string_view digits = rounded.digits;
    const int exponent = rounded.exponent;

    std::string out;
    if (value < 0) out += culture.NegativeSign();
    // With precision 7, 0.0001 and 1234567 are written plainly, while 0.00001 becomes 1E-05 and
    // 12345678 becomes 1.234568E+07.
    if (exponent > -5 && exponent < precision) {
        if (exponent < 0) {
            out += '0';
            out += culture.DecimalSeparator();
            // 0.0012 has exponent -3, so two zeros go between the separator and "12".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            out += digits.substr(0, integerDigits);
            if (digits.size() > integerDigits) {
                out += culture.DecimalSeparator();
                out += digits.substr(integerDigits);
            } else {
                // Puts back stripped zeros: "12" with exponent 3 needs four integer digits and
                // becomes 1200.
                out.append(integerDigits - digits.size(), '0');
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += culture.DecimalSeparator();
        out += digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? culture.NegativeSign() : culture.PositiveSign();
    const int absExponent = std::abs(exponent);
    // The exponent has at least two digits, as in 1E+07 and 1E+100.
    if (absExponent < 10) out += '0';
    out += std::to_string(absExponent);
    return out;
}

}  // namespace

std::string ToString(float value, const Culture& culture) { return FormatGeneral(value, 7, culture); }

std::string ToString(double value, const Culture& culture) { return FormatGeneral(value, 15, culture); }

}  // namespace Base
