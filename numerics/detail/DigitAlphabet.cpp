/*
 * Splits the digit text into code points and indexes them by upper-cased value, in a flat table
 * for ASCII and a hash map for the rest.
 */
#include "numerics/detail/DigitAlphabet.h"

#include "base/CaseMapping.h"
#include "base/Utf8.h"

namespace Mervane::Numerics::Detail {

char32_t DigitAlphabet::Upper(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= 'a' && codePoint <= 'z' ? codePoint - ('a' - 'A') : codePoint;
    return Base::ToUpper(codePoint, Base::CaseRules::Default);
}

DigitAlphabet::DigitAlphabet(std::string_view digits) {
    // Bytes from 0x80 up keep −1, so IndexOfAscii finds nothing for them.
    asciiIndex_.fill(-1);
    for (std::size_t pos = 0; pos < digits.size();) {
        const Base::Utf8::CodePoint cp = Base::Utf8::DecodeAt(digits, pos);
        const char32_t upper = cp.valid ? Upper(cp.value) : cp.value;
        const auto index = static_cast<std::int64_t>(symbols_.size());
        symbols_.push_back(digits.substr(pos, cp.length));
        if (cp.length > 1) ascii_ = false;
        // Looked up before storing, so the first digit keeps its index: "aA" has two symbols, but
        // both cases map to 0.
        if (IndexOf(upper) >= 0) {
            hasDuplicates_ = true;
        } else if (upper < 0x80) {
            asciiIndex_[upper] = index;
            // Storing the lower-case letter too spares IndexOfAscii the upper-casing.
            if (upper >= 'A' && upper <= 'Z') asciiIndex_[upper + ('a' - 'A')] = index;
        } else {
            otherIndex_.emplace(upper, index);
        }
        pos += cp.length;
    }
}

std::int64_t DigitAlphabet::IndexOf(char32_t upperCodePoint) const {
    if (upperCodePoint < 0x80) return asciiIndex_[upperCodePoint];
    const auto found = otherIndex_.find(upperCodePoint);
    return found == otherIndex_.end() ? -1 : found->second;
}

}  // namespace Mervane::Numerics::Detail
