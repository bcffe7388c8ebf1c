#pragma once
// An exact idle-economy amount: one BigRational with the in-place arithmetic an idle game needs.
//
// Float and int arguments pass through the float-to-rational conversion of BigRational (the
// digits of the float's default text in the current culture), so an int above 2^24 loses its
// low bits in Add(int) while the static Add(huge, int) is exact. Operations with a rational or
// huge-number argument reduce the result to lowest terms; float operations do not.
// A default-constructed HugeNumber is NaN.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Culture.h"
#include "numerics/BigRational.h"

namespace Vesk::Helper::Idle {

class HugeNumber {
public:
    using BigRational = Mervane::Numerics::BigRational;

    HugeNumber() = default;
    explicit HugeNumber(BigRational value);
    // Read as by Parse.
    explicit HugeNumber(std::string_view text);
    explicit HugeNumber(float value);
    explicit HugeNumber(int value);

    void Set(const HugeNumber& other);
    void Set(float value);

    void Add(int addition);
    void Add(const BigRational& addition);
    void Add(const HugeNumber& addition);
    // Not offered: a float would silently become an int here.
    void Add(float) = delete;
    void Subtract(float value);
    void Subtract(int value);
    void Subtract(const BigRational& value);
    void Subtract(const HugeNumber& value);
    void Multiply(float value);
    void Multiply(int value);
    void Multiply(const BigRational& value);
    void Divide(float value);
    void Divide(int value);
    void Divide(const BigRational& value);

    static HugeNumber Add(const HugeNumber& huge, float addition);
    static HugeNumber Add(const HugeNumber& huge, int addition);
    static HugeNumber Add(const HugeNumber& huge1, const HugeNumber& huge2);
    // Decimal text in the current culture's number format, digits "0123456789"; the rational
    // parser's errors pass through.
    static HugeNumber Parse(std::string_view text);
    // The same in the number format of the given culture.
    static HugeNumber Parse(std::string_view text, const Base::Culture& culture);

    const BigRational& GetValue() const noexcept { return value_; }
    bool IsEqual(const HugeNumber& other) const;
    bool IsGreaterThan(const HugeNumber& other) const;
    bool IsGreaterThanOrEqueal(const HugeNumber& other) const;
    bool IsGreaterThan(float other) const;
    bool IsGreaterThanOrEqueal(float other) const;
    bool IsNegative() const;
    bool IsZero() const;
    // divider / value in single precision, with 0.00001 above 100000 and divider / 0.000001
    // below the float 0.000001 as a rational (which is 0, so only for negative values).
    float MultiplicativeInverse(float divider) const;

    // The integer part (truncated); the culture's symbols for special values.
    std::string ToString() const;
    // Exactly decimalPlaces digits after the current culture's separator, truncated.
    std::string ToFloatString(std::uint32_t decimalPlaces) const;
    // "1.23K", "12.3M", "1.00AA", ...; see HugeNumberHelper.
    std::string ToSimplifiedString(std::uint32_t decimalPlaces) const;

private:
    BigRational value_;
};

}  // namespace Vesk::Helper::Idle
