/*
 * Changes the case of UTF-8 text one code point at a time. The string overloads decode through
 * MapText, hand each code point to the char32_t overload of the same name and encode the result
 * again. The rules are passed in on each call, so no state is kept here.
 */
#include "base/CaseMapping.h"

#include <utf8proc.h>

#include "base/Utf8.h"

namespace Base {

namespace {

constexpr char32_t kDottedCapitalI = U'\u0130';
constexpr char32_t kDotlessSmallI = U'\u0131';
constexpr char32_t kSharpS = U'\u00DF';

template <class MapCodePoint>
std::string MapText(std::string_view text, MapCodePoint map) {
    std::string out;
    // Only a starting size, since a mapping can change the byte count: Turkic "i" is one byte and
    // its capital U+0130 is two.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8::CodePoint cp = Utf8::DecodeAt(text, pos);
        if (cp.valid)
            Utf8::Append(out, map(cp.value));
        else
            out.push_back(text[pos]);
        pos += cp.length;
    }
    return out;
}

}  // namespace

char32_t ToUpper(char32_t codePoint, CaseRules rules) {
    // Has to come before the ASCII branch, which would return a plain I.
    if (rules == CaseRules::Turkic && codePoint == U'i') return kDottedCapitalI;
    // utf8proc maps sharp s to the capital sharp s; Unicode's simple mapping keeps it.
    if (codePoint == kSharpS) return kSharpS;
    // ASCII letters differ by 0x20 between cases: 'a' (0x61) becomes 'A' (0x41).
    if (codePoint < 0x80) return codePoint >= U'a' && codePoint <= U'z' ? codePoint - (U'a' - U'A') : codePoint;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}

char32_t ToLower(char32_t codePoint, CaseRules rules) {
    if (rules == CaseRules::Turkic && codePoint == U'I') return kDotlessSmallI;
    if (codePoint < 0x80) return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + (U'a' - U'A') : codePoint;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
}

std::string ToUpper(std::string_view text, CaseRules rules) {
    return MapText(text, [rules](char32_t c) { return ToUpper(c, rules); });
}

std::string ToLower(std::string_view text, CaseRules rules) {
    return MapText(text, [rules](char32_t c) { return ToLower(c, rules); });
}

std::string ToUpperInvariant(std::string_view text) { return ToUpper(text, CaseRules::Default); }

std::string ToLowerInvariant(std::string_view text) { return ToLower(text, CaseRules::Default); }

}  // namespace Base
