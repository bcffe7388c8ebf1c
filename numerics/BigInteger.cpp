// BigInteger: construction, the limb encoding, predicates, arithmetic and comparison.
#include "numerics/BigInteger.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Exceptions.h"
#include "numerics/detail/Divide.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

using Detail::Limb;
using Detail::LimbVector;
using Resources::ResourceManager;

namespace {

LimbVector AddMagnitudes(std::span<const Limb> a, std::span<const Limb> b) {
    if (a.size() < b.size()) std::swap(a, b);
    LimbVector r;
    r.resize_for_overwrite(a.size() + 1);
    r[a.size()] = Detail::Add(r.data(), a.data(), a.size(), b.data(), b.size());
    r.trim();
    return r;
}

// a − b for a ≥ b.
LimbVector SubtractMagnitudes(std::span<const Limb> a, std::span<const Limb> b) {
    LimbVector r;
    r.resize_for_overwrite(a.size());
    Detail::Sub(r.data(), a.data(), a.size(), b.data(), b.size());
    r.trim();
    return r;
}

int CompareMagnitudes(std::span<const Limb> a, std::span<const Limb> b) {
    return Detail::Compare(a.data(), a.size(), b.data(), b.size());
}

}  // namespace

// ---- construction -------------------------------------------------------------------------

BigInteger::BigInteger(int value) : BigInteger(static_cast<long long>(value)) {}
BigInteger::BigInteger(unsigned int value) : BigInteger(static_cast<unsigned long long>(value)) {}
BigInteger::BigInteger(long value) : BigInteger(static_cast<long long>(value)) {}
BigInteger::BigInteger(unsigned long value) : BigInteger(static_cast<unsigned long long>(value)) {}

BigInteger::BigInteger(long long value) {
    if (value == 0) return;
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    magnitude_.push_back(magnitude);
    sign_ = value < 0 ? -1 : 1;
}

BigInteger::BigInteger(unsigned long long value) {
    if (value == 0) return;
    magnitude_.push_back(value);
    sign_ = 1;
}

BigInteger::BigInteger(long long mantissa, long long exponent) : BigInteger(mantissa) {
    if (exponent >= 1 && !IsZero()) *this = *this * Pow(BigInteger(10), BigInteger(exponent));
}

BigInteger::BigInteger(std::span<const std::uint32_t> words, std::optional<bool> sign) {
    const std::size_t n32 = words.size();
    if (!sign.has_value() || std::all_of(words.begin(), words.end(), [](std::uint32_t w) { return w == 0; })) return;
    LimbVector limbs;
    limbs.resize((n32 + 1) / 2);
    for (std::size_t i = 0; i < n32; ++i) limbs[i / 2] |= static_cast<Limb>(words[n32 - 1 - i]) << (32 * (i % 2));
    if (!*sign) {
        // magnitude = 2^(32·n32) − words
        for (std::size_t i = 0; i < limbs.size(); ++i) limbs[i] = ~limbs[i];
        Detail::Add1(limbs.data(), limbs.data(), limbs.size(), 1);
        if (n32 % 2 == 1) limbs[limbs.size() - 1] &= 0xFFFFFFFFull;
    }
    limbs.trim();
    if (limbs.empty()) {
        // 2^(32·n32) itself: words were zero below a negative extension
        limbs.resize((n32 * 32) / 64 + 1);
        limbs[limbs.size() - 1] = Limb{1} << ((n32 * 32) % 64);
    }
    SetMagnitude(std::move(limbs), !*sign);
}

BigInteger::BigInteger(std::span<const std::uint32_t> words) : BigInteger(words, std::optional<bool>(true)) {}

void BigInteger::SetMagnitude(LimbVector&& magnitude, bool negative) noexcept {
    magnitude_ = std::move(magnitude);
    sign_ = magnitude_.empty() ? 0 : (negative ? -1 : 1);
    specialValue_ = SpecialValues::None;
}

BigInteger BigInteger::FromMagnitude(LimbVector&& magnitude, bool negative) noexcept {
    BigInteger r;
    r.SetMagnitude(std::move(magnitude), negative);
    return r;
}

BigInteger BigInteger::Special(SpecialValues value) noexcept {
    BigInteger special;
    special.specialValue_ = value;
    return special;
}

const BigInteger& BigInteger::Empty() {
    static const BigInteger value;
    return value;
}
const BigInteger& BigInteger::NaN() {
    static const BigInteger value = Special(SpecialValues::NaN);
    return value;
}
const BigInteger& BigInteger::PositiveInfinity() {
    static const BigInteger value = Special(SpecialValues::PositiveInfinity);
    return value;
}
const BigInteger& BigInteger::NegativeInfinity() {
    static const BigInteger value = Special(SpecialValues::NegativeInfinity);
    return value;
}

// ---- the limb encoding ----------------------------------------------------------------------

std::size_t BigInteger::EncodingWordCount() const noexcept {
    if (specialValue_ != SpecialValues::None) return 0;
    if (sign_ == 0) return 1;
    const std::size_t n = magnitude_.size();
    const Limb top = magnitude_.back();
    const std::size_t bits = n * 64 - Detail::LeadingZeros(top);
    std::size_t words = (bits + 31) / 32;
    if (sign_ < 0 && (bits - 1) % 32 == 0 && bits > 1) {
        // −2^(32·k) needs k words: the words below are zero and read as extended with ones.
        bool powerOfTwo = (top & (top - 1)) == 0;
        for (std::size_t i = 0; powerOfTwo && i + 1 < n; ++i) powerOfTwo = magnitude_[i] == 0;
        if (powerOfTwo) --words;
    }
    return std::max<std::size_t>(words, 1);
}

std::uint32_t BigInteger::EncodingWord(std::size_t index) const noexcept {
    const auto wordOf = [this](std::size_t i) -> std::uint32_t {
        return i / 2 < magnitude_.size() ? static_cast<std::uint32_t>(magnitude_[i / 2] >> (32 * (i % 2))) : 0;
    };
    if (sign_ >= 0) return wordOf(index);
    // Two's complement: zero below the lowest nonzero word, its negation there, inverted above.
    std::size_t lowest = 0;
    while (wordOf(lowest) == 0) ++lowest;
    if (index < lowest) return 0;
    if (index == lowest) return 0u - wordOf(index);
    return ~wordOf(index);
}

BigInteger::operator std::uint32_t() const {
    if (specialValue_ != SpecialValues::None)
        throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValueCast"),
                                                "value");
    return IsZero() ? 0 : EncodingWord(0);
}

BigInteger::operator std::uint64_t() const {
    if (specialValue_ != SpecialValues::None)
        throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValueCast"),
                                                "value");
    if (IsZero()) return 0;
    const std::uint64_t high = EncodingWordCount() > 1 ? EncodingWord(1) : 0;
    return (high << 32) | EncodingWord(0);
}

std::int32_t BigInteger::ToInt32(const BigInteger& value) {
    if (value.IsZero()) return 0;
    if (value.specialValue_ != SpecialValues::None || value.sign_ < 0 || value.magnitude_.size() != 1 ||
        value.magnitude_[0] > 0x7FFFFFFFull)
        throw Base::ArgumentNullException("value", "value");
    return static_cast<std::int32_t>(value.magnitude_[0]);
}

bool BigInteger::GetBit(std::int64_t index) const {
    if (index < 0 || static_cast<std::uint64_t>(index) >= 32 * EncodingWordCount())
        throw Base::IndexOutOfRangeException(ResourceManager::GetMessage("IndexOutRange"), "index");
    const auto i = static_cast<std::size_t>(index);
    return (EncodingWord(i / 32) >> (i % 32)) & 1;
}

std::int32_t BigInteger::GetHashCode() const noexcept {
    if (IsZero()) return 0;
    std::uint32_t hash = sign_ > 0 ? 1 : 0;
    const std::size_t count = EncodingWordCount();
    std::uint32_t carry = 1;  // two's complement of a negative magnitude: inverted, plus one
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t word =
            i / 2 < magnitude_.size() ? static_cast<std::uint32_t>(magnitude_[i / 2] >> (32 * (i % 2))) : 0;
        if (sign_ > 0) {
            hash ^= word;
        } else {
            const std::uint32_t encoded = ~word + carry;
            carry = carry != 0 && word == 0 ? 1 : 0;
            hash ^= encoded;
        }
    }
    return static_cast<std::int32_t>(hash);
}

// ---- predicates --------------------------------------------------------------------------------

bool BigInteger::IsPositiv() const noexcept {
    if (specialValue_ != SpecialValues::None) return specialValue_ == SpecialValues::PositiveInfinity;
    return sign_ > 0;
}

bool BigInteger::IsNegative() const noexcept {
    if (specialValue_ != SpecialValues::None) return specialValue_ != SpecialValues::PositiveInfinity;
    return sign_ < 0;
}

bool BigInteger::IsEven() const noexcept {
    if (specialValue_ != SpecialValues::None) return false;
    return sign_ == 0 || (magnitude_[0] & 1) == 0;
}

bool BigInteger::IsOdd() const noexcept {
    if (specialValue_ != SpecialValues::None) return false;
    return sign_ != 0 && (magnitude_[0] & 1) == 1;
}

bool BigInteger::IsInDomain(const DomainSet& domain) const noexcept {
    const DomainSets set = domain.Set();
    if (set == DomainSets::Natural) return *this >= BigInteger(0);
    if (set == DomainSets::NaturalWithoutZero) return *this > BigInteger(0);
    return true;
}

// ---- arithmetic -------------------------------------------------------------------------------

BigInteger BigInteger::Add(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) {
        if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN) return NaN();
        if (a.specialValue_ != SpecialValues::None && b.specialValue_ != SpecialValues::None)
            return a.specialValue_ == b.specialValue_ ? a : NaN();
        return a.specialValue_ != SpecialValues::None ? a : b;
    }
    if (a.sign_ == 0) return b;
    if (b.sign_ == 0) return a;
    return SignedSum(a, b, b.sign_);
}

BigInteger BigInteger::Subtract(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return Add(a, Negate(b));
    if (a.sign_ == 0) return Negate(b);
    if (b.sign_ == 0) return a;
    return SignedSum(a, b, static_cast<std::int8_t>(-b.sign_));
}

BigInteger BigInteger::SignedSum(const BigInteger& a, const BigInteger& b, std::int8_t bSign) {
    BigInteger r;
    if (a.sign_ == bSign) {
        r.SetMagnitude(AddMagnitudes(a.magnitude_.span(), b.magnitude_.span()), a.sign_ < 0);
        return r;
    }
    const int order = a.CompareMagnitude(b);
    if (order > 0)
        r.SetMagnitude(SubtractMagnitudes(a.magnitude_.span(), b.magnitude_.span()), a.sign_ < 0);
    else if (order < 0)
        r.SetMagnitude(SubtractMagnitudes(b.magnitude_.span(), a.magnitude_.span()), bSign < 0);
    return r;
}

BigInteger BigInteger::Multiply(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) {
        if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN) return NaN();
        if (a.IsZero() || b.IsZero()) return Empty();
        return a.IsNegative() != b.IsNegative() ? NegativeInfinity() : PositiveInfinity();
    }
    BigInteger r;
    if (a.sign_ == 0 || b.sign_ == 0) return r;
    Detail::Multiply(r.magnitude_, a.magnitude_.span(), b.magnitude_.span());
    r.sign_ = a.sign_ != b.sign_ ? -1 : 1;
    return r;
}

BigInteger& BigInteger::operator*=(const BigInteger& b) {
    const bool ordinary = specialValue_ == SpecialValues::None && b.specialValue_ == SpecialValues::None;
    if (ordinary && sign_ != 0 && b.magnitude_.size() == 1 && this != &b) {
        const Limb carry = Detail::Mul1(magnitude_.data(), magnitude_.data(), magnitude_.size(), b.magnitude_[0]);
        if (carry != 0) magnitude_.push_back(carry);
        sign_ = static_cast<std::int8_t>(sign_ * b.sign_);
        return *this;
    }
    return *this = Multiply(*this, b);
}

BigInteger BigInteger::Divide(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) {
        if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN) return NaN();
        if (a.specialValue_ != SpecialValues::None) {
            if (b.specialValue_ != SpecialValues::None || b.IsZero()) return NaN();
            return a.IsNegative() != b.IsNegative() ? NegativeInfinity() : PositiveInfinity();
        }
        return Empty();
    }
    if (b.sign_ == 0) return NaN();
    BigInteger r;
    if (a.sign_ == 0 || a.CompareMagnitude(b) < 0) return r;
    LimbVector quotient;
    Detail::DivRem(&quotient, nullptr, a.magnitude_.span(), b.magnitude_.span());
    r.SetMagnitude(std::move(quotient), a.sign_ != b.sign_);
    return r;
}

BigInteger BigInteger::Mod(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ == SpecialValues::NaN || b.IsZero()) return NaN();
    if (b.specialValue_ != SpecialValues::None) return a;
    if (a.sign_ == 0 || a.CompareMagnitude(b) < 0) return a;
    BigInteger r;
    LimbVector remainder;
    Detail::DivRem(nullptr, &remainder, a.magnitude_.span(), b.magnitude_.span());
    r.SetMagnitude(std::move(remainder), a.sign_ < 0);
    return r;
}

BigInteger BigInteger::Negate(const BigInteger& value) {
    switch (value.specialValue_) {
        case SpecialValues::None: {
            BigInteger r = value;
            r.sign_ = static_cast<std::int8_t>(-r.sign_);
            return r;
        }
        case SpecialValues::PositiveInfinity: return NegativeInfinity();
        case SpecialValues::NegativeInfinity: return PositiveInfinity();
        case SpecialValues::NaN: break;
    }
    return NaN();
}

BigInteger BigInteger::Increment(const BigInteger& value) { return Add(value, BigInteger(1)); }
BigInteger BigInteger::Decrement(const BigInteger& value) { return Subtract(value, BigInteger(1)); }

BigInteger BigInteger::Abs(const BigInteger& value) { return value.IsNegative() ? Negate(value) : value; }

int BigInteger::CompareMagnitude(const BigInteger& other) const noexcept {
    return CompareMagnitudes(magnitude_.span(), other.magnitude_.span());
}

// ---- comparison ---------------------------------------------------------------------------------

bool operator==(const BigInteger& a, const BigInteger& b) noexcept {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return false;
    return a.sign_ == b.sign_ && a.CompareMagnitude(b) == 0;
}

bool operator<(const BigInteger& a, const BigInteger& b) noexcept {
    if (a.specialValue_ == SpecialValues::PositiveInfinity) return false;
    if (a.specialValue_ == SpecialValues::NegativeInfinity)
        return b.specialValue_ != SpecialValues::NaN && b.specialValue_ != SpecialValues::NegativeInfinity;
    if (b.specialValue_ == SpecialValues::PositiveInfinity) return true;
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return false;
    if (a.sign_ != b.sign_) return a.sign_ < b.sign_;
    const int order = a.CompareMagnitude(b);
    return a.sign_ < 0 ? order > 0 : order < 0;
}

std::partial_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept {
    if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN)
        return std::partial_ordering::unordered;
    const auto rank = [](const BigInteger& x) {
        return x.specialValue_ == SpecialValues::PositiveInfinity   ? 1
               : x.specialValue_ == SpecialValues::NegativeInfinity ? -1
                                                                    : 0;
    };
    if (rank(a) != 0 || rank(b) != 0) return rank(a) <=> rank(b);
    if (a.sign_ != b.sign_) return a.sign_ <=> b.sign_;
    const int order = a.CompareMagnitude(b);
    return a.sign_ < 0 ? 0 <=> order : order <=> 0;
}

int BigInteger::CompareTo(const BigInteger& other) const noexcept {
    if (specialValue_ == SpecialValues::NaN) return other.specialValue_ == SpecialValues::NaN ? 0 : 1;
    if (other.specialValue_ == SpecialValues::NaN) return -1;
    if (*this == other) return 0;
    return other < *this ? 1 : -1;
}

int BigInteger::Sgn(const BigInteger& value) {
    const BigInteger zero;
    if (value < zero) return -1;
    if (value > zero) return 1;
    return 0;
}

}  // namespace Mervane::Numerics
