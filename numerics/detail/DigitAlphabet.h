#pragma once
// A digit alphabet given as UTF-8 text: digit i is the i-th code point. Look-ups are by the
// upper-cased code point. The alphabet views the text, which must outlive it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Mervane::Numerics::Detail {

class DigitAlphabet {
public:
    explicit DigitAlphabet(std::string_view digits);

    std::size_t Size() const noexcept { return symbols_.size(); }
    // Whether two digits are the same character once upper-cased.
    bool HasDuplicates() const noexcept { return hasDuplicates_; }
    // Index of the first digit equal to the upper-cased code point, or −1.
    std::int64_t IndexOf(char32_t upperCodePoint) const;
    // Index for an ASCII byte (upper-cased first), or −1.
    std::int64_t IndexOfAscii(unsigned char c) const noexcept { return asciiIndex_[c]; }
    // The digits' own text for digit i.
    std::string_view Symbol(std::size_t i) const noexcept { return symbols_[i]; }
    // Whether every digit is a single byte.
    bool IsAscii() const noexcept { return ascii_; }

    static char32_t Upper(char32_t codePoint);

private:
    std::vector<std::string_view> symbols_;
    std::array<std::int64_t, 256> asciiIndex_;
    std::unordered_map<char32_t, std::int64_t> otherIndex_;
    bool hasDuplicates_ = false;
    bool ascii_ = true;
};

}  // namespace Mervane::Numerics::Detail
