#pragma once
// Arbitrary-precision signed integer with the special values NaN, +∞ and −∞.
//
// The value is held as a sign and a magnitude of 64-bit limbs. Where the limb encoding is
// observable (the bit indexer, the hash, the conversions to unsigned, the limb-array
// constructors) it is the 32-bit two's-complement encoding beside an explicit sign, least
// significant word first, normalised: a positive value uses the words of its magnitude, a
// negative value −m the fewest words n with m ≤ 2^(32·n), reading beyond the top word as
// extended with 0xFFFFFFFF. Zero is one zero word.
//
// Arithmetic never raises: division by zero and undefined operations on special values give NaN
// or an infinity. A shift, power or factorial whose result is known beforehand to exceed
// MaxResultBits raises std::length_error before any work. Ordering keeps its documented asymmetry: == is false whenever
// the left operand is special, and NaN > x is true.
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "numerics/DomainSet.h"
#include "numerics/SpecialValues.h"
#include "numerics/detail/LimbVector.h"

namespace Base {
class Culture;
}

namespace Mervane::Numerics {

template <class T>
class ListSet;  // numerics/ListSet.h

class BigInteger {
public:
    // The default digit alphabet: digit i is the character at index i.
    static constexpr std::string_view DigitSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The largest result, in bits, that a shift, power or factorial may produce: 2^32 bits are
    // 512 MiB of limbs (about 1.29·10^9 decimal digits), and the product that builds such a result
    // needs several times that in transform buffers.
    static constexpr std::uint64_t MaxResultBits = std::uint64_t{1} << 32;
    // The unsigned 128-bit integer that TryGetMagnitude128 returns.
    __extension__ typedef unsigned __int128 UInt128;

    BigInteger() noexcept = default;
    BigInteger(int value);
    BigInteger(unsigned int value);
    BigInteger(long value);
    BigInteger(unsigned long value);
    BigInteger(long long value);
    BigInteger(unsigned long long value);
    // mantissa × 10^exponent; the mantissa itself for exponent < 1.
    BigInteger(long long mantissa, long long exponent);
    // Words most significant first, in the two's-complement encoding; normalised. An absent sign
    // or all-zero words give zero; sign true reads the words as a magnitude, false as a negative
    // value extended with 0xFFFFFFFF words.
    BigInteger(std::span<const std::uint32_t> wordsMostSignificantFirst, std::optional<bool> sign);
    // As above with the sign absent when every word is zero, positive otherwise.
    explicit BigInteger(std::span<const std::uint32_t> wordsMostSignificantFirst);

    static const BigInteger& Empty();
    static const BigInteger& NaN();
    static const BigInteger& PositiveInfinity();
    static const BigInteger& NegativeInfinity();

    // The low word (uint), or the low two words (ulong), of the limb encoding; a special value
    // raises ArgumentOutOfRangeException "ArgOutRang_InvalidSpecialValueCast".
    explicit operator std::uint32_t() const;
    explicit operator std::uint64_t() const;
    // The value when it lies in 0 … 2^31 − 1; otherwise ArgumentNullException for "value".
    static std::int32_t ToInt32(const BigInteger& value);
    // |value| when it is finite and below 2^128, read straight from the limbs (no allocation, no
    // exception); nothing for larger magnitudes and for the special values. The sign is not
    // part of the result: −5 gives 5.
    std::optional<UInt128> TryGetMagnitude128() const noexcept {
        if (specialValue_ != SpecialValues::None || magnitude_.size() > 2) return std::nullopt;
        const UInt128 low = magnitude_.empty() ? 0 : magnitude_[0];
        const UInt128 high = magnitude_.size() == 2 ? magnitude_[1] : 0;
        return (high << 64) | low;
    }

    // Bits of |value|: 0 for zero and for the special values.
    std::uint64_t GetBitLength() const noexcept {
        if (specialValue_ != SpecialValues::None || magnitude_.empty()) return 0;
        return magnitude_.size() * 64 - static_cast<std::uint64_t>(std::countl_zero(magnitude_.back()));
    }
    // The leading 64 bits of |value|, |value| >> (GetBitLength() − 64), without converting the
    // rest; |value| itself below 2^64 (0 for zero and the special values).
    std::uint64_t GetLeadingBits64() const noexcept;

    bool IsZero() const noexcept { return specialValue_ == SpecialValues::None && sign_ == 0; }
    // +∞ is positive; −∞ and NaN are negative.
    bool IsPositiv() const noexcept;
    bool IsNegative() const noexcept;
    // Both false for special values; zero is even.
    bool IsEven() const noexcept;
    bool IsOdd() const noexcept;
    SpecialValues SpecialValue() const noexcept { return specialValue_; }
    const BigInteger& Result() const noexcept { return *this; }

    // Bit `index` of the limb encoding; IndexOutOfRangeException "IndexOutRange" beyond its words.
    bool GetBit(std::int64_t index) const;
    bool operator[](std::int64_t index) const { return GetBit(index); }
    bool Item(std::int64_t index) const { return GetBit(index); }

    // Arithmetic by name; the operators below are the same operations.
    static BigInteger Add(const BigInteger& a, const BigInteger& b);
    static BigInteger Subtract(const BigInteger& a, const BigInteger& b);
    static BigInteger Multiply(const BigInteger& a, const BigInteger& b);
    // Truncates toward zero.
    static BigInteger Divide(const BigInteger& a, const BigInteger& b);
    // Takes the sign of the dividend.
    static BigInteger Mod(const BigInteger& a, const BigInteger& b);
    static BigInteger Negate(const BigInteger& value);
    static BigInteger Increment(const BigInteger& value);
    static BigInteger Decrement(const BigInteger& value);
    // Shifts by a negative count shift the other way. A special operand raises
    // ArgumentOutOfRangeException "ArgOutRang_InvalidSpecialValue", as do the bitwise operations.
    static BigInteger LeftShift(const BigInteger& value, std::int64_t shift);
    // Arithmetic shift: floor division by 2^shift.
    static BigInteger RightShift(const BigInteger& value, std::int64_t shift);
    // −value − 1 (so ~0 is −1).
    static BigInteger OnesComplement(const BigInteger& value);
    static BigInteger Xor(const BigInteger& a, const BigInteger& b);
    static BigInteger BitwiseAnd(const BigInteger& a, const BigInteger& b);
    static BigInteger BitwiseOr(const BigInteger& a, const BigInteger& b);

    static BigInteger Abs(const BigInteger& value);
    // By squaring. A negative exponent gives NaN for base 0, 1 for base 1, ±1 for base −1 by
    // the exponent's parity, 0 otherwise; an infinite exponent follows the special-value rules.
    static BigInteger Pow(const BigInteger& base, const BigInteger& exponent);
    // By a product tree; +∞ for +∞, NaN for NaN, −∞ and negative values.
    static BigInteger Factorial(const BigInteger& n);
    // The prime factors of n in ascending order with multiplicity, in a set that accepts
    // duplicates; the empty set for 1, the set's NaN below 1 and for special values. Large
    // factors are found by Pollard's rho.
    static ListSet<BigInteger> PrimeFactors(const BigInteger& n);
    // Non-negative; one zero operand gives the other's magnitude; two zeros raise
    // ArithmeticException "Arith_GCDConatinsOnlyZero"; a special operand gives NaN.
    static BigInteger GreatestCommonDivisor(const BigInteger& a, const BigInteger& b);
    static BigInteger GreatestCommonDivisor(std::span<const BigInteger> numbers);
    static BigInteger GreatestCommonDivisor(const ListSet<BigInteger>& numbers);
    // The least common multiple of the magnitudes. Empty: ArgumentOutOfRangeException
    // "ArgOutRang_ParamMustGreater"; a zero member: ArithmeticException "Arith_SCMContainsZero".
    static BigInteger SmallestCommonMultiple(std::span<const BigInteger> numbers);
    static BigInteger SmallestCommonMultiple(const ListSet<BigInteger>& numbers);
    // The smallest / largest member by CompareTo; an empty span raises
    // ArgumentOutOfRangeException "ArgOutRang_ParamMustGreater".
    static BigInteger Min(std::span<const BigInteger> numbers);
    static BigInteger Max(std::span<const BigInteger> numbers);
    // −1, 0 or 1 by the comparison operators (NaN gives 1).
    static int Sgn(const BigInteger& value);
    // Number of decimal digits of |value| minus one; a special value raises
    // ArgumentOutOfRangeException "ArgOutRang_InvalidSpecialValue".
    static std::int64_t Log10(const BigInteger& value);
    // Integer cube root, truncated toward zero; special values give themselves.
    static BigInteger CubeRoot(const BigInteger& value);

    // Text in base 10 with DigitSet, or with the given radix and digits; grouping puts a ","
    // before every third digit from the right. NaN gives "NaN", the infinities "+∞" and "-∞".
    std::string ToString() const;
    std::string ToString(int radix) const;
    std::string ToString(int radix, bool commaSeparated) const;
    std::string ToString(int radix, std::string_view digits, bool commaSeparated) const;
    // Base 10; the format and the culture do not change the text.
    std::string ToString(std::string_view format, const Base::Culture& provider) const;

    // Reads one optional sign and at least one digit of `digits` (case-insensitive) in `radix`;
    // "-000" is zero. Outer blanks are trimmed, but only a digit set that holds them accepts them. "∞", "infinity",
    // "nan" and their signed forms give the special values. A sign alone ("-", "+"), two signs ("-+5", "+-5") or a sign
    // after the first character raise ArithmeticException "Arith_InvalidChar".
    static BigInteger Parse(std::string_view value, std::string_view digits, int radix);
    // Radix 10, or 16 after a "0x", "+0x" or "-0x" prefix.
    static BigInteger Parse(std::string_view value, std::string_view digits);
    static BigInteger Parse(std::string_view value);
    static BigInteger Parse(std::string_view value, int radix);
    // Parse without exceptions: false and Empty when Parse raises.
    static bool TryParse(std::string_view value, int radix, std::string_view digits, BigInteger& result);
    void ParseString(std::string_view text);
    void ParseMSWord(std::string_view text);

    std::int32_t GetHashCode() const noexcept;
    bool Equals(const BigInteger& other) const noexcept { return *this == other; }
    // NaN sorts above everything (0 against NaN); otherwise 0, 1 or −1 by the operators.
    int CompareTo(const BigInteger& other) const noexcept;
    bool IsGreater(const BigInteger& other) const noexcept { return *this > other; }
    bool IsGreaterEqual(const BigInteger& other) const noexcept { return *this >= other; }
    bool IsSmaller(const BigInteger& other) const noexcept { return *this < other; }
    bool IsSmallerEqual(const BigInteger& other) const noexcept { return *this <= other; }
    bool IsEqual(const BigInteger& other) const noexcept { return *this == other; }
    bool IsNotEqual(const BigInteger& other) const noexcept { return *this != other; }
    // Natural requires ≥ 0, NaturalWithoutZero > 0; every other domain holds every value.
    bool IsInDomain(const DomainSet& set) const noexcept;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Mod(a, b); }
    friend BigInteger operator-(const BigInteger& value) { return Negate(value); }
    friend BigInteger operator+(const BigInteger& value) { return value; }
    friend BigInteger operator~(const BigInteger& value) { return OnesComplement(value); }
    friend BigInteger operator<<(const BigInteger& value, std::int64_t shift) { return LeftShift(value, shift); }
    friend BigInteger operator>>(const BigInteger& value, std::int64_t shift) { return RightShift(value, shift); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }

    BigInteger& operator+=(const BigInteger& b) { return *this = Add(*this, b); }
    BigInteger& operator-=(const BigInteger& b) { return *this = Subtract(*this, b); }
    // A one-limb factor multiplies the limbs in place, growing them geometrically.
    BigInteger& operator*=(const BigInteger& b);
    BigInteger& operator/=(const BigInteger& b) { return *this = Divide(*this, b); }
    BigInteger& operator%=(const BigInteger& b) { return *this = Mod(*this, b); }
    BigInteger& operator<<=(std::int64_t shift) { return *this = LeftShift(*this, shift); }
    BigInteger& operator>>=(std::int64_t shift) { return *this = RightShift(*this, shift); }
    BigInteger& operator^=(const BigInteger& b) { return *this = Xor(*this, b); }
    BigInteger& operator&=(const BigInteger& b) { return *this = BitwiseAnd(*this, b); }
    BigInteger& operator|=(const BigInteger& b) { return *this = BitwiseOr(*this, b); }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }
    BigInteger operator++(int) {
        BigInteger old = *this;
        ++*this;
        return old;
    }
    BigInteger operator--(int) {
        BigInteger old = *this;
        --*this;
        return old;
    }

    // False when the left operand is special: NaN, +∞ and −∞ equal nothing, themselves included.
    friend bool operator==(const BigInteger& a, const BigInteger& b) noexcept;
    friend bool operator!=(const BigInteger& a, const BigInteger& b) noexcept { return !(a == b); }
    friend bool operator<(const BigInteger& a, const BigInteger& b) noexcept;
    friend bool operator<=(const BigInteger& a, const BigInteger& b) noexcept { return a < b || a == b; }
    friend bool operator>(const BigInteger& a, const BigInteger& b) noexcept { return !(a <= b); }
    friend bool operator>=(const BigInteger& a, const BigInteger& b) noexcept { return a > b || a == b; }
    // The ordering of values: −∞ < finite < +∞, unordered when NaN takes part.
    friend std::partial_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept;

    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

private:
    static BigInteger Special(SpecialValues value) noexcept;
    static BigInteger FromMagnitude(Detail::LimbVector&& magnitude, bool negative) noexcept;
    // ArgumentOutOfRangeException "ArgOutRang_InvalidSpecialValue" for a special operand.
    [[noreturn]] static void ThrowSpecialOperand();
    template <class Operation>
    static BigInteger ApplyBitwise(const BigInteger& a, const BigInteger& b, Operation operation);
    // The n-th 32-bit word of the limb encoding, and the number of words.
    std::uint32_t EncodingWord(std::size_t index) const noexcept;
    std::size_t EncodingWordCount() const noexcept;
    int CompareMagnitude(const BigInteger& other) const noexcept;
    // a + b for nonzero ordinary operands, b taken with the sign bSign.
    static BigInteger SignedSum(const BigInteger& a, const BigInteger& b, std::int8_t bSign);
    void SetMagnitude(Detail::LimbVector&& magnitude, bool negative) noexcept;

    Detail::LimbVector magnitude_;  // |value|, least significant first, no zero top limb; empty for 0
    std::int8_t sign_ = 0;          // −1, 0 or +1
    SpecialValues specialValue_ = SpecialValues::None;
};

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::BigInteger> {
    std::size_t operator()(const Mervane::Numerics::BigInteger& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};

template <>
struct fmt::formatter<Mervane::Numerics::BigInteger> : fmt::formatter<std::string_view> {
    template <class FormatContext>
    auto format(const Mervane::Numerics::BigInteger& value, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), ctx);
    }
};
