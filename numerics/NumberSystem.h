#pragma once
// Conversion of number texts between positional bases, with a fraction part that stops after a
// number of digits or as soon as its remainder repeats.
#include <string>
#include <string_view>

#include "base/Culture.h"

namespace Mervane::Numerics {

class NumberSystem {
public:
    static constexpr int Binary = 2;
    static constexpr int Decimal = 10;
    static constexpr int Hexadecimal = 16;
    // Digit value = position in the alphabet.
    static constexpr std::string_view DefaultChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // `num` (upper-cased first) from base `from` to base `to` with the default alphabet, at most
    // 15 fraction digits, stopping at a repeating remainder, the current culture's decimal
    // separator.
    static std::string Convert(std::string_view num, int from, int to);
    // The same with the alphabet `chars`.
    static std::string Convert(std::string_view num, int from, int to, std::string_view chars);
    // Everything given: at most `maxCount` fraction digits, `stopPeriod` to stop at a repeating
    // remainder, `ignorecase` to upper-case the alphabet and the digits, the decimal separator of
    // `info` (null raises ArgumentNullException).
    //
    // The integer part is exact for any length; the fraction is carried as a double. A leading
    // separator reads as a zero integer part; a text of separators only is no number
    // (ArgumentException). Characters outside the first `from` of the alphabet, an alphabet with a
    // separator character or a repeated character, and bases outside [2, alphabet length] raise
    // argument errors.
    static std::string Convert(std::string_view num, int from, int to, std::string_view chars, int maxCount,
                               bool stopPeriod, bool ignorecase, const Base::Culture* info);

private:
    struct Options {
        int maxCount;
        bool stopPeriod;
        bool ignorecase;
        std::string_view separator;
        std::string_view separatorName;
    };
    static std::string ConvertText(std::string_view num, int from, int to, std::string_view chars,
                                   const Options& options);
};

}  // namespace Mervane::Numerics
