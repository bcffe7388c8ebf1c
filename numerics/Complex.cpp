/*
 * Implements complex arithmetic helpers, elementary functions, ordering, formatting and parsing
 * for Complex. Much of it rests on a few primitives: Abs and atan2 give the polar form, Ln, Sqrt
 * and Pow build on that, and the inverse functions are written with Ln and Sqrt. NaN operands are
 * caught early or passed on by division, and division by zero gives NaN instead of an exception.
 * Angle units are handled outside the mathematics, by converting the argument before a direct
 * function or the result after an inverse one. Parse and ToString exchange texts such as "3+4i",
 * with the culture deciding how the numbers are written.
 */
#include "numerics/Complex.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "base/Exceptions.h"
#include "base/NumberText.h"
#include "numerics/Constants.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace {

// Equals 1 / ln(10), the factor that turns a natural logarithm into a decimal one.
constexpr double Log10OfE = 0.43429448190325;

// Scales both components, so an imaginary part is converted along with the real one.
Complex ToRadians(const Complex& value, AngleUnits unit) {
    switch (unit) {
        case AngleUnits::Degree: return value / Complex(180.0) * Complex(Constants::PI);
        case AngleUnits::Gradian: return value / Complex(200.0) * Complex(Constants::PI);
        case AngleUnits::Radian: break;
    }
    return value;
}

Complex FromRadians(const Complex& value, AngleUnits unit) {
    switch (unit) {
        case AngleUnits::Degree: return value / Complex(Constants::PI) * Complex(180.0);
        case AngleUnits::Gradian: return value / Complex(Constants::PI) * Complex(200.0);
        case AngleUnits::Radian: break;
    }
    return value;
}

constexpr Complex I = Complex::ImaginaryOne();
constexpr Complex Half = Complex(0.5);

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// "rad" counts as a mark as well, so even an explicit radian unit is refused beside an imaginary
// part.
bool HasUnitMark(std::string_view num) { return Contains(num, "°") || Contains(num, "gon") || Contains(num, "rad"); }

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimTrailingI(std::string_view piece) {
    while (!piece.empty() && piece.back() == 'i') piece.remove_suffix(1);
    return piece;
}

std::string RemoveAll(std::string text, std::string_view part) {
    // The search resumes at the same index because the erased text closes up there. An empty part
    // would match for ever, so part must not be empty.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// The signs are dropped from the pieces, and Parse works them out again from the whole text.
// "-3+4i" gives "3" and "4i".
std::vector<std::string_view> SplitAtSigns(std::string_view num) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The extra round at i == num.size() flushes the last piece; that test comes first so that
    // num[i] is not read past the end.
    for (std::size_t i = 0; i <= num.size(); ++i) {
        if (i == num.size() || num[i] == '-' || num[i] == '+') {
            // A leading sign or two signs in a row leave nothing between them, and no empty piece
            // is stored.
            if (i > start) pieces.push_back(num.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

[[noreturn]] void ThrowUnitWithImaginary() {
    throw Base::ArgumentException(Resources::ResourceManager::GetMessage("Arg_CompleyOnlyAllowRad"), "num");
}

void LocalizeSign(std::string& text, const Base::Culture& culture) {
    if (!text.empty() && text.front() == '-') text.replace(0, 1, culture.NegativeSign());
}

}  // namespace

// Takes a format specification without braces, for example ".2f". Text and sign are produced in
// the neutral form first and adapted to the culture afterwards.
std::string FormatReal(double value, std::string_view format, const Base::Culture& culture) {
    // Infinities and NaN ignore the format and get the culture's own text.
    if (format.empty() || std::isnan(value) || std::isinf(value)) return Base::ToString(value, culture);
    std::string text;
    try {
        // Doubled braces stand for literal ones, so ".2f" becomes the pattern "{:.2f}".
        text = fmt::vformat(fmt::format("{{:{}}}", format), fmt::make_format_args(value));
    } catch (const fmt::format_error& error) {
        // Translates the library's error, so callers see a bad format only as FormatException.
        throw Base::FormatException(error.what(), "format");
    }
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, culture.DecimalSeparator());
    LocalizeSign(text, culture);
    return text;
}

// Lies between -π and π in the correct quadrant, and is 0 for zero.
double Complex::Phase() const { return std::atan2(imaginary_, real_); }

// Looks only at the set asked for, not at the stored number: a Complex with no imaginary part gets
// the same answer.
bool Complex::IsInDomain(DomainSet domainSet) const { return domainSet.Set() == DomainSets::Complex; }

// Factors out the larger component so that squaring cannot overflow for large values. For 3+4i the
// ratio is 0.75 and the result 4·√1.5625 = 5.
double Complex::Abs(const Complex& value) {
    if (value.IsNaN()) return std::nan("");
    // Has to come before the ratio, since infinity divided by infinity is NaN.
    if (std::isinf(value.real_) || std::isinf(value.imaginary_)) return INFINITY;
    const double x = std::fabs(value.real_);
    const double y = std::fabs(value.imaginary_);
    if (x > y) {
        const double ratio = y / x;
        return x * std::sqrt(1.0 + ratio * ratio);
    }
    // Here x <= y, so a zero y means both are zero, and the ratio would be 0 / 0.
    if (y == 0.0) return x;
    const double ratio = x / y;
    return y * std::sqrt(1.0 + ratio * ratio);
}

Complex Complex::FromPolarCoordinates(double magnitude, double phase) {
    return Complex(magnitude * std::cos(phase), magnitude * std::sin(phase));
}

Complex Complex::Scale(const Complex& value, double factor) {
    return Complex(value.real_ * factor, value.imaginary_ * factor);
}

// Zero maps to zero here, whereas One() / Zero() through the operator gives NaN.
Complex Complex::Reciprocal(const Complex& value) {
    if (value.IsNaN()) return NaN();
    if (value == Zero()) return Zero();
    return One() / value;
}

// Divides by the larger component of the divisor first, which avoids squaring c and d. For (1+2i)
// / (3+4i), r is 0.75 and den is 4 + 3·0.75 = 6.25, giving 2.75 / 6.25 = 0.44 and 0.5 / 6.25 =
// 0.08.
Complex operator/(const Complex& left, const Complex& right) {
    // With zero excluded, the component each branch divides by is non-zero.
    if (left.IsNaN() || right.IsNaN() || right == Complex::Zero()) return Complex::NaN();
    const double a = left.real_, b = left.imaginary_, c = right.real_, d = right.imaginary_;
    if (std::fabs(c) <= std::fabs(d)) {
        const double r = c / d;
        const double den = d + c * r;
        return Complex((a * r + b) / den, (b * r - a) / den);
    }
    const double r = d / c;
    const double den = c + d * r;
    return Complex((a + b * r) / den, (b - a * r) / den);
}

Complex Complex::operator-() const {
    if (IsNaN()) return NaN();
    // A zero part turns into -0.0, which still compares equal to 0.0 but makes atan2 return -π
    // instead of π on the negative real axis.
    return Complex(-real_, -imaginary_);
}

// Works in polar form: the magnitude is r^c·e^(-φd) and the angle φc + d·ln r. For i squared, r is
// 1 and θ is π, so the result is -1 with an imaginary rounding residue near 1e-16.
Complex Complex::Pow(const Complex& value, const Complex& power) {
    if (value.IsNaN() || power.IsNaN()) return NaN();
    // Tested before the zero base, so zero to the power of zero is 1.
    if (power == Zero()) return One();
    // Keeps log(0), which is -infinity, out of the angle below.
    if (value == Zero()) return Zero();
    const double a = value.real_, b = value.imaginary_, c = power.real_, d = power.imaginary_;
    const double phi = std::atan2(b, a);
    const double r = Abs(value);
    const double theta = phi * c + d * std::log(r);
    const double t = std::pow(r, c);
    const double e = std::pow(Constants::E, -phi * d);
    return Complex(t * e * std::cos(theta), t * e * std::sin(theta));
}

// Halving the phase brings it between -π/2 and π/2, which selects the root with a non-negative
// real part. For -4 this is 2i, up to rounding in the real part.
Complex Complex::Sqrt(const Complex& value) {
    if (value.IsNaN()) return NaN();
    const double r = std::sqrt(Abs(value));
    const double phi = value.Phase();
    return Complex(r * std::cos(phi / 2.0), r * std::sin(phi / 2.0));
}

// Gives the principal root: the cube root of -8 is about 1 + 1.732i, not -2. A zero exponent turns
// into NaN in the division, and Pow passes it on.
Complex Complex::Root(const Complex& value, const Complex& exponent) { return Pow(value, One() / exponent); }

// Zero gives -infinity as the real part and 0 as the imaginary part.
Complex Complex::Ln(const Complex& value) {
    if (value.IsNaN()) return NaN();
    return Complex(std::log(Abs(value)), std::atan2(value.imaginary_, value.real_));
}

// The base becomes a Complex, so a negative one is accepted. Base 1 has the logarithm 0, and the
// division then gives NaN.
Complex Complex::Log(const Complex& value, double baseValue) { return Ln(value) / Ln(Complex(baseValue)); }

Complex Complex::Lg(const Complex& value) {
    if (value.IsNaN()) return NaN();
    return Scale(Ln(value), Log10OfE);
}

// With b = 0, cosh is 1 and sinh is 0, so a real argument gives a real result.
Complex Complex::Sin(const Complex& value) {
    if (value.IsNaN()) return NaN();
    const double a = value.real_, b = value.imaginary_;
    return Complex(std::sin(a) * std::cosh(b), std::cos(a) * std::sinh(b));
}

Complex Complex::Cos(const Complex& value) {
    if (value.IsNaN()) return NaN();
    const double a = value.real_, b = value.imaginary_;
    return Complex(std::cos(a) * std::cosh(b), -(std::sin(a) * std::sinh(b)));
}

// The quotients need no NaN test, because operator/ handles NaN. A zero denominator also gives
// NaN: Cot(0) is NaN here, while Calculator::Cot gives infinity.
Complex Complex::Tan(const Complex& value) { return Sin(value) / Cos(value); }
Complex Complex::Cot(const Complex& value) { return Cos(value) / Sin(value); }
Complex Complex::Sec(const Complex& value) { return One() / Cos(value); }
Complex Complex::Csc(const Complex& value) { return One() / Sin(value); }

Complex Complex::Sinh(const Complex& value) {
    if (value.IsNaN()) return NaN();
    const double a = value.real_, b = value.imaginary_;
    return Complex(std::sinh(a) * std::cos(b), std::cosh(a) * std::sin(b));
}

Complex Complex::Cosh(const Complex& value) {
    if (value.IsNaN()) return NaN();
    const double a = value.real_, b = value.imaginary_;
    return Complex(std::cosh(a) * std::cos(b), std::sinh(a) * std::sin(b));
}

Complex Complex::Tanh(const Complex& value) { return Sinh(value) / Cosh(value); }
Complex Complex::Coth(const Complex& value) { return Cosh(value) / Sinh(value); }
Complex Complex::Sech(const Complex& value) { return One() / Cosh(value); }
Complex Complex::Csch(const Complex& value) { return One() / Sinh(value); }

// The conversion happens once, before the radian overload; the hyperbolic functions follow the
// same path.
Complex Complex::Sin(const Complex& value, AngleUnits angleUnit) { return Sin(ToRadians(value, angleUnit)); }
Complex Complex::Cos(const Complex& value, AngleUnits angleUnit) { return Cos(ToRadians(value, angleUnit)); }
Complex Complex::Tan(const Complex& value, AngleUnits angleUnit) { return Tan(ToRadians(value, angleUnit)); }
Complex Complex::Cot(const Complex& value, AngleUnits angleUnit) { return Cot(ToRadians(value, angleUnit)); }
Complex Complex::Sec(const Complex& value, AngleUnits angleUnit) { return Sec(ToRadians(value, angleUnit)); }
Complex Complex::Csc(const Complex& value, AngleUnits angleUnit) { return Csc(ToRadians(value, angleUnit)); }
Complex Complex::Sinh(const Complex& value, AngleUnits angleUnit) { return Sinh(ToRadians(value, angleUnit)); }
Complex Complex::Cosh(const Complex& value, AngleUnits angleUnit) { return Cosh(ToRadians(value, angleUnit)); }
Complex Complex::Tanh(const Complex& value, AngleUnits angleUnit) { return Tanh(ToRadians(value, angleUnit)); }
Complex Complex::Coth(const Complex& value, AngleUnits angleUnit) { return Coth(ToRadians(value, angleUnit)); }
Complex Complex::Sech(const Complex& value, AngleUnits angleUnit) { return Sech(ToRadians(value, angleUnit)); }
Complex Complex::Csch(const Complex& value, AngleUnits angleUnit) { return Csch(ToRadians(value, angleUnit)); }

// asin z = −i·ln(iz + √(1 − z²))
Complex Complex::Asin(const Complex& value) {
    if (value.IsNaN()) return NaN();
    // Asin(1) has a zero root, so Ln(i) = iπ/2 remains and -i turns it into π/2. Beyond 1 the
    // result turns complex where Calculator::Asin gives NaN.
    return -I * Ln(I * value + Sqrt(One() - value * value));
}

// acos z = −i·ln(z + i·√(1 − z²))
Complex Complex::Acos(const Complex& value) {
    if (value.IsNaN()) return NaN();
    return -I * Ln(value + I * Sqrt(One() - value * value));
}

// atan z = i/2·(ln(1 − iz) − ln(1 + iz))
Complex Complex::Atan(const Complex& value) {
    if (value.IsNaN()) return NaN();
    // For z = 1 the real parts of the two logarithms cancel and -iπ/2 remains, which i/2 turns
    // into π/4.
    return I * Half * (Ln(One() - I * value) - Ln(One() + I * value));
}

// The reciprocal comes from operator/ and not from Reciprocal, so a zero argument gives NaN in
// this group and in Acoth, Asech and Acsch.
Complex Complex::Acot(const Complex& value) { return Atan(One() / value); }
Complex Complex::Asec(const Complex& value) { return Acos(One() / value); }
Complex Complex::Acsc(const Complex& value) { return Asin(One() / value); }

// asinh z = ln(z + √(z² + 1))
Complex Complex::Asinh(const Complex& value) {
    if (value.IsNaN()) return NaN();
    return Ln(value + Sqrt(value * value + One()));
}

// acosh z = ln(z + √(z + 1)·√(z − 1))
Complex Complex::Acosh(const Complex& value) {
    if (value.IsNaN()) return NaN();
    // The two roots must stay separate. For z = -2 they are i and 1.732i, their product is -1.732
    // and the result is 1.317 + πi; a single √(z² − 1) would give +1.732 and a negative real part.
    return Ln(value + Sqrt(value + One()) * Sqrt(value - One()));
}

// atanh z = ½·(ln(1 + z) − ln(1 − z))
Complex Complex::Atanh(const Complex& value) {
    if (value.IsNaN()) return NaN();
    // For z = 2 the second logarithm is ln(-1) = πi, so the result is about 0.549 - 1.571i.
    return Half * (Ln(One() + value) - Ln(One() - value));
}

Complex Complex::Acoth(const Complex& value) { return Atanh(One() / value); }
Complex Complex::Asech(const Complex& value) { return Acosh(One() / value); }
Complex Complex::Acsch(const Complex& value) { return Asinh(One() / value); }

Complex Complex::Asin(const Complex& value, AngleUnits angleUnit) { return FromRadians(Asin(value), angleUnit); }
Complex Complex::Acos(const Complex& value, AngleUnits angleUnit) { return FromRadians(Acos(value), angleUnit); }
Complex Complex::Atan(const Complex& value, AngleUnits angleUnit) { return FromRadians(Atan(value), angleUnit); }
Complex Complex::Acot(const Complex& value, AngleUnits angleUnit) { return FromRadians(Acot(value), angleUnit); }
Complex Complex::Asec(const Complex& value, AngleUnits angleUnit) { return FromRadians(Asec(value), angleUnit); }
Complex Complex::Acsc(const Complex& value, AngleUnits angleUnit) { return FromRadians(Acsc(value), angleUnit); }
Complex Complex::Asinh(const Complex& value, AngleUnits angleUnit) { return FromRadians(Asinh(value), angleUnit); }
Complex Complex::Acosh(const Complex& value, AngleUnits angleUnit) { return FromRadians(Acosh(value), angleUnit); }
Complex Complex::Atanh(const Complex& value, AngleUnits angleUnit) { return FromRadians(Atanh(value), angleUnit); }
Complex Complex::Acoth(const Complex& value, AngleUnits angleUnit) { return FromRadians(Acoth(value), angleUnit); }
Complex Complex::Asech(const Complex& value, AngleUnits angleUnit) { return FromRadians(Asech(value), angleUnit); }
Complex Complex::Acsch(const Complex& value, AngleUnits angleUnit) { return FromRadians(Acsch(value), angleUnit); }

// NaN equals nothing, itself included; 0.0 and -0.0 count as equal.
bool operator==(const Complex& left, const Complex& right) {
    if (left.IsNaN() || right.IsNaN()) return false;
    return left.real_ == right.real_ && left.imaginary_ == right.imaginary_;
}

// Orders by magnitude, so -5 is greater than 3. Different values of the same magnitude, such as 5
// and 3+4i, are unordered: neither < nor > holds.
std::partial_ordering operator<=>(const Complex& left, const Complex& right) {
    if (left.IsNaN() || right.IsNaN()) return std::partial_ordering::unordered;
    if (left == right) return std::partial_ordering::equivalent;
    const double leftMagnitude = Complex::Abs(left);
    const double rightMagnitude = Complex::Abs(right);
    if (leftMagnitude < rightMagnitude) return std::partial_ordering::less;
    if (leftMagnitude > rightMagnitude) return std::partial_ordering::greater;
    return std::partial_ordering::unordered;
}

int Complex::CompareTo(const Complex& other) const {
    if (*this == other) return 0;
    // Pairs that operator<=> leaves unordered, NaN included, end in -1.
    return other < *this ? 1 : -1;
}

// Values that compare equal hash equally, since std::hash agrees for 0.0 and -0.0. Exclusive or is
// symmetric, so 1+2i and 2+1i share a hash.
std::size_t Complex::GetHashCode() const { return std::hash<double>{}(real_) ^ std::hash<double>{}(imaginary_); }

std::string Complex::ToString() const { return ToString({}, Base::Culture::Invariant()); }

std::string Complex::ToString(std::string_view format, const Base::Culture& provider) const {
    // Tested before the real part, so zero is written as "0" and not as "0i".
    if (imaginary_ == 0.0) return FormatReal(real_, format, provider);
    const std::string imaginaryText = FormatReal(imaginary_, format, provider) + "i";
    if (real_ == 0.0) return imaginaryText;
    // A negative imaginary part brings its own sign, so only a positive one needs the "+": "3+4i",
    // but "3-4i".
    return FormatReal(real_, format, provider) + (imaginary_ > 0.0 ? "+" : "") + imaginaryText;
}

// Reads with the current culture, whereas ToString() writes with the invariant one; reading such
// text back reliably takes the other overload with that culture.
Complex Complex::Parse(std::string_view num) { return Parse(num, Base::Culture::Current()); }

// Accepts one number, real or imaginary, or two joined by a sign, in either order. A unit mark is
// allowed only on a single real number.
Complex Complex::Parse(std::string_view num, const Base::Culture& provider) {
    if (num.empty()) {
        throw Base::ArgumentNullException(Resources::ResourceManager::GetMessage("ArgNull_ParamCantNull", "num"),
                                          "num");
    }
    const bool negative = num.front() == '-';
    const auto pieces = SplitAtSigns(num);
    if (pieces.size() == 1) {
        const std::string_view piece = pieces.front();
        const double sign = negative ? -1.0 : 1.0;
        // None of the unit marks contains an "i", so this letter identifies an imaginary number.
        if (Contains(piece, "i")) {
            if (HasUnitMark(num)) ThrowUnitWithImaginary();
            return Complex(0.0, sign * Base::ParseDouble(TrimTrailingI(piece), provider));
        }
        const AngleUnits unit = Contains(num, "gon") ? AngleUnits::Gradian
                                : Contains(num, "°") ? AngleUnits::Degree
                                                     : AngleUnits::Radian;
        // The marks have to go before the number is parsed; the unit was already read from the
        // full text.
        const std::string digits = RemoveAll(RemoveAll(RemoveAll(std::string(piece), "°"), "gon"), "rad");
        return Complex(sign * Base::ParseDouble(TrimTrailingI(digits), provider), 0.0, unit);
    }
    // A text made up only of signs has no pieces and is left to ParseDouble as a whole.
    if (pieces.empty()) return Complex(Base::ParseDouble(num, provider));
    if (HasUnitMark(num)) ThrowUnitWithImaginary();
    double first = Base::ParseDouble(TrimTrailingI(pieces[0]), provider);
    double second = Base::ParseDouble(TrimTrailingI(pieces[1]), provider);
    if (negative) first = -first;
    // Skipping the leading minus leaves only the sign between the numbers: "-3-4i" becomes "3-4i",
    // whose "-" makes the second number negative. A piece exists here, so the search finds a
    // position.
    if (Contains(num.substr(num.find_first_not_of('-')), "-")) second = -second;
    // "4i+3" has its imaginary part first, so the numbers swap places and give 3+4i.
    return Contains(pieces[0], "i") ? Complex(second, first) : Complex(first, second);
}

std::ostream& operator<<(std::ostream& out, const Complex& value) { return out << value.ToString(); }

}  // namespace Mervane::Numerics
