/*
 * Adds the missing functions to namespace std itself, so callers use the standard names. The
 * version test has to follow the includes, since the library's own headers define _LIBCPP_VERSION;
 * with a newer or different library nothing below them is compiled. Number conversion runs through
 * the C functions strtof, strtod, strtold and snprintf, which a macro wraps into from_chars and
 * to_chars overloads. The range algorithms are function objects that hand begin and end to the
 * classic algorithm of the same name.
 */
#pragma once
// What the web target's standard library (emscripten 3.1.6's libc++ 13) lacks of C++20 and
// the code uses: std::from_chars and std::to_chars for floating-point numbers, the range
// algorithms of std::ranges, std::bit_cast and std::make_unique_for_overwrite. Force-included
// into every source of the web target (WebDependencies.cmake).
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <ranges>
#include <system_error>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {
namespace web_compat {

// Each type has its own C function so that the text is rounded once, straight to T, and ERANGE
// refers to the range of T.
template <class T>
T Parse(const char* text, char** end) {
    if constexpr (is_same_v<T, float>) {
        return strtof(text, end);
    } else if constexpr (is_same_v<T, double>) {
        return strtod(text, end);
    } else {
        return strtold(text, end);
    }
}

// As std::from_chars: no leading white space or plus sign, no hexadecimal unless asked; the
// value is left alone unless the text is a number in range.
template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value, chars_format format) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool hexadecimal = format == chars_format::hex;
    // The C functions would skip white space and take a plus sign, so the first character after an
    // optional minus is checked here. The letters i and n let inf and nan through. An empty range
    // and a lone "-" both end with digits equal to last.
    if (digits == last || (!(*digits >= '0' && *digits <= '9') && *digits != '.' && !hexadecimal &&
                           string_view("iInN").find(*digits) == string_view::npos)) {
        return {first, errc::invalid_argument};
    }
    // A bounded, terminated copy; "0x" starts hexadecimal only in hex format.
    char buffer[512];
    // The three bytes kept back hold "0x" and the terminator. A minus lengthens the prefix to
    // three but leaves the copied length, so 3 + 508 characters put the terminator at index 511,
    // the last.
    size_t length = min<size_t>(static_cast<size_t>(last - first), sizeof buffer - 3);
    size_t start = 0;
    if (hexadecimal) {
        buffer[0] = '0';
        buffer[1] = 'x';
        start = 2;
        if (*first == '-') {
            buffer[0] = '-';
            buffer[1] = '0';
            buffer[2] = 'x';
            start = 3;
            ++first;
            --length;
        }
    }
    memcpy(buffer + start, first, length);
    buffer[start + length] = '\0';
    // Outside hex format the number ends at an x or p: "0x10" is cut to "0", giving 0 with the
    // returned pointer at the x.
    if (!hexadecimal) {
        const char* x = strpbrk(buffer, "xXpP");
        if (x != nullptr) buffer[x - buffer] = '\0';
    }
    if (format == chars_format::fixed) {
        const char* e = strpbrk(buffer, "eE");
        if (e != nullptr) buffer[e - buffer] = '\0';
    }
    char* end = nullptr;
    // The C functions do not clear errno on success, so an ERANGE left by an earlier call would be
    // taken for this one's.
    errno = 0;
    const T parsed = Parse<T>(buffer, &end);
    if (end == buffer) {
        return {first, errc::invalid_argument};
    }
    // Maps the end in the buffer back to the caller's text, less the added prefix. For "1f" in hex
    // format the buffer holds "0x1f": end is 4 in, start is 2, so stop is first + 2.
    const char* stop = first + (end - buffer - static_cast<ptrdiff_t>(start));
    if (errno == ERANGE) {
        return {stop, errc::result_out_of_range};
    }
    value = parsed;
    return {stop, errc{}};
}

// Measures before it prints, so the range stays untouched when the text does not fit. 1.5 in fixed
// format with precision 2 is "1.50" and fits a range of exactly 4.
template <class T>
to_chars_result Print(char* first, char* last, const char* pattern, int precision, T value) {
    const int length = snprintf(nullptr, 0, pattern, precision, static_cast<long double>(value));
    if (length < 0 || length > last - first) {
        return {last, errc::value_too_large};
    }
    // snprintf writes a terminator, which the range need not have room for.
    char* text = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
    snprintf(text, static_cast<size_t>(length) + 1, pattern, precision, static_cast<long double>(value));
    memcpy(first, text, static_cast<size_t>(length));
    free(text);
    return {first + length, errc{}};
}

inline const char* Pattern(chars_format format) {
    switch (format) {
        case chars_format::scientific: return "%.*Le";
        case chars_format::fixed: return "%.*Lf";
        case chars_format::hex: return "%.*La";
        default: return "%.*Lg";
    }
}

// The shortest text that reads back to the same value.
template <class T>
to_chars_result Shortest(char* first, char* last, T value, chars_format format) {
    // Adds one significant digit at a time until the text reads back as the same T: 0.25 gives
    // "0.2", which differs, then "0.25". Scientific format counts only digits after the point,
    // hence precision - 1.
    for (int precision = 1; precision <= 40; ++precision) {
        char text[64];
        const int length =
            snprintf(text, sizeof text, format == chars_format::scientific ? "%.*Le" : "%.*Lg",
                     format == chars_format::scientific ? precision - 1 : precision, static_cast<long double>(value));
        char* end = nullptr;
        // A NaN does not equal even itself; value != value accepts its first text, where the loop
        // would otherwise run out and fail.
        if (Parse<T>(text, &end) == value || value != value) {
            if (length > last - first) return {last, errc::value_too_large};
            memcpy(first, text, static_cast<size_t>(length));
            return {first + length, errc{}};
        }
    }
    return {last, errc::value_too_large};
}

}  // namespace web_compat

#define WEB_COMPAT_FLOAT_CHARCONV(T)                                                                        \
    inline from_chars_result from_chars(const char* first, const char* last, T& value,                      \
                                        chars_format format = chars_format::general) {                      \
        return web_compat::FromChars(first, last, value, format);                                           \
    }                                                                                                       \
    inline to_chars_result to_chars(char* first, char* last, T value) {                                     \
        return web_compat::Shortest(first, last, value, chars_format::general);                             \
    }                                                                                                       \
    inline to_chars_result to_chars(char* first, char* last, T value, chars_format format) {                \
        return web_compat::Shortest(first, last, value, format);                                            \
    }                                                                                                       \
    inline to_chars_result to_chars(char* first, char* last, T value, chars_format format, int precision) { \
        return web_compat::Print(first, last, web_compat::Pattern(format), precision, value);               \
    }
WEB_COMPAT_FLOAT_CHARCONV(float)
WEB_COMPAT_FLOAT_CHARCONV(double)
WEB_COMPAT_FLOAT_CHARCONV(long double)
#undef WEB_COMPAT_FLOAT_CHARCONV

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// Without parentheses, new T leaves a plain type such as float uninitialised: the caller must
// write it before reading it.
template <class T>
requires(!is_array_v<T>) unique_ptr<T> make_unique_for_overwrite() { return unique_ptr<T>(new T); }

template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t size) {
    return unique_ptr<T>(new remove_extent_t<T>[size]);
}

namespace ranges {

// std::find takes a single iterator type, so the range's begin and end must have the same type.
// The result points into the range, which must outlive it, and is the end when nothing matches.
inline constexpr struct {
    template <input_range R, class T>
    auto operator()(R&& range, const T& value) const {
        return std::find(ranges::begin(range), ranges::end(range), value);
    }
} find{};

inline constexpr struct {
    template <input_range R, class P>
    auto operator()(R&& range, P predicate) const {
        return std::find_if(ranges::begin(range), ranges::end(range), predicate);
    }
} find_if{};

inline constexpr struct {
    template <input_range R, class P>
    bool operator()(R&& range, P predicate) const {
        return std::all_of(ranges::begin(range), ranges::end(range), predicate);
    }
} all_of{};

inline constexpr struct {
    template <input_range R, class P>
    bool operator()(R&& range, P predicate) const {
        return std::none_of(ranges::begin(range), ranges::end(range), predicate);
    }
} none_of{};

inline constexpr struct {
    template <input_range R, class O>
    auto operator()(R&& range, O out) const {
        return std::copy(ranges::begin(range), ranges::end(range), out);
    }
} copy{};

// Lengths count too: the four-iterator form returns false for {1, 2} against {1, 2, 3}.
inline constexpr struct {
    template <input_range A, input_range B, class P = std::equal_to<>>
    bool operator()(A&& a, B&& b, P predicate = {}) const {
        return std::equal(ranges::begin(a), ranges::end(a), ranges::begin(b), ranges::end(b), predicate);
    }
} equal{};

// The old value is held by reference, so it must not be an element of the range. With {1, 1} and
// old naming the first element, replacing by 9 turns old into 9 and the second 1 stays.
inline constexpr struct {
    template <input_range R, class T, class U>
    void operator()(R&& range, const T& old, const U& replacement) const {
        std::replace(ranges::begin(range), ranges::end(range), old, replacement);
    }
} replace{};

}  // namespace ranges
}  // namespace std

#endif
