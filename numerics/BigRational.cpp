/*
 * Computes with exact fractions held as two BigInteger parts. The operators settle NaN, infinities
 * and zero divisors, then combine the parts without reducing them, so numbers grow until Simplify
 * runs. The named functions take a simplify flag; when reduced_ marks both operands as being in
 * lowest terms, sums and products take shortcuts with smaller divisors. Infinities and NaN sit in
 * the numerator, a zero denominator also reads as NaN, and a denominator may be negative, so sign
 * tests and comparisons look at both parts. Decimal text and double values are reached through
 * Truncate.
 */
#include "numerics/BigRational.h"

#include <bit>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "base/Exceptions.h"
#include "base/NumberText.h"
#include "base/Utf8.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace {

using Resources::ResourceManager;

// Built on first use, so the shared constants below can rely on it whatever order static objects
// are initialised in.
const BigInteger& One() {
    static const BigInteger one(1);
    return one;
}

BigInteger PowerOfTen(std::uint64_t exponent) { return BigInteger::Pow(BigInteger(10), BigInteger(exponent)); }

// Counts characters rather than bytes, because a digit of a custom alphabet may take several bytes
// in UTF-8.
std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += Base::Utf8::DecodeAt(text, pos).length) ++count;
    return count;
}

// Code-point index of the first '.', or −1.
std::int64_t IndexOfPoint(std::string_view text) {
    // Counts in code points to match CodePointCount; FromDefaultText subtracts one from the other.
    std::int64_t index = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += Base::Utf8::DecodeAt(text, pos).length, ++index)
        if (text[pos] == '.') return index;
    return -1;
}

// An empty part leaves the text as it is; without that test pos would never advance. Removing ","
// from "1,234,567" gives "1234567".
std::string RemoveAll(std::string_view text, std::string_view part) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (!part.empty() && text.substr(pos, part.size()) == part) {
            pos += part.size();
        } else {
            result += text[pos++];
        }
    }
    return result;
}

// Takes its argument by value, so Simplify changes a copy and the caller's number keeps its parts.
BigRational Reduced(BigRational value, bool simplify) {
    if (simplify) value.Simplify();
    return value;
}

}  // namespace

// ----- construction -------------------------------------------------------------------------

BigRational::BigRational(BigInteger numerator, BigInteger denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

// Adds the whole number to the fraction: 2 and 3/4 give (3 + 4 · 2)/4 = 11/4, while −2 and 3/4
// give −5/4. The numerator reads denominator before it is moved from, which holds only while
// numerator_ is declared ahead of denominator_.
BigRational::BigRational(const BigInteger& whole, const BigInteger& numerator, BigInteger denominator)
    : numerator_(numerator + denominator * whole), denominator_(std::move(denominator)) {}

// An integer over one is in lowest terms by nature, so it is marked reduced and can take the
// shortcuts of Add and Multiply at once.
BigRational::BigRational(BigInteger value) : numerator_(std::move(value)), denominator_(One()), reduced_(true) {}

// The text is made from the float itself, not from the widened double, whose text could show many
// more digits. The widening changes no value.
BigRational::BigRational(float value)
    : BigRational(FromDefaultText(static_cast<double>(value), Base::ToString(value, Base::Culture::Current()))) {}

BigRational::BigRational(double value)
    : BigRational(FromDefaultText(value, Base::ToString(value, Base::Culture::Current()))) {}

// The text decides the number of decimal places; a bias of one unit in the place after the last
// kept digit lifts a binary value lying just below its decimal text above it before truncation.
BigRational BigRational::FromDefaultText(double value, std::string_view text) {
    // These have no digits to count and no finite mantissa, so they must return before the text
    // and the bits are read.
    if (std::isnan(value)) return NaN();
    if (std::isinf(value)) return value > 0 ? PositiveInfinity() : NegativeInfinity();
    const double magnitude = std::fabs(value);
    const auto length = static_cast<std::int64_t>(CodePointCount(text));
    const std::int64_t point = IndexOfPoint(text);
    // For "0.1" the length is 3 and the point at 1, so one place is kept; the bias is 0.01, and
    // 0.11 · 10 is cut to 1, giving 1/10. Without a point the index is −1: "5" keeps one place,
    // 5.01 · 10 is cut to 50, and 50/10 is still 5.
    const std::int64_t places = length - point - 1;
    const double biased = magnitude + 1.0 / std::pow(10.0, static_cast<double>(length - point));

    // Takes the IEEE 754 double apart: 11 exponent bits above 52 fraction bits. A nonzero exponent
    // field implies a leading 1 bit that is not stored, so it is added to the fraction.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(biased);
    int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const BigInteger mantissa(exponent != 0 ? fraction + (std::uint64_t{1} << 52) : fraction);
    // Exponent field 0 has the same scale as field 1, only without the leading bit.
    if (exponent == 0) exponent = 1;

    // biased = mantissa × 2^(exponent − 1075); truncate biased × 10^places.
    const BigInteger scaled = mantissa * PowerOfTen(static_cast<std::uint64_t>(places));
    const int shift = exponent - 1075;
    BigRational result(shift >= 0 ? scaled << shift : scaled >> -shift, PowerOfTen(static_cast<std::uint64_t>(places)));
    // The sign was set aside by fabs and returns only now, so a number and its negative are cut to
    // the same digits.
    if (std::signbit(value)) result.numerator_ = -result.numerator_;
    return result;
}

// NaN sits in the numerator over an ordinary denominator of one. Callers share this one object and
// must copy it to get a value they can change.
const BigRational& BigRational::NaN() {
    static const BigRational value(BigInteger::NaN(), One());
    return value;
}

const BigRational& BigRational::NegativeInfinity() {
    static const BigRational value(BigInteger::NegativeInfinity(), One());
    return value;
}

const BigRational& BigRational::PositiveInfinity() {
    static const BigRational value(BigInteger::PositiveInfinity(), One());
    return value;
}

const BigRational& BigRational::Zero() {
    static const BigRational value(BigInteger(0), One());
    return value;
}

// ----- properties ---------------------------------------------------------------------------

SpecialValues BigRational::SpecialValue() const noexcept {
    // A zero denominator makes the value NaN whatever the numerator is. A special denominator is
    // not looked at here, so other methods test for it themselves.
    return denominator_.IsZero() ? SpecialValues::NaN : numerator_.SpecialValue();
}

bool BigRational::IsNan() const noexcept {
    return denominator_.IsZero() || numerator_.SpecialValue() == SpecialValues::NaN;
}

bool BigRational::IsZero() const {
    if (SpecialValue() != SpecialValues::None) return false;
    // With an ordinary denominator the comparison with 0/1 reduces to the numerator's zero test.
    if (denominator_.SpecialValue() == SpecialValues::None) return numerator_.IsZero();
    // Reached only with a special denominator; the products in operator== then follow the integer
    // rules.
    return *this == Zero();
}

bool BigRational::IsInfinite() const noexcept {
    const SpecialValues special = SpecialValue();
    return special == SpecialValues::PositiveInfinity || special == SpecialValues::NegativeInfinity;
}

// The sign comes from both parts: 3/−4 is negative and −3/−4 is not. Zero is neither negative nor
// positive, and NaN falls under default.
bool BigRational::IsNegative() const noexcept {
    switch (SpecialValue()) {
        case SpecialValues::NegativeInfinity: return true;
        case SpecialValues::None: return !numerator_.IsZero() && numerator_.IsNegative() != denominator_.IsNegative();
        default: return false;
    }
}

// Mirror of IsNegative: equal signs in both parts count as positive, so −3/−4 qualifies.
bool BigRational::IsPositive() const noexcept {
    switch (SpecialValue()) {
        case SpecialValues::PositiveInfinity: return true;
        case SpecialValues::None: return !numerator_.IsZero() && numerator_.IsNegative() == denominator_.IsNegative();
        default: return false;
    }
}

// Returns 1 for zero and NaN as well, so callers must rule those out first.
int BigRational::SignOfNonzero() const noexcept { return IsNegative() ? -1 : 1; }

// Rests on the numeric order of DomainSets: what lies above Integer accepts a fraction. The stored
// value plays no part, so even 4/2 is not in Integer.
bool BigRational::IsInDomain(DomainSet domainSet) const noexcept {
    return static_cast<int>(domainSet.Set()) > static_cast<int>(DomainSets::Integer);
}

// ----- conversions out ----------------------------------------------------------------------

BigRational::operator BigInteger() const {
    switch (SpecialValue()) {
        case SpecialValues::NaN: return BigInteger::NaN();
        case SpecialValues::PositiveInfinity: return BigInteger::PositiveInfinity();
        case SpecialValues::NegativeInfinity: return BigInteger::NegativeInfinity();
        case SpecialValues::None: break;
    }
    // Adding one half before the fraction is cut off rounds positive values to the nearest
    // integer, halves upward: 7/2 + 1/2 is 16/4, which gives 4.
    return ToBigInt(*this + BigRational(BigInteger(1), BigInteger(2)));
}

BigRational::operator double() const {
    // Goes through decimal text with 13 places, so later decimals are lost: 1/3 becomes
    // 0.3333333333333. The same culture writes and reads the text, otherwise the decimal separator
    // might not match. If the text cannot be read, the result is an infinity with the value's
    // sign.
    const Base::Culture& culture = Base::Culture::Current();
    double value = 0;
    if (Base::TryParseDouble(ToDecimalString(13, culture), value, culture)) return value;
    return IsNegative() ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// ----- arithmetic ---------------------------------------------------------------------------

BigRational operator+(const BigRational& x, const BigRational& y) {
    // NaN is tested first, then infinities of opposite sign, whose sum has no value; after that
    // one infinity decides alone. Finite results stay unreduced: 1/2 + 1/2 gives 4/4.
    if (x.IsNan() || y.IsNan()) return BigRational::NaN();
    if (x.IsInfinite() && y.IsInfinite() && x.SpecialValue() != y.SpecialValue()) return BigRational::NaN();
    if (x.IsInfinite()) return x.IsNegative() ? BigRational::NegativeInfinity() : BigRational::PositiveInfinity();
    if (y.IsInfinite()) return y.IsNegative() ? BigRational::NegativeInfinity() : BigRational::PositiveInfinity();
    return {x.numerator_ * y.denominator_ + y.numerator_ * x.denominator_, x.denominator_ * y.denominator_};
}

BigRational operator+(const BigRational& x, const BigInteger& s) {
    // A finite integer needs no common denominator: 3/4 + 2 is (3 + 4 · 2)/4 = 11/4. Special
    // operands go to the operator for two fractions, so its rules are kept in one place.
    if (x.SpecialValue() != SpecialValues::None || s.SpecialValue() != SpecialValues::None) return x + BigRational(s);
    return {x.numerator_ + x.denominator_ * s, x.denominator_};
}

BigRational operator+(const BigInteger& s, const BigRational& x) { return x + s; }

BigRational operator-(const BigRational& x, const BigRational& y) {
    if (x.IsNan() || y.IsNan()) return BigRational::NaN();
    // Equal infinities have no difference. Once they are out, an infinite x keeps its sign, and an
    // infinite y passes on the opposite one.
    if (x.IsInfinite() && x.SpecialValue() == y.SpecialValue()) return BigRational::NaN();
    if (x.IsInfinite()) return x.IsNegative() ? BigRational::NegativeInfinity() : BigRational::PositiveInfinity();
    if (y.IsInfinite()) return y.IsNegative() ? BigRational::PositiveInfinity() : BigRational::NegativeInfinity();
    return {x.numerator_ * y.denominator_ - y.numerator_ * x.denominator_, x.denominator_ * y.denominator_};
}

BigRational operator-(const BigRational& x, const BigInteger& s) {
    if (x.SpecialValue() != SpecialValues::None || s.SpecialValue() != SpecialValues::None) return x - BigRational(s);
    return {x.numerator_ - x.denominator_ * s, x.denominator_};
}

BigRational operator-(const BigInteger& s, const BigRational& x) {
    // Subtraction does not commute, so the special case keeps the operand order instead of calling
    // x − s.
    if (x.SpecialValue() != SpecialValues::None || s.SpecialValue() != SpecialValues::None) return BigRational(s) - x;
    return {x.denominator_ * s - x.numerator_, x.denominator_};
}

BigRational operator*(const BigRational& x, const BigRational& y) {
    if (x.IsNan() || y.IsNan()) return BigRational::NaN();
    if (x.IsInfinite() || y.IsInfinite()) {
        // Zero times an infinity is defined as zero here. The test must come before the signs are
        // read, because SignOfNonzero reports 1 for zero.
        if (x.IsZero() || y.IsZero()) return BigRational::Zero();
        return x.SignOfNonzero() * y.SignOfNonzero() < 0 ? BigRational::NegativeInfinity()
                                                         : BigRational::PositiveInfinity();
    }
    return {x.numerator_ * y.numerator_, x.denominator_ * y.denominator_};
}

BigRational operator*(const BigRational& x, const BigInteger& s) {
    if (x.SpecialValue() != SpecialValues::None || s.SpecialValue() != SpecialValues::None) return x * BigRational(s);
    return {x.numerator_ * s, x.denominator_};
}

// No rules of its own: the integer product rules decide.
BigRational operator*(const BigInteger& s, const BigRational& x) { return {s * x.numerator_, x.denominator_}; }

BigRational operator/(const BigRational& x, const BigRational& y) {
    if (x.IsNan() || y.IsNan()) return BigRational::NaN();
    if (x.IsInfinite() && y.IsInfinite()) return BigRational::NaN();
    // A zero divisor gives NaN for any dividend, zero and infinities included. With it gone,
    // SignOfNonzero can be asked about y.
    if (y.IsZero()) return BigRational::NaN();
    if (x.IsInfinite())
        return x.SignOfNonzero() * y.SignOfNonzero() < 0 ? BigRational::NegativeInfinity()
                                                         : BigRational::PositiveInfinity();
    if (y.IsInfinite()) return BigRational::Zero();
    // The divisor's numerator moves below the line and takes its sign along: 1/2 ÷ −3/4 gives
    // 4/−6. This is one way a negative denominator arises.
    return {x.numerator_ * y.denominator_, x.denominator_ * y.numerator_};
}

BigRational operator/(const BigRational& x, const BigInteger& s) {
    // A zero integer must take the general path as well, which returns NaN for it.
    if (x.SpecialValue() != SpecialValues::None || s.SpecialValue() != SpecialValues::None || s.IsZero())
        return x / BigRational(s);
    return {x.numerator_, x.denominator_ * s};
}

BigRational operator/(const BigInteger& s, const BigRational& x) {
    if (x.SpecialValue() != SpecialValues::None || s.SpecialValue() != SpecialValues::None || x.IsZero())
        return BigRational(s) / x;
    return {s * x.denominator_, x.numerator_};
}

// No rules of its own: the integer rules give NaN for a special dividend and for a NaN or zero
// divisor, and the dividend for a finite value modulo an infinity.
BigRational operator%(const BigRational& x, const BigRational& y) {
    // Both operands are brought to the common denominator, where the integer remainder is exact:
    // 7/2 % 3/4 is (28 % 6)/8 = 4/8, which is 1/2.
    return {(x.numerator_ * y.denominator_) % (x.denominator_ * y.numerator_), x.denominator_ * y.denominator_};
}

BigRational operator-(const BigRational& x) {
    // Infinities swap and NaN stays; a finite value changes only its numerator, so the sign of the
    // denominator is kept.
    switch (x.SpecialValue()) {
        case SpecialValues::NaN: return BigRational::NaN();
        case SpecialValues::PositiveInfinity: return BigRational::NegativeInfinity();
        case SpecialValues::NegativeInfinity: return BigRational::PositiveInfinity();
        case SpecialValues::None: break;
    }
    return {-x.numerator_, x.denominator_};
}

BigRational BigRational::Add(const BigRational& x, const BigRational& y, bool simplify) {
    // The shortcut is open only when both operands are finite and known to be in lowest terms.
    // Otherwise the plain sum is built and reduced as a whole, with the same value.
    if (simplify && CanReduceOperands(x, y)) return ReducedSum(x, y, false);
    return Reduced(x + y, simplify);
}
BigRational BigRational::Add(const BigRational& x, const BigInteger& s, bool simplify) {
    return Reduced(x + s, simplify);
}
BigRational BigRational::Add(const BigInteger& s, const BigRational& x, bool simplify) {
    return Reduced(s + x, simplify);
}
BigRational BigRational::Subtract(const BigRational& x, const BigRational& y, bool simplify) {
    if (simplify && CanReduceOperands(x, y)) return ReducedSum(x, y, true);
    return Reduced(x - y, simplify);
}
BigRational BigRational::Subtract(const BigRational& x, const BigInteger& s, bool simplify) {
    return Reduced(x - s, simplify);
}
BigRational BigRational::Subtract(const BigInteger& s, const BigRational& x, bool simplify) {
    return Reduced(s - x, simplify);
}
BigRational BigRational::Multiply(const BigRational& x, const BigRational& y, bool simplify) {
    if (simplify && CanReduceOperands(x, y)) return ReducedProduct(x, y, false);
    return Reduced(x * y, simplify);
}
BigRational BigRational::Multiply(const BigRational& x, const BigInteger& s, bool simplify) {
    return Reduced(x * s, simplify);
}
BigRational BigRational::Multiply(const BigInteger& s, const BigRational& x, bool simplify) {
    return Reduced(s * x, simplify);
}
BigRational BigRational::Divide(const BigRational& x, const BigRational& y, bool simplify) {
    // A zero divisor must not enter ReducedProduct, where it would become part of the denominator;
    // the operator turns it into NaN.
    if (simplify && CanReduceOperands(x, y) && !y.numerator_.IsZero()) return ReducedProduct(x, y, true);
    return Reduced(x / y, simplify);
}
BigRational BigRational::Divide(const BigRational& x, const BigInteger& s, bool simplify) {
    return Reduced(x / s, simplify);
}
BigRational BigRational::Divide(const BigInteger& s, const BigRational& x, bool simplify) {
    return Reduced(s / x, simplify);
}
BigRational BigRational::Mod(const BigRational& br1, const BigRational& br2, bool simplify) {
    return Reduced(br1 % br2, simplify);
}
BigRational BigRational::Negate(const BigRational& value, bool simplify) { return Reduced(-value, simplify); }

// Adding the denominator to the numerator adds one whatever its sign: 3/4 gives 7/4 and 3/−4 gives
// −1/−4. Special values come back unchanged.
BigRational BigRational::Increment(const BigRational& value) {
    if (value.SpecialValue() != SpecialValues::None) return value;
    return {value.numerator_ + value.denominator_, value.denominator_};
}

BigRational BigRational::Decrement(const BigRational& value) {
    if (value.SpecialValue() != SpecialValues::None) return value;
    return {value.numerator_ - value.denominator_, value.denominator_};
}

BigRational BigRational::Abs(const BigRational& value, bool simplify) {
    if (value.IsNan()) return NaN();
    if (value.IsInfinite()) return PositiveInfinity();
    BigRational result = Reduced(value, simplify);
    // Flips the numerator only when the whole fraction is negative, so 3/−4 becomes −3/−4: the
    // value is positive though both parts stay negative.
    if (result.IsNegative()) result.numerator_ = -result.numerator_;
    return result;
}

// The three tests between them cover finite values and infinities, so NaN is what remains at the
// end.
BigRational BigRational::Sgn(const BigRational& value) {
    if (value.IsNegative()) return BigInteger(-1);
    if (value.IsPositive()) return BigInteger(1);
    if (value.IsZero()) return BigInteger(0);
    return NaN();
}

// Swaps the two parts together with their signs. The reciprocal of zero has a zero denominator and
// therefore reads as NaN instead of throwing.
BigRational BigRational::Reciprocal(const BigRational& value, bool simplify) {
    return Reduced(BigRational(value.denominator_, value.numerator_), simplify);
}

BigRational BigRational::Pow(const BigRational& baseValue, const BigInteger& exponent, bool simplify) {
    if (exponent.SpecialValue() != SpecialValues::None) return NaN();
    // A zero exponent gives 1 before the base is looked at, so 0 and NaN to the power 0 are 1 too.
    if (exponent.IsZero()) return BigInteger(1);
    BigRational base = baseValue;
    BigInteger remaining = exponent;
    if (remaining.IsNegative()) {
        // Reciprocal would quietly turn zero into NaN, so this case is refused beforehand.
        if (baseValue.IsZero()) throw Base::ArgumentException("cannot raise zero to a negative power", "baseValue");
        base = Reciprocal(baseValue, simplify);
        remaining = -remaining;
    }
    // The unreduced power holds numerator^e over denominator^e: refuse one that cannot be held.
    const auto tooLarge = [&remaining](const BigInteger& part) {
        const std::uint64_t bits = part.GetBitLength();
        return bits > 1 && (remaining.GetBitLength() > 64 ||
                            static_cast<std::uint64_t>(remaining) > (BigInteger::MaxResultBits - 1) / (bits - 1));
    };
    if (tooLarge(base.numerator_) || tooLarge(base.denominator_)) throw std::length_error("BigRational too large");
    BigRational result = BigInteger(1);
    // Square and multiply from the lowest bit, stopping at 1 so that no unneeded last squaring is
    // done. For exponent 5, result becomes b, base goes to b² and b⁴, and the return multiplies b
    // by b⁴.
    while (remaining > One()) {
        if (remaining.IsOdd()) result = result * base;
        base = base * base;
        remaining >>= 1;
    }
    return Reduced(result * base, simplify);
}

// Cuts and does not round: 22/7 with precision 2 gives 2200 / 7 = 314, so 314/100. Without
// simplify the denominator stays a power of ten, which ToDecimalString relies on.
BigRational BigRational::Truncate(const BigRational& value, std::uint32_t precision, bool simplify) {
    const BigInteger scale = PowerOfTen(precision);
    return Reduced(BigRational((value.numerator_ * scale) / value.denominator_, scale), simplify);
}

// Plain integer quotient, which drops the fraction; the conversion to BigInteger adds one half
// first to round.
BigInteger BigRational::ToBigInt(const BigRational& m) { return m.numerator_ / m.denominator_; }

BigRational BigRational::Simplify(const BigRational& br) { return Reduced(br, true); }

// Brings the parts to lowest terms once; reduced_ makes later calls cheap. It must be true only
// when the parts have no common divisor, since ReducedSum and ReducedProduct build on that.
void BigRational::Simplify() {
    if (reduced_) return;
    // A special numerator must not reach the division below, because its greatest common divisor
    // is NaN. Zero takes the form 0/1, so 0/7 and 0/3 end up with equal parts.
    if (numerator_.SpecialValue() != SpecialValues::None || numerator_.IsZero()) {
        reduced_ = numerator_.IsZero();
        denominator_ = One();
        return;
    }
    // No usable divisor exists for such a denominator, so both parts stay and the value is not
    // marked reduced.
    if (denominator_.IsZero() || denominator_.SpecialValue() != SpecialValues::None) return;
    // The divisor is positive, so each part keeps its sign: 6/−8 becomes 3/−4.
    const BigInteger divisor = BigInteger::GreatestCommonDivisor(numerator_, denominator_);
    if (divisor != One()) {
        numerator_ /= divisor;
        denominator_ /= divisor;
    }
    reduced_ = true;
}

// The flag is not enough by itself: the integer constructor also sets it for NaN and infinities,
// which the shortcuts cannot handle.
bool BigRational::CanReduceOperands(const BigRational& x, const BigRational& y) noexcept {
    return x.reduced_ && y.reduced_ && x.SpecialValue() == SpecialValues::None &&
           y.SpecialValue() == SpecialValues::None;
}

// With x = A/B and y = C/D, B and D positive: g = gcd(B, D), t = A·(D/g) ± C·(B/g), and the sum in
// lowest terms is (t / gcd(t, g)) / ((B/g)·(D/gcd(t, g))). Simplify of the operator's result puts
// the product of the denominators' signs on both parts.
BigRational BigRational::ReducedSum(const BigRational& x, const BigRational& y, bool subtract) {
    // A negative denominator is moved into the numerator, 3/−4 to −3/4, because the formulas need
    // b and d positive. The two flags are kept to restore the signs at the end.
    const bool xFlip = x.denominator_.IsNegative(), yFlip = y.denominator_.IsNegative();
    const BigInteger a = xFlip ? -x.numerator_ : x.numerator_;
    const BigInteger b = xFlip ? -x.denominator_ : x.denominator_;
    BigInteger c = yFlip ? -y.numerator_ : y.numerator_;
    const BigInteger d = yFlip ? -y.denominator_ : y.denominator_;
    // Subtraction becomes the addition of −c, so the rest needs no second version.
    if (subtract) c = -c;

    BigRational result;
    const BigInteger g = BigInteger::GreatestCommonDivisor(b, d);
    // Without a common divisor in the denominators the plain sum is already in lowest terms: 1/2 +
    // 1/3 is 5/6.
    if (g == One()) {
        result = BigRational(a * d + c * b, b * d);
    } else {
        const BigInteger bOverG = b / g;
        // For 1/6 + 1/10, g is 2, bOverG is 3 and t is 5 + 3 = 8. Then g2 is 2, and the result is
        // 4 over 3 · 5, or 4/15, where the plain formula would have reduced 16/60.
        const BigInteger t = a * (d / g) + c * bOverG;
        if (t.IsZero()) return Zero();
        const BigInteger g2 = BigInteger::GreatestCommonDivisor(t, g);
        result = BigRational(t / g2, bOverG * (d / g2));
    }
    // Catches a zero sum from the branch with g equal to one, such as 3 − 3, and gives it the form
    // 0/1.
    if (result.numerator_.IsZero()) return Zero();
    // With exactly one negative denominator the operator's product is negative, so both parts are
    // negated. The value stays the same, but ToString and GetHashCode show the parts, which must
    // not depend on the path taken.
    if (xFlip != yFlip) {
        result.numerator_ = -result.numerator_;
        result.denominator_ = -result.denominator_;
    }
    result.reduced_ = true;
    return result;
}

// x × y = (a/g1 · c/g2) / (b/g2 · d/g1) with g1 = gcd(a, d), g2 = gcd(c, b); x ÷ y swaps the roles
// of c and d. Exact division by positive divisors keeps every sign where the operator put it.
BigRational BigRational::ReducedProduct(const BigRational& x, const BigRational& y, bool divide) {
    // The references avoid copies and stay good because x and y outlive the call. Division needs
    // only c and d swapped.
    const BigInteger& a = x.numerator_;
    const BigInteger& b = x.denominator_;
    const BigInteger& c = divide ? y.denominator_ : y.numerator_;
    const BigInteger& d = divide ? y.numerator_ : y.denominator_;
    if (a.IsZero() || c.IsZero()) return Zero();
    // a/b and c/d have no divisors of their own left, so only the crosswise pairs can share one.
    // For 4/9 · 3/8, g1 is 4 and g2 is 3, giving (1 · 1)/(3 · 2) = 1/6.
    const BigInteger g1 = BigInteger::GreatestCommonDivisor(a, d);
    const BigInteger g2 = BigInteger::GreatestCommonDivisor(c, b);
    BigRational result((a / g1) * (c / g2), (b / g2) * (d / g1));
    result.reduced_ = true;
    return result;
}

// Changes the object in place. A new sign adds no common divisor, so reduced_ stays valid.
void BigRational::Negate(bool simplify) {
    numerator_ = -numerator_;
    if (simplify) Simplify();
}

// ----- series -------------------------------------------------------------------------------

namespace {

// The number of series terms that give `digits` decimal digits of arctan(1/x), s = x².
std::int64_t DegreeOfPrecisionNeeded(double s, std::uint64_t digits) {
    // The factor is the natural logarithm of 10, so target is the logarithm of 10^digits. The loop
    // takes the first j whose estimate passes it: with s = 25 and 9 digits the target is about
    // 20.7, which j = 11 misses at about 20.0, so 12 is returned.
    const double target = static_cast<double>(digits) * 2.302585092994046;
    std::int64_t j = 0;
    while (std::log(3.0 + 2.0 * static_cast<double>(j)) + std::log10(s) * static_cast<double>(j + 1) <= target) ++j;
    return j;
}

// ≈ 10^digits · arctan(1/x), by Horner's scheme on scaled integers.
BigInteger InverseTan(std::int64_t x, std::uint64_t digits) {
    const std::int64_t square = x * x;
    const std::int64_t terms = DegreeOfPrecisionNeeded(static_cast<double>(square), digits);
    const BigInteger scale = PowerOfTen(digits);
    const BigInteger squareInteger(square);
    // Starts with the innermost term 1/(2 · terms + 1) and works outward; the last divisor is 1.
    // With two terms the divisors are 5, 3 and 1. Subtracting at each step produces the
    // alternating signs.
    BigInteger r = scale / BigInteger(2 * terms + 1);
    for (std::int64_t i = 0; i < terms; ++i) r = scale / BigInteger(2 * terms - 2 * i - 1) - r / squareInteger;
    // The scheme leaves out one factor 1/x common to all terms, which is applied here.
    return r / BigInteger(x);
}

}  // namespace

BigRational BigRational::CalculatePi(std::uint32_t numberOfDigitsRequired, bool simplify) {
    // Without decimal places the answer is just 3, and the series is not needed.
    if (numberOfDigitsRequired == 0) return BigInteger(3);
    // Each division in InverseTan drops a fraction. The extra places take up those errors and are
    // cut off again at the end.
    constexpr std::uint64_t kGuardDigits = 8;
    const std::uint64_t digits = std::uint64_t{numberOfDigitsRequired} + kGuardDigits;
    const BigInteger a = InverseTan(5, digits);
    const BigInteger b = InverseTan(239, digits);
    // Machin's formula, π = 16 · arctan(1/5) − 4 · arctan(1/239). The digits are cut and not
    // rounded: two places give 314/100.
    const BigInteger pi = (BigInteger(16) * a - BigInteger(4) * b) / PowerOfTen(kGuardDigits);
    return Reduced(BigRational(pi, PowerOfTen(numberOfDigitsRequired)), simplify);
}

// Adds the first terms of x − x³/3! + x⁵/5! and so on, as many as iterations says; zero or fewer
// give 0. With x = 1 and two terms the sum is 1 − 1/6 = 5/6 in value. Reduction waits until the
// end, so the parts grow with each round.
BigRational BigRational::TaylorSin(const BigRational& value, int iterations, bool simplify) {
    BigRational sum = Zero();
    BigRational term = value;
    BigInteger factorial(1);
    const BigRational square = value * value;
    bool add = true;
    for (std::int64_t i = 3; i - 2 <= 2 * static_cast<std::int64_t>(iterations); i += 2) {
        sum = add ? sum + term / factorial : sum - term / factorial;
        add = !add;
        // Prepares the next round: at i = 3 the factorial goes from 1! to 3! while term goes from
        // x to x³.
        factorial *= BigInteger(i * (i - 1));
        term = term * square;
    }
    return Reduced(sum, simplify);
}

// ----- text ---------------------------------------------------------------------------------

BigRational BigRational::Parse(std::string_view value, std::string_view digits, int radix,
                               const Base::Culture& culture) {
    if (value.empty())
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamEmpty", "value"), "value");

    // Symbols and words for special values come before the digits, so they win even if the
    // alphabet could spell them.
    if (value == culture.NegativeInfinitySymbol()) return NegativeInfinity();
    if (value == culture.PositiveInfinitySymbol()) return PositiveInfinity();
    if (value == culture.NaNSymbol()) return NaN();
    const std::string lower = Base::Culture::Current().ToLower(value);
    if (lower == "∞" || lower == "+∞" || lower == "infinity" || lower == "+infinity") return PositiveInfinity();
    if (lower == "-∞" || lower == "-infinity") return NegativeInfinity();
    if (lower == "nan") return NaN();

    // One "/" and one decimal separator at most: a further one lands in a piece that the integer
    // parser refuses as a foreign character.
    if (value.find('/') != std::string_view::npos) {
        // Spaces vanish everywhere, so "3 / -4" is read, as is the finite output of ToString. Each
        // side may carry a sign, an empty side throws in BigInteger::Parse, and a zero after the
        // slash yields a value that reads as NaN.
        const std::string compact = RemoveAll(value, " ");
        const std::size_t slash = compact.find('/');
        return {BigInteger::Parse(std::string_view(compact).substr(0, slash), digits, radix),
                BigInteger::Parse(std::string_view(compact).substr(slash + 1), digits, radix)};
    }

    // Group separators are dropped wherever they stand; their spacing is not checked. The string
    // must outlive the views cut from it below.
    const std::string ungrouped = RemoveAll(value, culture.GroupSeparator());
    const std::string_view text = ungrouped;
    const std::size_t point = text.find(culture.DecimalSeparator());
    const std::string_view integerPart = text.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : text.substr(point + culture.DecimalSeparator().size());
    // One side may be missing, so ".5" and "5." are accepted, but a lone separator has no digits
    // at all.
    if (integerPart.empty() && fractionPart.empty())
        throw Base::ArgumentException(
            ResourceManager::GetMessage("Arg_XMustBeANumber", "value (" + std::string(value) + ")"), "value");
    // The fraction's digits follow the separator directly, without a sign of their own.
    if (!fractionPart.empty() && (fractionPart[0] == '+' || fractionPart[0] == '-'))
        throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_InvalidChar"));
    // Joining both parts before parsing keeps the sign: "-0.5" becomes "-05" and gives −5/10,
    // whereas "-0" read alone would lose it.
    BigInteger numerator = BigInteger::Parse(std::string(integerPart) + std::string(fractionPart), digits, radix);
    // Each fraction digit divides by the radix once: "12.5" is 125/10, and "1.1" in radix 2 is
    // 3/2. An empty fraction gives a denominator of 1.
    BigInteger denominator = BigInteger::Pow(BigInteger(radix), BigInteger(CodePointCount(fractionPart)));
    return {std::move(numerator), std::move(denominator)};
}

BigRational BigRational::Parse(std::string_view value, const Base::Culture& culture) {
    return Parse(value, "0123456789", 10, culture);
}

std::string BigRational::ToDecimalString(std::uint32_t maxDecimalPlaces) const {
    return ToDecimalString(maxDecimalPlaces, Base::Culture::Current());
}

std::string BigRational::ToDecimalString(std::uint32_t maxDecimalPlaces, const Base::Culture& culture) const {
    switch (SpecialValue()) {
        case SpecialValues::NegativeInfinity: return std::string(culture.NegativeInfinitySymbol());
        case SpecialValues::PositiveInfinity: return std::string(culture.PositiveInfinitySymbol());
        case SpecialValues::NaN: return std::string(culture.NaNSymbol());
        case SpecialValues::None: break;
    }
    // Further decimals are cut, not rounded: 2/3 with two places has the numerator 66 and prints
    // as 0.66.
    const BigInteger scaled = Truncate(*this, maxDecimalPlaces, false).numerator_;
    // A special denominator passes the switch above and shows only in the quotient.
    if (scaled.SpecialValue() != SpecialValues::None) return std::string(culture.NaNSymbol());
    if (maxDecimalPlaces == 0) return scaled.ToString();

    // The sign is taken off so that padding zeros land behind it: −1/20 with two places is −5,
    // padded to "05" and written as -0.05.
    std::string digitsText = BigInteger::Abs(scaled).ToString();
    if (digitsText.size() < maxDecimalPlaces) digitsText.insert(0, maxDecimalPlaces - digitsText.size(), '0');
    const std::size_t integerLength = digitsText.size() - maxDecimalPlaces;
    std::string text = scaled.IsNegative() ? "-" : "";
    text += integerLength == 0 ? std::string_view("0") : std::string_view(digitsText).substr(0, integerLength);
    text += culture.DecimalSeparator();
    // The fraction always has maxDecimalPlaces digits, so trailing zeros stay: 1/2 with three
    // places is 0.500.
    text += std::string_view(digitsText).substr(integerLength);
    return text;
}

std::string BigRational::ToString() const { return ToString({}, Base::Culture::Current()); }

// Writes the parts as they are stored, so 4/8 prints as "4 / 8" until it is simplified. Format and
// culture have no effect, even on the infinities.
std::string BigRational::ToString(std::string_view /*format*/, const Base::Culture& /*formatProvider*/) const {
    switch (SpecialValue()) {
        case SpecialValues::NegativeInfinity: return "-∞";
        case SpecialValues::PositiveInfinity: return "+∞";
        case SpecialValues::NaN: return "NaN";
        case SpecialValues::None: break;
    }
    return numerator_.ToString() + " / " + denominator_.ToString();
}

std::ostream& operator<<(std::ostream& out, const BigRational& value) { return out << value.ToString(); }

// ----- comparison ---------------------------------------------------------------------------

std::int32_t BigRational::GetHashCode() const noexcept { return numerator_.GetHashCode() ^ denominator_.GetHashCode(); }

// Both operands must be finite. Signs move to the numerators first, because cross-multiplying by a
// negative denominator would turn the inequality round: 1/−2 against 1/3 compares −1 · 3 with 1 ·
// 2.
int BigRational::CompareFinite(const BigRational& x, const BigRational& y) {
    const bool xFlip = x.denominator_.IsNegative();
    const bool yFlip = y.denominator_.IsNegative();
    const BigInteger a = xFlip ? -x.numerator_ : x.numerator_;
    const BigInteger b = xFlip ? -x.denominator_ : x.denominator_;
    const BigInteger c = yFlip ? -y.numerator_ : y.numerator_;
    const BigInteger d = yFlip ? -y.denominator_ : y.denominator_;
    // Equal denominators need no products.
    if (b == d) return a < c ? -1 : c < a ? 1 : 0;
    const BigInteger left = a * d;
    const BigInteger right = c * b;
    return left < right ? -1 : right < left ? 1 : 0;
}

// Special values equal nothing, not even themselves. Cross-multiplying makes unreduced forms
// equal, so 1/2 == 2/4, and signs need no care because only equality is asked.
bool operator==(const BigRational& x, const BigRational& y) {
    if (x.SpecialValue() != SpecialValues::None || y.SpecialValue() != SpecialValues::None) return false;
    if (x.denominator_ == y.denominator_) return x.numerator_ == y.numerator_;
    return x.numerator_ * y.denominator_ == y.numerator_ * x.denominator_;
}

bool operator<(const BigRational& x, const BigRational& y) {
    const SpecialValues xs = x.SpecialValue(), ys = y.SpecialValue();
    // The order of the tests matters: NaN is below nothing, then −∞ is below all but itself and +∞
    // above all but itself. Two equal infinities fall through to false.
    if (xs == SpecialValues::NaN || ys == SpecialValues::NaN) return false;
    if (xs == SpecialValues::NegativeInfinity && ys != SpecialValues::NegativeInfinity) return true;
    if (xs != SpecialValues::PositiveInfinity && ys == SpecialValues::PositiveInfinity) return true;
    if (xs != SpecialValues::None || ys != SpecialValues::None) return false;
    return BigRational::CompareFinite(x, y) < 0;
}

bool operator>(const BigRational& x, const BigRational& y) {
    const SpecialValues xs = x.SpecialValue(), ys = y.SpecialValue();
    // The same steps as operator< with the two sides exchanged.
    if (xs == SpecialValues::NaN || ys == SpecialValues::NaN) return false;
    if (ys == SpecialValues::NegativeInfinity && xs != SpecialValues::NegativeInfinity) return true;
    if (xs == SpecialValues::PositiveInfinity && ys != SpecialValues::PositiveInfinity) return true;
    if (xs != SpecialValues::None || ys != SpecialValues::None) return false;
    return BigRational::CompareFinite(x, y) > 0;
}

bool operator<=(const BigRational& x, const BigRational& y) {
    // Finite pairs go to CompareFinite, which handles negative denominators; with a special value
    // the integer comparison rules decide.
    if (x.SpecialValue() == SpecialValues::None && y.SpecialValue() == SpecialValues::None)
        return BigRational::CompareFinite(x, y) <= 0;
    if (x.denominator_ == y.denominator_) return x.numerator_ <= y.numerator_;
    return x.numerator_ * y.denominator_ <= y.numerator_ * x.denominator_;
}

bool operator>=(const BigRational& x, const BigRational& y) {
    if (x.SpecialValue() == SpecialValues::None && y.SpecialValue() == SpecialValues::None)
        return BigRational::CompareFinite(x, y) >= 0;
    if (x.denominator_ == y.denominator_) return x.numerator_ >= y.numerator_;
    return x.numerator_ * y.denominator_ >= y.numerator_ * x.denominator_;
}

std::partial_ordering operator<=>(const BigRational& x, const BigRational& y) {
    const SpecialValues xs = x.SpecialValue(), ys = y.SpecialValue();
    if (xs == SpecialValues::NaN || ys == SpecialValues::NaN) return std::partial_ordering::unordered;
    // Infinities are ranked around the finite values at 0, so equal infinities compare as
    // equivalent here although operator== calls them unequal.
    const auto rank = [](SpecialValues special) {
        return special == SpecialValues::NegativeInfinity ? -1 : special == SpecialValues::PositiveInfinity ? 1 : 0;
    };
    if (xs != SpecialValues::None || ys != SpecialValues::None) return rank(xs) <=> rank(ys);
    return BigRational::CompareFinite(x, y) <=> 0;
}

int BigRational::CompareTo(const BigRational& other) const {
    if (*this < other) return -1;
    if (*this > other) return 1;
    if (*this == other) return 0;
    // No comparison operator above holds when a NaN takes part, so NaN is placed here: below other
    // values and equal to another NaN.
    if (!IsNan()) return 1;
    return other.IsNan() ? 0 : -1;
}

}  // namespace Mervane::Numerics
