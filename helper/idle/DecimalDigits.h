#pragma once
// The digit count and leading digits of the integer part of a non-negative fraction, without
// writing its decimal text: in 128-bit arithmetic when both parts fit, otherwise by comparison
// with cached powers of ten (per thread, 10^0 … 10^k for the largest k needed so far, up to
// MaxCachedDigits). A power-of-ten denominator costs no division.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "numerics/BigInteger.h"

namespace Vesk::Helper::Idle {

class DecimalDigits {
public:
    using BigInteger = Mervane::Numerics::BigInteger;

    static constexpr std::size_t MaxCachedDigits = 2048;

    struct IntegerPart {
        std::size_t digitCount;  // 1 for 0
        std::uint64_t leading;   // the first min(digitCount, count) digits; count ≤ 18
    };

    DecimalDigits() = delete;

    // For finite numerator ≥ 0 and denominator > 0; nothing when a part has more than
    // MaxCachedDigits digits.
    static std::optional<IntegerPart> OfIntegerPart(const BigInteger& numerator, const BigInteger& denominator,
                                                    std::size_t count);
};

}  // namespace Vesk::Helper::Idle
