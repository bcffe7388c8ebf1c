/*
 * Converts between UTF-8 bytes and code points, handling ASCII directly and leaving longer
 * sequences to utf8proc.
 */
#include "base/Utf8.h"

#include <utf8proc.h>

namespace Base::Utf8 {

CodePoint DecodeAt(std::string_view text, std::size_t pos) {
    // Through unsigned char, since a signed char would make bytes from 0x80 up negative.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1, true};
    utf8proc_int32_t value = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                                                     static_cast<utf8proc_ssize_t>(text.size() - pos), &value);
    // A malformed or cut-off sequence gives an error code; consuming just one byte keeps callers'
    // loops moving.
    if (length <= 0) return {lead, 1, false};
    return {static_cast<char32_t>(value), static_cast<std::size_t>(length), true};
}

void Append(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
        return;
    }
    // Four bytes hold the longest UTF-8 sequence.
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

}  // namespace Base::Utf8
