#pragma once
// A complex number with a not-a-number state, its arithmetic, elementary functions,
// comparison by magnitude and text forms. Arithmetic never raises: invalid cases give NaN.
#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/Culture.h"
#include "numerics/AngleUnits.h"
#include "numerics/DomainSet.h"
#include "numerics/SpecialValues.h"

namespace Mervane::Numerics {

// The text of one real number: the default text when `format` is empty, otherwise `format` read
// as the options of an fmt replacement field ("", ".2f", "e", ...), with the culture's decimal separator,
// negative sign and NaN and infinity symbols. Bad options raise Base::FormatException.
std::string FormatReal(double value, std::string_view format, const Base::Culture& culture);

class Complex {
public:
    constexpr Complex() = default;
    // A real number; NaN gives the NaN value. Doubles and integers convert implicitly.
    constexpr Complex(double real)  // NOLINT(google-explicit-constructor)
        : real_(real), specialValue_(real != real ? SpecialValues::NaN : SpecialValues::None) {}
    constexpr Complex(double real, double imaginary, AngleUnits angleUnit = AngleUnits::Radian)
        : real_(real), imaginary_(imaginary), angleUnit_(angleUnit) {}

    static constexpr Complex One() { return Complex(1.0, 0.0); }
    static constexpr Complex Zero() { return Complex(0.0, 0.0); }
    static constexpr Complex ImaginaryOne() { return Complex(0.0, 1.0); }
    static constexpr Complex NaN() { return Complex(0.0, 0.0, AngleUnits::Radian, SpecialValues::NaN); }

    constexpr double Real() const { return real_; }
    constexpr double Imaginary() const { return imaginary_; }
    // The unit in which this value's angles are read.
    constexpr AngleUnits AngleUnit() const { return angleUnit_; }
    constexpr SpecialValues SpecialValue() const { return specialValue_; }
    constexpr bool IsNaN() const { return specialValue_ == SpecialValues::NaN; }

    double Magnitude() const { return Abs(*this); }
    // atan2(imaginary, real), in radians whatever the unit.
    double Phase() const;
    const Complex& Result() const { return *this; }
    // True only for the complex domain.
    bool IsInDomain(DomainSet domainSet) const;

    // The magnitude, computed without overflow; +∞ when a part is infinite, NaN for NaN.
    static double Abs(const Complex& value);
    static Complex FromPolarCoordinates(double magnitude, double phase);
    static Complex Scale(const Complex& value, double factor);
    // NaN for NaN, Zero for Zero, otherwise One / value.
    static Complex Reciprocal(const Complex& value);

    friend constexpr Complex operator+(const Complex& left, const Complex& right) {
        if (left.IsNaN() || right.IsNaN()) return NaN();
        return Complex(left.real_ + right.real_, left.imaginary_ + right.imaginary_);
    }
    friend constexpr Complex operator-(const Complex& left, const Complex& right) {
        if (left.IsNaN() || right.IsNaN()) return NaN();
        return Complex(left.real_ - right.real_, left.imaginary_ - right.imaginary_);
    }
    friend constexpr Complex operator*(const Complex& left, const Complex& right) {
        if (left.IsNaN() || right.IsNaN()) return NaN();
        const double a = left.real_, b = left.imaginary_, c = right.real_, d = right.imaginary_;
        return Complex(a * c - b * d, b * c + a * d);
    }
    // Smith's method; NaN for a NaN operand or a zero divisor.
    friend Complex operator/(const Complex& left, const Complex& right);
    Complex operator-() const;
    Complex& operator+=(const Complex& other) { return *this = *this + other; }
    Complex& operator-=(const Complex& other) { return *this = *this - other; }
    Complex& operator*=(const Complex& other) { return *this = *this * other; }
    Complex& operator/=(const Complex& other) { return *this = *this / other; }

    static Complex Add(const Complex& left, const Complex& right) { return left + right; }
    static Complex Subtract(const Complex& left, const Complex& right) { return left - right; }
    static Complex Multiply(const Complex& left, const Complex& right) { return left * right; }
    static Complex Divide(const Complex& dividend, const Complex& divisor) { return dividend / divisor; }
    static Complex Negate(const Complex& value) { return -value; }

    // NaN for a NaN operand; x⁰ = 1 (0⁰ included); 0ˣ = 0 for every other x.
    static Complex Pow(const Complex& value, const Complex& power);
    static Complex Sqrt(const Complex& value);
    static Complex Root(const Complex& value, const Complex& exponent);
    static Complex Ln(const Complex& value);
    static Complex Log(const Complex& value, double baseValue);
    static Complex Lg(const Complex& value);

    // Circular and hyperbolic functions of a radian argument; with a unit the argument is
    // converted first.
    static Complex Sin(const Complex& value);
    static Complex Cos(const Complex& value);
    static Complex Tan(const Complex& value);
    static Complex Cot(const Complex& value);
    static Complex Sec(const Complex& value);
    static Complex Csc(const Complex& value);
    static Complex Sinh(const Complex& value);
    static Complex Cosh(const Complex& value);
    static Complex Tanh(const Complex& value);
    static Complex Coth(const Complex& value);
    static Complex Sech(const Complex& value);
    static Complex Csch(const Complex& value);
    static Complex Sin(const Complex& value, AngleUnits angleUnit);
    static Complex Cos(const Complex& value, AngleUnits angleUnit);
    static Complex Tan(const Complex& value, AngleUnits angleUnit);
    static Complex Cot(const Complex& value, AngleUnits angleUnit);
    static Complex Sec(const Complex& value, AngleUnits angleUnit);
    static Complex Csc(const Complex& value, AngleUnits angleUnit);
    static Complex Sinh(const Complex& value, AngleUnits angleUnit);
    static Complex Cosh(const Complex& value, AngleUnits angleUnit);
    static Complex Tanh(const Complex& value, AngleUnits angleUnit);
    static Complex Coth(const Complex& value, AngleUnits angleUnit);
    static Complex Sech(const Complex& value, AngleUnits angleUnit);
    static Complex Csch(const Complex& value, AngleUnits angleUnit);

    // Principal values of the inverse functions, in radians; with a unit the result is converted.
    static Complex Asin(const Complex& value);
    static Complex Acos(const Complex& value);
    static Complex Atan(const Complex& value);
    static Complex Acot(const Complex& value);
    static Complex Asec(const Complex& value);
    static Complex Acsc(const Complex& value);
    static Complex Asinh(const Complex& value);
    static Complex Acosh(const Complex& value);
    static Complex Atanh(const Complex& value);
    static Complex Acoth(const Complex& value);
    static Complex Asech(const Complex& value);
    static Complex Acsch(const Complex& value);
    static Complex Asin(const Complex& value, AngleUnits angleUnit);
    static Complex Acos(const Complex& value, AngleUnits angleUnit);
    static Complex Atan(const Complex& value, AngleUnits angleUnit);
    static Complex Acot(const Complex& value, AngleUnits angleUnit);
    static Complex Asec(const Complex& value, AngleUnits angleUnit);
    static Complex Acsc(const Complex& value, AngleUnits angleUnit);
    static Complex Asinh(const Complex& value, AngleUnits angleUnit);
    static Complex Acosh(const Complex& value, AngleUnits angleUnit);
    static Complex Atanh(const Complex& value, AngleUnits angleUnit);
    static Complex Acoth(const Complex& value, AngleUnits angleUnit);
    static Complex Asech(const Complex& value, AngleUnits angleUnit);
    static Complex Acsch(const Complex& value, AngleUnits angleUnit);

    // Both parts equal; false when either value is NaN.
    friend bool operator==(const Complex& left, const Complex& right);
    // Ordered by magnitude: less or greater by magnitude, equivalent when equal, unordered when
    // either is NaN or two different values have the same magnitude.
    friend std::partial_ordering operator<=>(const Complex& left, const Complex& right);

    bool IsEqual(const Complex& other) const { return *this == other; }
    bool IsNotEqual(const Complex& other) const { return *this != other; }
    bool IsGreater(const Complex& other) const { return *this > other; }
    bool IsGreaterEqual(const Complex& other) const { return *this >= other; }
    bool IsSmaller(const Complex& other) const { return *this < other; }
    bool IsSmallerEqual(const Complex& other) const { return *this <= other; }
    // 0 when equal, 1 when other is smaller, −1 otherwise.
    int CompareTo(const Complex& other) const;

    std::size_t GetHashCode() const;

    // "3+4i", "3-4i", "2i", "5": invariant culture, the parts in their default text. NaN shows
    // its parts ("0").
    std::string ToString() const;
    std::string ToString(std::string_view format, const Base::Culture& provider) const;

    // "3+4i", "4i+3", "-2i", "90°" (Degree), "100gon" (Gradian), "1rad": the pieces between the
    // signs are read with the culture's number format. A unit mark beside an imaginary part
    // raises ArgumentException, an empty text ArgumentNullException, a bad number
    // Base::FormatException.
    static Complex Parse(std::string_view num);
    static Complex Parse(std::string_view num, const Base::Culture& provider);

private:
    constexpr Complex(double real, double imaginary, AngleUnits angleUnit, SpecialValues specialValue)
        : real_(real), imaginary_(imaginary), angleUnit_(angleUnit), specialValue_(specialValue) {}

    double real_ = 0.0;
    double imaginary_ = 0.0;
    AngleUnits angleUnit_ = AngleUnits::Radian;
    SpecialValues specialValue_ = SpecialValues::None;
};

std::ostream& operator<<(std::ostream& out, const Complex& value);

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::Complex> {
    std::size_t operator()(const Mervane::Numerics::Complex& value) const noexcept { return value.GetHashCode(); }
};

template <>
struct fmt::formatter<Mervane::Numerics::Complex> : fmt::formatter<std::string_view> {
    auto format(const Mervane::Numerics::Complex& value, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), ctx);
    }
};
