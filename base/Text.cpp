/*
 * Searches, cuts and compares UTF-8 text given as views, handing back new strings, flags or byte
 * offsets. Work that looks at characters steps through the text with Utf8::DecodeAt, moving on by
 * the length it reports, so a malformed byte counts as one unit of its own. The ignore-case forms
 * all rest on one prefix matcher, while ordinal forms, splitting by a string and replacing compare
 * plain bytes.
 */
#include "base/Text.h"

#include <algorithm>

#include <utf8proc.h>

#include "base/CaseMapping.h"
#include "base/Exceptions.h"
#include "base/Utf8.h"

namespace Base {

namespace {

// Tab to carriage return and U+0085 are control characters, outside the separator categories, so
// they are tested by value. The no-break space U+00A0 is in category ZS and counts as white space.
bool IsWhiteSpace(char32_t c) {
    if (c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u0085') return true;
    if (c < 0x80) return false;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// Scans the whole text forwards, noting where the first kept code point starts and the last one
// ends. For " a b " first is 1 and last is 4; trimming both ends gives "a b", trimming only the
// start gives "a b ". Malformed bytes are kept.
template <class IsTrimmed>
std::string_view TrimView(std::string_view text, bool start, bool end, IsTrimmed isTrimmed) {
    std::size_t first = text.size();
    std::size_t last = 0;  // end of the last kept code point
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8::CodePoint cp = Utf8::DecodeAt(text, pos);
        if (!cp.valid || !isTrimmed(cp.value)) {
            first = std::min(first, pos);
            last = pos + cp.length;
        }
        pos += cp.length;
    }
    // Nothing was kept, so the result is empty whichever end was to be trimmed; last is still 0
    // and would make the length below wrong.
    if (first == text.size()) return {};
    return text.substr(start ? first : 0, (end ? last : text.size()) - (start ? first : 0));
}

// The predicate holds only a view, so the bytes of `characters` must outlive it. Malformed bytes
// in the set match nothing.
auto InCharacters(std::string_view characters) {
    return [characters](char32_t c) {
        for (std::size_t pos = 0; pos < characters.size();) {
            const Utf8::CodePoint cp = Utf8::DecodeAt(characters, pos);
            if (cp.valid && cp.value == c) return true;
            pos += cp.length;
        }
        return false;
    };
}

// Moves a malformed byte above the last code point, 0x10FFFF: a raw byte 0xE9 becomes 0x1100E9 and
// cannot equal the valid U+00E9.
char32_t Folded(const Utf8::CodePoint& cp) {
    return cp.valid ? ToUpper(cp.value, CaseRules::Default) : cp.value + 0x110000;
}

// Bytes of `text` from `pos` that match all of `value` ignoring case, or npos.
std::size_t MatchIgnoreCase(std::string_view text, std::size_t pos, std::string_view value) {
    const std::size_t begin = pos;
    for (std::size_t v = 0; v < value.size();) {
        if (pos >= text.size()) return std::string_view::npos;
        const Utf8::CodePoint a = Utf8::DecodeAt(text, pos);
        const Utf8::CodePoint b = Utf8::DecodeAt(value, v);
        if (Folded(a) != Folded(b)) return std::string_view::npos;
        // The two sides advance separately because cases can differ in size: U+023A takes two
        // bytes, its lower case U+2C65 three.
        pos += a.length;
        v += b.length;
    }
    return pos - begin;
}

std::vector<std::size_t> CodePointStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size(); pos += Utf8::DecodeAt(text, pos).length) starts.push_back(pos);
    return starts;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at `begin` again and again, and the loop would not end.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (std::size_t found; (found = text.find(separator, begin)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(begin, found - begin));
        begin = found + separator.size();
    }
    // The rest is added even when empty, so "a," split at "," gives "a" and "", and empty text
    // gives one empty piece.
    pieces.emplace_back(text.substr(begin));
    return pieces;
}

std::vector<std::string> Split(std::string_view text, std::initializer_list<char32_t> separators) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8::CodePoint cp = Utf8::DecodeAt(text, pos);
        if (cp.valid && std::ranges::find(separators, cp.value) != separators.end()) {
            pieces.emplace_back(text.substr(begin, pos - begin));
            begin = pos + cp.length;
        }
        pos += cp.length;
    }
    pieces.emplace_back(text.substr(begin));
    return pieces;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text, true, true, IsWhiteSpace)); }
std::string TrimStart(std::string_view text) { return std::string(TrimView(text, true, false, IsWhiteSpace)); }
std::string TrimEnd(std::string_view text) { return std::string(TrimView(text, false, true, IsWhiteSpace)); }

std::string Trim(std::string_view text, std::string_view characters) {
    return std::string(TrimView(text, true, true, InCharacters(characters)));
}
std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(TrimView(text, true, false, InCharacters(characters)));
}
std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(TrimView(text, false, true, InCharacters(characters)));
}

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return a == b;
    // A matching prefix is not enough: "abc" against "AB" matches 2 of 3 bytes and is unequal.
    // npos cannot equal the size either.
    return MatchIgnoreCase(a, 0, b) == a.size();
}

bool StartsWith(std::string_view text, std::string_view prefix, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.starts_with(prefix);
    return MatchIgnoreCase(text, 0, prefix) != std::string_view::npos;
}

bool EndsWith(std::string_view text, std::string_view suffix, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.ends_with(suffix);
    // Simple case mapping keeps the number of code points, so only one start can match.
    const std::vector<std::size_t> textStarts = CodePointStarts(text);
    const std::size_t suffixLength = CodePointStarts(suffix).size();
    // Must come before the unsigned subtraction below, which would wrap around.
    if (suffixLength > textStarts.size()) return false;
    // Without this, the index below would be one past the last start.
    if (suffixLength == 0) return true;
    // With 5 code points in the text and 2 in the suffix, the match has to begin at textStarts[3].
    const std::size_t start = textStarts[textStarts.size() - suffixLength];
    return MatchIgnoreCase(text, start, suffix) == text.size() - start;
}

std::size_t IndexOf(std::string_view text, std::string_view value, StringComparison comparison, std::size_t start) {
    if (comparison == StringComparison::Ordinal) return text.find(value, start);
    // `start` should lie on a code point boundary, since decoding steps on from there.
    for (std::size_t pos = start; pos < text.size(); pos += Utf8::DecodeAt(text, pos).length)
        if (MatchIgnoreCase(text, pos, value) != std::string_view::npos) return pos;
    // The loop finds an empty value at once unless `start` is the end of the text, where it still
    // counts as found, as with the ordinal find.
    return value.empty() && start == text.size() ? start : std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) throw ArgumentException("The text to replace is empty.", "from");
    std::string out;
    std::size_t begin = 0;
    for (std::size_t found; (found = text.find(from, begin)) != std::string_view::npos;) {
        out.append(text.substr(begin, found - begin));
        out.append(to);
        // Continues behind the match in the source, so inserted text is not searched again: "a" to
        // "aa" turns "aa" into "aaaa".
        begin = found + from.size();
    }
    out.append(text.substr(begin));
    return out;
}

}  // namespace Base
