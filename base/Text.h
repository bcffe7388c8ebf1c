#pragma once
// Small text helpers for parsers: splitting, trimming, prefix and suffix tests, search,
// replacement and joining. Text is UTF-8; helpers that look at characters work on whole code
// points and never cut one. Ignore-case comparisons use the invariant simple case mapping.
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

// Pieces between occurrences of `separator`; empty pieces are kept. An empty separator gives
// the whole text as the only piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Pieces between occurrences of any of the given characters; empty pieces are kept.
std::vector<std::string> Split(std::string_view text, std::initializer_list<char32_t> separators);

// Without leading and/or trailing Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Without leading and/or trailing characters that occur in `characters` (UTF-8).
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

bool Equals(std::string_view a, std::string_view b, StringComparison comparison = StringComparison::Ordinal);
bool StartsWith(std::string_view text, std::string_view prefix,
                StringComparison comparison = StringComparison::Ordinal);
bool EndsWith(std::string_view text, std::string_view suffix, StringComparison comparison = StringComparison::Ordinal);
// Byte offset of the first occurrence of `value` at or after byte `start`, or npos.
std::size_t IndexOf(std::string_view text, std::string_view value,
                    StringComparison comparison = StringComparison::Ordinal, std::size_t start = 0);

// Every occurrence of `from` replaced by `to`, scanning left to right. `from` must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

template <std::ranges::input_range Pieces>
requires std::convertible_to<std::ranges::range_reference_t<Pieces>, std::string_view> std::string Join(
    std::string_view separator, const Pieces& pieces) {
    std::string out;
    bool first = true;
    for (const auto& piece : pieces) {
        if (!first) out += separator;
        out += std::string_view(piece);
        first = false;
    }
    return out;
}

inline std::string Join(std::string_view separator, std::initializer_list<std::string_view> pieces) {
    return Join<std::initializer_list<std::string_view>>(separator, pieces);
}

}  // namespace Base
