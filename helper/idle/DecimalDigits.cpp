#include "helper/idle/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace Vesk::Helper::Idle {
namespace {

using Mervane::Numerics::BigInteger;
using UInt128 = BigInteger::UInt128;

constexpr std::size_t kUInt128Digits = 39;

constexpr std::array<UInt128, kUInt128Digits> kSmallPowers = [] {
    std::array<UInt128, kUInt128Digits> powers{};
    UInt128 power = 1;
    for (UInt128& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// From the bit width w: t = floor(w · 1233 / 4096) ≈ w · log10(2) is the digit count, or one
// more than it when the value lies below 10^t.
std::size_t DigitCount(UInt128 value) {
    if (value == 0) return 1;
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const int width = high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
    const auto t = static_cast<std::size_t>((width * 1233) >> 12);
    return value < kSmallPowers[t] ? t : t + 1;
}

// The integer part of digits / 10^shift.
template <class Unsigned>
DecimalDigits::IntegerPart Scaled(Unsigned digits, std::size_t shift, std::size_t count) {
    const std::size_t total = DigitCount(digits);
    if (total <= shift) return {1, 0};
    const std::size_t integerDigits = total - shift;
    const std::size_t shown = std::min(count, integerDigits);
    const Unsigned leading = total == shown ? digits : digits / static_cast<Unsigned>(kSmallPowers[total - shown]);
    return {integerDigits, static_cast<std::uint64_t>(leading)};
}

// The integer part in machine arithmetic, 64-bit when both parts allow it; a power-of-ten
// denominator needs no division.
template <class Unsigned>
DecimalDigits::IntegerPart Small(Unsigned numerator, Unsigned denominator, std::size_t count) {
    const std::size_t denominatorDigits = DigitCount(denominator);
    if (denominator == static_cast<Unsigned>(kSmallPowers[denominatorDigits - 1]))
        return Scaled(numerator, denominatorDigits - 1, count);
    return Scaled(numerator / denominator, 0, count);
}

DecimalDigits::IntegerPart Small(UInt128 numerator, UInt128 denominator, std::size_t count) {
    constexpr UInt128 kWord = ~std::uint64_t{0};
    if (numerator > kWord || denominator > kWord) return Small<UInt128>(numerator, denominator, count);
    return Small<std::uint64_t>(static_cast<std::uint64_t>(numerator), static_cast<std::uint64_t>(denominator), count);
}

// 10^0 … 10^MaxCachedDigits, filled on demand; reserved up front so that references stay valid.
class PowerTable {
public:
    PowerTable() {
        powers_.reserve(DecimalDigits::MaxCachedDigits + 1);
        powers_.emplace_back(1);
    }

    const BigInteger& operator[](std::size_t exponent) {
        if (exponent >= powers_.size()) FillTo(exponent);
        return powers_[exponent];
    }

    // The digit count of value ≥ 0, the smallest m with value < 10^m: galloping from `hint`
    // (the count found last time, so that a value shown every frame costs two comparisons),
    // then bisection. The hint is updated.
    std::optional<std::size_t> Count(const BigInteger& value, std::size_t& hint) {
        constexpr std::size_t kMax = DecimalDigits::MaxCachedDigits;
        // Invariant: value < 10^high, and value ≥ 10^low unless low is 0.
        std::size_t low = 0;
        std::size_t high = hint;
        if (value < (*this)[high]) {
            for (std::size_t step = 1;; step *= 2) {
                low = high > step ? high - step : 0;
                if (low == 0 || !(value < (*this)[low])) break;
                high = low;
            }
        } else {
            low = high;
            for (std::size_t step = 1;; step *= 2) {
                if (low == kMax) return std::nullopt;
                high = std::min(low + step, kMax);
                if (value < (*this)[high]) break;
                low = high;
            }
        }
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (value < (*this)[middle] ? high : low) = middle;
        }
        hint = high;
        return high;
    }

private:
    void FillTo(std::size_t exponent) {
        const BigInteger ten(10);
        while (powers_.size() <= exponent) powers_.push_back(powers_.back() * ten);
    }

    std::vector<BigInteger> powers_;
};

struct CountHints {
    std::size_t numerator = 1;
    std::size_t denominator = 1;
};

PowerTable& Powers() {
    thread_local PowerTable table;
    return table;
}

CountHints& Hints() {
    thread_local CountHints hints;
    return hints;
}

}  // namespace

std::optional<DecimalDigits::IntegerPart> DecimalDigits::OfIntegerPart(const BigInteger& numerator,
                                                                       const BigInteger& denominator,
                                                                       std::size_t count) {
    // Both parts are non-negative, so their magnitudes are their values.
    if (const auto n = numerator.TryGetMagnitude128()) {
        if (const auto d = denominator.TryGetMagnitude128()) return Small(*n, *d, count);
    }
    PowerTable& powers = Powers();
    CountHints& hints = Hints();
    const std::optional<std::size_t> denominatorDigits = powers.Count(denominator, hints.denominator);
    if (!denominatorDigits) return std::nullopt;
    // With d = 10^k the integer part has the numerator's digits less k, and its leading digits.
    std::size_t shift = *denominatorDigits - 1;
    BigInteger quotient;
    const BigInteger* digits = &numerator;
    if (!(denominator == powers[shift])) {
        quotient = numerator / denominator;
        if (const auto small = quotient.TryGetMagnitude128()) return Scaled(*small, 0, count);
        digits = &quotient;
        shift = 0;
    }
    const std::optional<std::size_t> total = powers.Count(*digits, hints.numerator);
    if (!total) return std::nullopt;
    if (*total <= shift) return IntegerPart{1, 0};
    const std::size_t integerDigits = *total - shift;
    const std::size_t shown = std::min(count, integerDigits);
    // At most 18 digits, so one limb.
    const BigInteger leading = *digits / powers[*total - shown];
    return IntegerPart{integerDigits, static_cast<std::uint64_t>(*leading.TryGetMagnitude128())};
}

}  // namespace Vesk::Helper::Idle
