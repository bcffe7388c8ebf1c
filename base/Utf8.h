#pragma once
// UTF-8 decoding and encoding one code point at a time. Malformed bytes decode as a single
// invalid unit so that callers can pass them through unchanged.
#include <cstddef>
#include <string>
#include <string_view>

namespace Base::Utf8 {

struct CodePoint {
    char32_t value;      // the code point, or the raw byte when !valid
    std::size_t length;  // bytes consumed, at least 1
    bool valid;
};

// Decodes the code point starting at byte `pos` (pos < text.size()).
CodePoint DecodeAt(std::string_view text, std::size_t pos);

// Appends the UTF-8 bytes of a code point.
void Append(std::string& out, char32_t codePoint);

}  // namespace Base::Utf8
