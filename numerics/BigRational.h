#pragma once
// Exact rational number of unbounded size with the special values NaN, +∞ and −∞.
//
// The value is Numerator / Denominator as the operations produced them: nothing is reduced until
// Simplify is called or a static operation is asked to simplify, and the sign may sit in either
// part (1/−2 is a legal negative value). A zero denominator makes the value NaN. Arithmetic never
// raises: undefined results are NaN or an infinity. Equality and ordering follow the values, with
// their documented quirks: NaN, +∞ and −∞ equal nothing (themselves included), and
// CompareTo(+∞, +∞) is 1. ToString and the hash show the representation.
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "base/Culture.h"
#include "numerics/BigInteger.h"
#include "numerics/DomainSet.h"
#include "numerics/SpecialValues.h"

namespace Mervane::Numerics {

// A built-in number usable as an operand beside a BigRational.
template <class T>
concept BuiltInNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

class BigRational {
public:
    // NaN: both parts zero.
    BigRational() = default;
    BigRational(BigInteger numerator, BigInteger denominator);
    // whole + numerator / denominator, kept as (numerator + denominator × whole) / denominator.
    BigRational(const BigInteger& whole, const BigInteger& numerator, BigInteger denominator);
    BigRational(BigInteger value);  // NOLINT(google-explicit-constructor)
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigRational(T value)
        : BigRational(BigInteger(value)) {}  // NOLINT(google-explicit-constructor)
    // The digits of the value's default text in the current culture, over a power of ten:
    // 0.1f gives 1/10, 2.5 gives 25/10, 100000f gives 100000000000/1000000. NaN and the
    // infinities give the matching special values.
    BigRational(float value);   // NOLINT(google-explicit-constructor)
    BigRational(double value);  // NOLINT(google-explicit-constructor)

    static const BigRational& NaN();
    static const BigRational& NegativeInfinity();
    static const BigRational& PositiveInfinity();
    static const BigRational& Zero();

    const BigInteger& Numerator() const noexcept { return numerator_; }
    const BigInteger& Denominator() const noexcept { return denominator_; }
    void SetNumerator(BigInteger numerator) {
        numerator_ = std::move(numerator);
        reduced_ = false;
    }
    void SetDenominator(BigInteger denominator) {
        denominator_ = std::move(denominator);
        reduced_ = false;
    }

    // NaN for a zero denominator, otherwise the numerator's special value.
    SpecialValues SpecialValue() const noexcept;
    const BigRational& Result() const noexcept { return *this; }
    bool IsNan() const noexcept;
    bool IsZero() const;
    bool IsNegative() const noexcept;
    bool IsPositive() const noexcept;
    // True for the rational, real and complex domains.
    bool IsInDomain(DomainSet domainSet) const noexcept;

    // Rounds half up toward +∞ before truncating: 2.5 gives 3, −2.5 gives −2; special values
    // give the integer special values.
    explicit operator BigInteger() const;
    // Through the text of ToDecimalString(13) in the current culture, so truncated to 13 decimal
    // places; a value beyond the double range gives an infinity.
    explicit operator double() const;

    static BigRational Add(const BigRational& x, const BigRational& y, bool simplify);
    static BigRational Add(const BigRational& x, const BigInteger& s, bool simplify);
    static BigRational Add(const BigInteger& s, const BigRational& x, bool simplify);
    static BigRational Subtract(const BigRational& x, const BigRational& y, bool simplify);
    static BigRational Subtract(const BigRational& x, const BigInteger& s, bool simplify);
    static BigRational Subtract(const BigInteger& s, const BigRational& x, bool simplify);
    static BigRational Multiply(const BigRational& x, const BigRational& y, bool simplify);
    static BigRational Multiply(const BigRational& x, const BigInteger& s, bool simplify);
    static BigRational Multiply(const BigInteger& s, const BigRational& x, bool simplify);
    static BigRational Divide(const BigRational& x, const BigRational& y, bool simplify);
    static BigRational Divide(const BigRational& x, const BigInteger& s, bool simplify);
    static BigRational Divide(const BigInteger& s, const BigRational& x, bool simplify);
    static BigRational Mod(const BigRational& br1, const BigRational& br2, bool simplify);
    static BigRational Negate(const BigRational& value, bool simplify);
    static BigRational Increment(const BigRational& value);
    static BigRational Decrement(const BigRational& value);
    // NaN stays NaN, both infinities give +∞; a finite value is reduced when asked, then its
    // numerator negated when the value is negative.
    static BigRational Abs(const BigRational& value, bool simplify);
    // −1/1, 1/1, 0/1, or NaN for NaN.
    static BigRational Sgn(const BigRational& value);
    // Denominator / Numerator; the reciprocal of zero is NaN.
    static BigRational Reciprocal(const BigRational& value, bool simplify);
    // By squaring, unreduced between the steps; x⁰ is 1/1 for every x. A zero base with a
    // negative exponent raises ArgumentException; a special exponent gives NaN. A numerator or
    // denominator of the result beyond BigInteger::MaxResultBits raises std::length_error at once.
    static BigRational Pow(const BigRational& baseValue, const BigInteger& exponent, bool simplify);
    // (Numerator × 10^precision) ÷ Denominator over 10^precision, truncated toward zero.
    static BigRational Truncate(const BigRational& value, std::uint32_t precision, bool simplify);
    // Numerator ÷ Denominator, truncated toward zero.
    static BigInteger ToBigInt(const BigRational& m);
    static BigRational Simplify(const BigRational& br);
    // π to the given number of decimal places, truncated, over exactly 10^digits.
    static BigRational CalculatePi(std::uint32_t numberOfDigitsRequired, bool simplify);
    // The first `iterations` terms of the Taylor series of sin(value).
    static BigRational TaylorSin(const BigRational& value, int iterations, bool simplify);

    // Reads "p / q" (spaces anywhere), a decimal text with the culture's separators, the
    // culture's NaN and infinity symbols, or "∞", "infinity", "nan" and their signed forms. The
    // result is not reduced: "12.50" gives 1250/100, ".5" 5/10, "5." 5/1; group separators are
    // dropped wherever they stand ("1,2,3" is 123). Empty text raises ArgumentNullException, a
    // lone decimal separator ArgumentException; bad digits, a second "/" or decimal separator
    // ("1/2/3", "1.2.3") and a sign alone ("-") raise the integer parser's error, a sign after the
    // separator (".-5") ArithmeticException "Arith_InvalidChar".
    static BigRational Parse(std::string_view value, std::string_view digits, int radix, const Base::Culture& culture);
    // Decimal digits in radix 10.
    static BigRational Parse(std::string_view value, const Base::Culture& culture = Base::Culture::Current());

    // Reduces to lowest terms, signs staying where they are; a special or zero numerator gets the
    // denominator 1, a zero denominator is kept.
    void Simplify();
    // Negates the numerator, then reduces when asked.
    void Negate(bool simplify);

    // Exactly `maxDecimalPlaces` fraction digits, truncated toward zero, no grouping; the
    // culture's symbols for the special values.
    std::string ToDecimalString(std::uint32_t maxDecimalPlaces) const;
    std::string ToDecimalString(std::uint32_t maxDecimalPlaces, const Base::Culture& culture) const;
    // "3 / 4", "1 / -2"; "NaN", "+∞", "-∞" for the special values. The format is ignored.
    std::string ToString() const;
    std::string ToString(std::string_view format, const Base::Culture& formatProvider) const;

    bool Equals(const BigRational& other) const { return *this == other; }
    // Numerator hash XOR denominator hash.
    std::int32_t GetHashCode() const noexcept;
    // −1, 0 or 1; NaN sorts below everything, and two equal infinities give 1.
    int CompareTo(const BigRational& other) const;
    bool IsGreater(const BigRational& p) const { return *this > p; }
    bool IsGreaterEqual(const BigRational& p) const { return *this >= p; }
    bool IsSmaller(const BigRational& p) const { return *this < p; }
    bool IsSmallerEqual(const BigRational& p) const { return *this <= p; }
    bool IsEqual(const BigRational& p) const { return *this == p; }
    bool IsNotEqual(const BigRational& p) const { return *this != p; }

    friend BigRational operator+(const BigRational& x, const BigRational& y);
    friend BigRational operator+(const BigRational& x, const BigInteger& s);
    friend BigRational operator+(const BigInteger& s, const BigRational& x);
    friend BigRational operator-(const BigRational& x, const BigRational& y);
    friend BigRational operator-(const BigRational& x, const BigInteger& s);
    friend BigRational operator-(const BigInteger& s, const BigRational& x);
    friend BigRational operator*(const BigRational& x, const BigRational& y);
    friend BigRational operator*(const BigRational& x, const BigInteger& s);
    friend BigRational operator*(const BigInteger& s, const BigRational& x);
    friend BigRational operator/(const BigRational& x, const BigRational& y);
    friend BigRational operator/(const BigRational& x, const BigInteger& s);
    friend BigRational operator/(const BigInteger& s, const BigRational& x);
    friend BigRational operator%(const BigRational& x, const BigRational& y);
    friend BigRational operator-(const BigRational& x);

    // Built-in numbers on either side: integers as BigInteger operands, floating values converted.
    template <BuiltInNumber T>
    friend BigRational operator+(const BigRational& x, T v) {
        return x + Operand(v);
    }
    template <BuiltInNumber T>
    friend BigRational operator+(T v, const BigRational& x) {
        return Operand(v) + x;
    }
    template <BuiltInNumber T>
    friend BigRational operator-(const BigRational& x, T v) {
        return x - Operand(v);
    }
    template <BuiltInNumber T>
    friend BigRational operator-(T v, const BigRational& x) {
        return Operand(v) - x;
    }
    template <BuiltInNumber T>
    friend BigRational operator*(const BigRational& x, T v) {
        return x * Operand(v);
    }
    template <BuiltInNumber T>
    friend BigRational operator*(T v, const BigRational& x) {
        return Operand(v) * x;
    }
    template <BuiltInNumber T>
    friend BigRational operator/(const BigRational& x, T v) {
        return x / Operand(v);
    }
    template <BuiltInNumber T>
    friend BigRational operator/(T v, const BigRational& x) {
        return Operand(v) / x;
    }

    template <class T>
    BigRational& operator+=(const T& v) {
        return *this = *this + v;
    }
    template <class T>
    BigRational& operator-=(const T& v) {
        return *this = *this - v;
    }
    template <class T>
    BigRational& operator*=(const T& v) {
        return *this = *this * v;
    }
    template <class T>
    BigRational& operator/=(const T& v) {
        return *this = *this / v;
    }
    BigRational& operator%=(const BigRational& v) { return *this = *this % v; }
    // Special values stay as they are.
    BigRational& operator++() { return *this = Increment(*this); }
    BigRational& operator--() { return *this = Decrement(*this); }
    BigRational operator++(int) {
        BigRational old = *this;
        ++*this;
        return old;
    }
    BigRational operator--(int) {
        BigRational old = *this;
        --*this;
        return old;
    }

    // False when either side is special.
    friend bool operator==(const BigRational& x, const BigRational& y);
    friend bool operator!=(const BigRational& x, const BigRational& y) { return !(x == y); }
    friend bool operator<(const BigRational& x, const BigRational& y);
    friend bool operator>(const BigRational& x, const BigRational& y);
    // By value for finite operands; with a special operand, the integer comparisons of the
    // cross products (so +∞ <= +∞ is false and NaN >= 5 is true).
    friend bool operator<=(const BigRational& x, const BigRational& y);
    friend bool operator>=(const BigRational& x, const BigRational& y);
    // The ordering of values: −∞ < finite < +∞, unordered when NaN takes part.
    friend std::partial_ordering operator<=>(const BigRational& x, const BigRational& y);

    friend std::ostream& operator<<(std::ostream& out, const BigRational& value);

private:
    template <BuiltInNumber T>
    static auto Operand(T v) {
        if constexpr (std::is_integral_v<T>) {
            return BigInteger(v);
        } else if constexpr (std::is_same_v<T, float>) {
            return BigRational(v);
        } else {
            return BigRational(static_cast<double>(v));
        }
    }

    // `value` (a float widened) read through its default text `text`.
    static BigRational FromDefaultText(double value, std::string_view text);
    // The sign of a nonzero value (special or finite): −1 or +1.
    int SignOfNonzero() const noexcept;
    bool IsInfinite() const noexcept;
    // Three-way comparison of two finite values.
    static int CompareFinite(const BigRational& x, const BigRational& y);
    // Lowest terms of x ± y, x × y and x ÷ y for finite operands already in lowest terms, with the
    // signs where Simplify of the operator's result leaves them; the greatest common divisors
    // are taken of the operands' parts instead of the larger result.
    static bool CanReduceOperands(const BigRational& x, const BigRational& y) noexcept;
    static BigRational ReducedSum(const BigRational& x, const BigRational& y, bool subtract);
    static BigRational ReducedProduct(const BigRational& x, const BigRational& y, bool divide);

    BigInteger numerator_;
    BigInteger denominator_;
    // Set by Simplify: the parts are known to be in lowest terms. Not part of the value.
    bool reduced_ = false;
};

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::BigRational> {
    std::size_t operator()(const Mervane::Numerics::BigRational& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};

template <>
struct fmt::formatter<Mervane::Numerics::BigRational> : fmt::formatter<std::string_view> {
    template <class FormatContext>
    auto format(const Mervane::Numerics::BigRational& value, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), ctx);
    }
};
