/*
 * Reads floating-point and integer values from text written by a culture's rules. The public
 * functions run ParseFloating or ParseInteger and act on the ParseStatus: the TryParse forms
 * return false for anything but Ok, and the Parse forms let ValueOrThrow pick the exception.
 * Floating-point text is first compared with the infinity and NaN symbols, then rewritten by
 * Normalize into the ASCII form that std::from_chars reads. Integers skip that step and take only
 * an optional sign and digits, with no grouping, decimals or exponent.
 */
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace Base {

namespace {

enum class ParseStatus { Ok, BadFormat, Overflow };

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsAsciiWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimAsciiWhiteSpace(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Letters outside ASCII must match exactly, so the Russian NaN symbol is accepted only in the case
// the table gives it.
bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    // An empty prefix counts as absent. starts_with would accept it, and a culture with an empty
    // negative sign would then read every number as negative.
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Removes a leading sign (the culture's or ASCII); returns true when it was negative.
bool ConsumeSign(std::string_view& text, const Culture& culture) {
    // Trying ASCII as well lets sv-SE accept both U+2212 and "-". At most one sign is removed, so
    // a second one is left for the caller to reject.
    if (ConsumePrefix(text, culture.NegativeSign()) || ConsumePrefix(text, "-")) return true;
    if (!ConsumePrefix(text, culture.PositiveSign())) ConsumePrefix(text, "+");
    return false;
}

// The group separator at the start of `text`, if any. Cultures that group with a no-break
// space also accept the other space characters people type for it.
std::size_t GroupSeparatorLength(std::string_view text, const Culture& culture) {
    const std::string_view group = culture.GroupSeparator();
    if (!group.empty() && text.starts_with(group)) return group.size();
    if (group == "\u00A0" || group == "\u202F") {
        // This is how "1 234" typed with a plain space is read in fr-FR, whose own separator is
        // U+202F.
        for (std::string_view space : {" ", "\u00A0", "\u202F"})
            if (text.starts_with(space)) return space.size();
    }
    return 0;
}

std::size_t CountDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    return n;
}

// Rewrites culture text as "[-]digits[.digits][e[sign]digits]" for std::from_chars.
// `scale` receives the decimal exponent of the leading non-zero digit, for telling overflow
// from underflow.
bool Normalize(std::string_view text, const Culture& culture, std::string& out, long& scale) {
    out.clear();
    if (ConsumeSign(text, culture)) out.push_back('-');

    std::size_t integerDigits = 0;
    std::size_t group = CountDigits(text);
    if (group > 0) {
        out.append(text.substr(0, group));
        integerDigits = group;
        text.remove_prefix(group);
        // Grouping is only taken for groups of exactly three digits after a first group of at
        // most three, so that "1.5" in a culture grouping with "." is not read as 15.
        bool grouped = false;
        // In en-US "1,234,567" adds 1, then 234, then 567, and integerDigits ends at 7. "1,23",
        // "1234,567" and a trailing separator as in "1," all fail here.
        while (const std::size_t separator = GroupSeparatorLength(text, culture)) {
            const std::size_t next = CountDigits(text.substr(separator));
            if (next != 3 || (!grouped && group > 3)) return false;
            grouped = true;
            out.append(text.substr(separator, 3));
            integerDigits += 3;
            text.remove_prefix(separator + 3);
        }
    }

    std::size_t fractionDigits = 0;
    // Digits may be missing on one side of the separator: in de-DE ",5" becomes ".5" and "5,"
    // becomes "5.", both of which from_chars reads. The check below rejects text with digits on
    // neither side.
    if (ConsumePrefix(text, culture.DecimalSeparator())) {
        fractionDigits = CountDigits(text);
        out.push_back('.');
        out.append(text.substr(0, fractionDigits));
        text.remove_prefix(fractionDigits);
    }
    if (integerDigits + fractionDigits == 0) return false;

    long exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        const bool negative = ConsumeSign(text, culture);
        const std::size_t digits = CountDigits(text);
        if (digits == 0) return false;
        // The exponent's sign is written in ASCII whatever the culture uses, and a plus is left
        // out.
        out += negative ? "e-" : "e";
        out.append(text.substr(0, digits));
        // Saturate: beyond this the value is infinite or zero either way.
        for (char c : text.substr(0, digits)) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (negative) exponent = -exponent;
        text.remove_prefix(digits);
    }
    // Anything left over makes the whole text invalid, as in "1.5x".
    if (!text.empty()) return false;

    // Position of the first non-zero digit relative to the decimal point.
    const std::size_t start = out.front() == '-' ? 1 : 0;
    // Worked through: "123.4e2" has its first non-zero digit at 0 and its point at 3, so scale is
    // 2 + (3 - 0) - 1 = 4, matching 1.234e4. For "0.005" the digit is at 4 and the point at 1,
    // giving -3.
    const std::size_t firstNonZero = out.find_first_not_of("0.", start);
    const std::size_t point = start + integerDigits;
    scale = exponent;
    // For "0e5" the first character found is the e itself, so there is no digit to count. Without
    // an exponent, find returns npos, which is larger than any position.
    if (firstNonZero != std::string::npos && firstNonZero < out.find('e')) {
        scale += firstNonZero < point ? static_cast<long>(point - firstNonZero) - 1
                                      : -static_cast<long>(firstNonZero - point);
    }
    return true;
}

template <class T>
bool ParseSpecialValue(std::string_view text, T& value, const Culture& culture) {
    const Culture& invariant = Culture::Invariant();
    if (EqualsAsciiIgnoreCase(text, culture.NegativeInfinitySymbol()) ||
        EqualsAsciiIgnoreCase(text, invariant.NegativeInfinitySymbol())) {
        value = -std::numeric_limits<T>::infinity();
        return true;
    }
    // text is this function's own copy of the view, so the sign removed here is still there for
    // Normalize when no symbol matches. A sign in front of NaN is accepted and has no effect.
    const bool negative = ConsumeSign(text, culture);
    for (const Culture* symbols : {&culture, &invariant}) {
        if (EqualsAsciiIgnoreCase(text, symbols->PositiveInfinitySymbol())) {
            value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
            return true;
        }
        if (EqualsAsciiIgnoreCase(text, symbols->NaNSymbol())) {
            value = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
    }
    return false;
}

template <class T>
ParseStatus ParseFloating(std::string_view text, T& value, const Culture& culture) {
    text = TrimAsciiWhiteSpace(text);
    if (ParseSpecialValue(text, value, culture)) return ParseStatus::Ok;
    std::string normalized;
    long scale = 0;
    if (!Normalize(text, culture, normalized, scale)) return ParseStatus::BadFormat;
    const char* end = normalized.data() + normalized.size();
    const auto [ptr, error] = std::from_chars(normalized.data(), end, value);
    // from_chars gives the same error for too large and too small and leaves value unset, so scale
    // tells them apart. "1e400" has scale 400 and overflows; "-1e-400" has scale -400 and becomes
    // negative zero.
    if (error == std::errc::result_out_of_range) {
        if (scale > 0) return ParseStatus::Overflow;
        value = normalized.front() == '-' ? -T(0) : T(0);
        return ParseStatus::Ok;
    }
    return error == std::errc() && ptr == end ? ParseStatus::Ok : ParseStatus::BadFormat;
}

template <class T>
ParseStatus ParseInteger(std::string_view text, T& value, const Culture& culture) {
    text = TrimAsciiWhiteSpace(text);
    std::string normalized;
    // The minus goes back in as ASCII. A plus is dropped, because from_chars does not accept a
    // leading one.
    if (ConsumeSign(text, culture)) normalized.push_back('-');
    if (text.empty() || CountDigits(text) != text.size()) return ParseStatus::BadFormat;
    normalized.append(text);
    const char* end = normalized.data() + normalized.size();
    const auto [ptr, error] = std::from_chars(normalized.data(), end, value);
    // The sign is converted together with the digits, so for Int32 "-2147483648" fits while
    // "2147483648" overflows.
    if (error == std::errc::result_out_of_range) return ParseStatus::Overflow;
    return error == std::errc() && ptr == end ? ParseStatus::Ok : ParseStatus::BadFormat;
}

// value counts only when status is Ok. The messages quote text as the caller passed it, before
// trimming.
template <class T>
T ValueOrThrow(ParseStatus status, T value, std::string_view text, std::string_view typeName) {
    switch (status) {
        case ParseStatus::Ok: return value;
        case ParseStatus::Overflow:
            throw ArithmeticException(
                fmt::format("Value was either too large or too small for {}: \"{}\"", typeName, text));
        case ParseStatus::BadFormat: break;
    }
    throw FormatException(fmt::format("Input string was not in a correct format: \"{}\"", text));
}

}  // namespace

bool TryParseDouble(std::string_view text, double& value, const Culture& culture) {
    // Parsing into a local leaves the caller's value unchanged on failure; the other TryParse
    // functions do the same.
    double parsed = 0;
    if (ParseFloating(text, parsed, culture) != ParseStatus::Ok) return false;
    value = parsed;
    return true;
}

double ParseDouble(std::string_view text, const Culture& culture) {
    double value = 0;
    const ParseStatus status = ParseFloating(text, value, culture);
    return ValueOrThrow(status, value, text, "a Double");
}

bool TryParseFloat(std::string_view text, float& value, const Culture& culture) {
    float parsed = 0;
    if (ParseFloating(text, parsed, culture) != ParseStatus::Ok) return false;
    value = parsed;
    return true;
}

// Converts straight to float instead of narrowing a double, so the text is rounded once. "3.5e38"
// overflows here, although ParseDouble accepts it.
float ParseFloat(std::string_view text, const Culture& culture) {
    float value = 0;
    const ParseStatus status = ParseFloating(text, value, culture);
    return ValueOrThrow(status, value, text, "a Single");
}

bool TryParseInt32(std::string_view text, std::int32_t& value, const Culture& culture) {
    std::int32_t parsed = 0;
    if (ParseInteger(text, parsed, culture) != ParseStatus::Ok) return false;
    value = parsed;
    return true;
}

std::int32_t ParseInt32(std::string_view text, const Culture& culture) {
    std::int32_t value = 0;
    const ParseStatus status = ParseInteger(text, value, culture);
    return ValueOrThrow(status, value, text, "an Int32");
}

bool TryParseInt64(std::string_view text, std::int64_t& value, const Culture& culture) {
    std::int64_t parsed = 0;
    if (ParseInteger(text, parsed, culture) != ParseStatus::Ok) return false;
    value = parsed;
    return true;
}

std::int64_t ParseInt64(std::string_view text, const Culture& culture) {
    std::int64_t value = 0;
    const ParseStatus status = ParseInteger(text, value, culture);
    return ValueOrThrow(status, value, text, "an Int64");
}

}  // namespace Base
