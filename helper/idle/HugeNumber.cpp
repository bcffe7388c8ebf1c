/*
 * Wraps one rational in value_ and forwards arithmetic, comparison and text to it. Each in-place
 * operation works out its whole result before assigning it, so an amount may be its own argument,
 * and a calculation that throws leaves the old value. The overloads differ in how the argument
 * becomes a rational and in whether lowest terms are asked for, which is the true passed as the
 * last argument.
 */
#include "helper/idle/HugeNumber.h"

#include <utility>

#include "base/Culture.h"
#include "helper/idle/HugeNumberHelper.h"

namespace Vesk::Helper::Idle {

using Mervane::Numerics::BigInteger;

namespace {

constexpr std::string_view kDecimalDigits = "0123456789";

// The cast to float rounds large values: 16777217 arrives as 16777216.
HugeNumber::BigRational FromInt(int value) { return HugeNumber::BigRational(static_cast<float>(value)); }

}  // namespace

HugeNumber::HugeNumber(BigRational value) : value_(std::move(value)) {}

// Parse ends in the constructor from a rational; if it used this one, the two would call each
// other without end.
HugeNumber::HugeNumber(std::string_view text) : value_(Parse(text).value_) {}

HugeNumber::HugeNumber(float value) : value_(value) {}

// Goes through BigInteger and not FromInt, so every int is kept exactly.
HugeNumber::HugeNumber(int value) : value_(BigInteger(value)) {}

void HugeNumber::Set(const HugeNumber& other) { value_ = other.value_; }

void HugeNumber::Set(float value) { value_ = BigRational(value); }

void HugeNumber::Add(int addition) { value_ = BigRational::Add(value_, FromInt(addition), true); }

// Reducing keeps a balance that is added to over and over from collecting common factors: 1/6 +
// 1/3 is held as 1/2.
void HugeNumber::Add(const BigRational& addition) { value_ = BigRational::Add(value_, addition, true); }

void HugeNumber::Add(const HugeNumber& addition) { Add(addition.value_); }

void HugeNumber::Subtract(float value) { value_ = value_ - BigRational(value); }

// Unlike Add(int), this does not ask for lowest terms.
void HugeNumber::Subtract(int value) { value_ = value_ - FromInt(value); }

void HugeNumber::Subtract(const BigRational& value) { value_ = BigRational::Subtract(value_, value, true); }

void HugeNumber::Subtract(const HugeNumber& value) { Subtract(value.value_); }

void HugeNumber::Multiply(float value) { value_ = value_ * BigRational(value); }

void HugeNumber::Multiply(int value) { value_ = value_ * FromInt(value); }

void HugeNumber::Multiply(const BigRational& value) { value_ = BigRational::Multiply(value_, value, true); }

void HugeNumber::Divide(float value) { value_ = value_ / BigRational(value); }

void HugeNumber::Divide(int value) { value_ = value_ / FromInt(value); }

void HugeNumber::Divide(const BigRational& value) { value_ = BigRational::Divide(value_, value, true); }

HugeNumber HugeNumber::Add(const HugeNumber& huge, float addition) {
    return HugeNumber(huge.value_ + BigRational(addition));
}

HugeNumber HugeNumber::Add(const HugeNumber& huge, int addition) {
    // BigInteger avoids the float step of the in-place Add(int), so adding 16777217 adds just
    // that.
    return HugeNumber(huge.value_ + BigInteger(addition));
}

HugeNumber HugeNumber::Add(const HugeNumber& huge1, const HugeNumber& huge2) {
    return HugeNumber(huge1.value_ + huge2.value_);
}

HugeNumber HugeNumber::Parse(std::string_view text) { return Parse(text, Base::Culture::Current()); }

HugeNumber HugeNumber::Parse(std::string_view text, const Base::Culture& culture) {
    // The base must match the number of symbols in kDecimalDigits.
    return HugeNumber(BigRational::Parse(text, kDecimalDigits, 10, culture));
}

bool HugeNumber::IsEqual(const HugeNumber& other) const { return value_ == other.value_; }

bool HugeNumber::IsGreaterThan(const HugeNumber& other) const { return value_ > other.value_; }

bool HugeNumber::IsGreaterThanOrEqueal(const HugeNumber& other) const { return value_ >= other.value_; }

bool HugeNumber::IsGreaterThan(float other) const { return value_ > BigRational(other); }

bool HugeNumber::IsGreaterThanOrEqueal(float other) const { return value_ >= BigRational(other); }

bool HugeNumber::IsNegative() const { return value_.IsNegative(); }

bool HugeNumber::IsZero() const { return value_.IsZero(); }

float HugeNumber::MultiplicativeInverse(float divider) const {
    constexpr float kUpperBound = 100000.0f;
    constexpr float kLowerBound = 0.000001f;
    // The divider plays no part above the bound. For divider 1 the branches meet, as exactly
    // 100000 goes to the last line and also gives 0.00001.
    if (value_ > BigRational(kUpperBound)) return 0.00001f;
    // The result depends on the divider alone: with divider 2, a value of -5 gives about 2000000.
    if (value_ < BigRational(kLowerBound)) return divider / kLowerBound;
    // The rational is narrowed to double and then to float before dividing: value 8 with divider 2
    // gives 0.25.
    return divider / static_cast<float>(static_cast<double>(value_));
}

std::string HugeNumber::ToString() const { return value_.ToDecimalString(0); }

std::string HugeNumber::ToFloatString(std::uint32_t decimalPlaces) const {
    return value_.ToDecimalString(decimalPlaces);
}

std::string HugeNumber::ToSimplifiedString(std::uint32_t decimalPlaces) const {
    return HugeNumberHelper::GetSimplifiedHugeNumber(*this, decimalPlaces);
}

}  // namespace Vesk::Helper::Idle
