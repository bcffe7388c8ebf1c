// BigInteger: shifts, bitwise operations and bit access.
#include "numerics/BigInteger.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "base/Exceptions.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

using Detail::Limb;
using Detail::LimbVector;
using Resources::ResourceManager;

namespace {

// The value in two's complement over n limbs (n above the magnitude's length).
LimbVector TwosComplement(std::span<const Limb> magnitude, bool negative, std::size_t n) {
    LimbVector r;
    r.resize_for_overwrite(n);
    // resize_for_overwrite leaves the limbs unset, so the copy and the fill together must cover
    // all n. Because n exceeds the magnitude's length, at least one limb above it is pure sign:
    // zeros for a positive value, ones for a negative one.
    std::copy(magnitude.begin(), magnitude.end(), r.data());
    std::fill(r.data() + magnitude.size(), r.data() + n, Limb{0});
    // Negation is inversion plus one: −5 becomes ~5 + 1, a low limb ending in FB with every higher
    // limb all ones.
    if (negative) {
        for (std::size_t i = 0; i < n; ++i) r[i] = ~r[i];
        Detail::Add1(r.data(), r.data(), n, 1);
    }
    return r;
}

}  // namespace

void BigInteger::ThrowSpecialOperand() {
    throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValue"), "value");
}

BigInteger BigInteger::LeftShift(const BigInteger& value, std::int64_t shift) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    // INT64_MIN has no positive counterpart, so it is clamped to INT64_MAX; a right shift that far
    // has already moved out every magnitude bit and gives 0 or −1 either way.
    if (shift < 0) return RightShift(value, shift == INT64_MIN ? INT64_MAX : -shift);
    // Zero returns before the size check, so it may be shifted by any count without raising.
    if (value.sign_ == 0 || shift == 0) return value;
    const std::uint64_t bits = value.GetBitLength();
    // Subtracting from the limit avoids overflow in bits + shift, and the first test keeps that
    // subtraction from wrapping below zero.
    if (bits > MaxResultBits || static_cast<std::uint64_t>(shift) > MaxResultBits - bits)
        throw std::length_error("BigInteger too large");
    const std::size_t limbShift = static_cast<std::size_t>(shift) / 64;
    const unsigned bitShift = static_cast<unsigned>(shift % 64);
    const std::size_t n = value.magnitude_.size();
    LimbVector r;
    // The extra top limb takes the bits pushed out of the highest one. A shift of 70 is one whole
    // limb plus 6 bits.
    r.resize_for_overwrite(n + limbShift + 1);
    std::fill(r.data(), r.data() + limbShift, Limb{0});
    if (bitShift == 0) {
        std::copy_n(value.magnitude_.data(), n, r.data() + limbShift);
        r[n + limbShift] = 0;
    } else {
        r[n + limbShift] = Detail::ShiftLeft(r.data() + limbShift, value.magnitude_.data(), n, bitShift);
    }
    // The extra limb may have stayed zero, and a stored magnitude must not have a zero top limb.
    r.trim();
    BigInteger result;
    result.SetMagnitude(std::move(r), value.sign_ < 0);
    return result;
}

BigInteger BigInteger::RightShift(const BigInteger& value, std::int64_t shift) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    if (shift < 0) return LeftShift(value, shift == INT64_MIN ? INT64_MAX : -shift);
    if (value.sign_ == 0 || shift == 0) return value;
    // A negative value rounds toward −∞: −m >> s = −(((m − 1) >> s) + 1).
    const bool negative = value.sign_ < 0;
    LimbVector m = value.magnitude_;
    // For −5 >> 1: 5 − 1 = 4, 4 >> 1 = 2, 2 + 1 = 3, giving −3. For −1 the decrement leaves zero,
    // which trims to no limbs.
    if (negative) {
        Detail::Sub1(m.data(), m.data(), m.size(), 1);
        m.trim();
    }
    const std::size_t limbShift = static_cast<std::uint64_t>(shift) / 64;
    const unsigned bitShift = static_cast<unsigned>(shift % 64);
    LimbVector r;
    // When the shift passes every limb, r stays empty: the result is 0 for a positive value and −1
    // for a negative one.
    if (limbShift < m.size()) {
        const std::size_t n = m.size() - limbShift;
        r.resize_for_overwrite(n);
        if (bitShift == 0)
            std::copy_n(m.data() + limbShift, n, r.data());
        else
            Detail::ShiftRight(r.data(), m.data() + limbShift, n, bitShift);
        r.trim();
    }
    BigInteger result;
    if (negative) {
        // The spare limb gives an empty r something to increment and holds the carry when all
        // limbs are ones, as in −2^128 >> 64, where 2^64 − 1 becomes 2^64.
        r.push_back(0);
        Detail::Add1(r.data(), r.data(), r.size(), 1);
        r.trim();
    }
    result.SetMagnitude(std::move(r), negative);
    return result;
}

BigInteger BigInteger::OnesComplement(const BigInteger& value) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    return Subtract(Negate(value), BigInteger(1));
}

std::uint64_t BigInteger::GetLeadingBits64() const noexcept {
    const std::uint64_t bits = GetBitLength();
    if (bits <= 64) return bits == 0 ? 0 : magnitude_[0];
    const std::size_t top = magnitude_.size() - 1;
    // This is the number of bits used in the top limb, with 0 meaning all 64; that case returns
    // early because a shift by 64 is undefined. With 70 bits, the top 6 are joined by the upper 58
    // of the limb below.
    const unsigned shift = static_cast<unsigned>(bits % 64);
    if (shift == 0) return magnitude_[top];
    return (magnitude_[top] << (64 - shift)) | (magnitude_[top - 1] >> shift);
}

// The operation limb by limb on the infinite two's-complement forms.
template <class Operation>
BigInteger BigInteger::ApplyBitwise(const BigInteger& a, const BigInteger& b, Operation operation) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    // One limb beyond the longer operand keeps a sign limb in both, so a magnitude with bit 63 set
    // is not mistaken for a negative value.
    const std::size_t n = std::max(a.magnitude_.size(), b.magnitude_.size()) + 1;
    LimbVector x = TwosComplement(a.magnitude_.span(), a.sign_ < 0, n);
    const LimbVector y = TwosComplement(b.magnitude_.span(), b.sign_ < 0, n);
    for (std::size_t i = 0; i < n; ++i) x[i] = operation(x[i], y[i]);
    // Both sign limbs are all zeros or all ones, so the operation yields the result's sign there.
    // −6 | 3 gives −5: the top bit is set, and inverting and adding one recovers 5. −6 & 3 gives 2
    // and needs no conversion.
    const bool negative = (x[n - 1] >> 63) != 0;
    if (negative) {
        for (std::size_t i = 0; i < n; ++i) x[i] = ~x[i];
        Detail::Add1(x.data(), x.data(), n, 1);
    }
    x.trim();
    return FromMagnitude(std::move(x), negative);
}

BigInteger BigInteger::Xor(const BigInteger& a, const BigInteger& b) {
    return ApplyBitwise(a, b, std::bit_xor<Limb>());
}
BigInteger BigInteger::BitwiseAnd(const BigInteger& a, const BigInteger& b) {
    return ApplyBitwise(a, b, std::bit_and<Limb>());
}
BigInteger BigInteger::BitwiseOr(const BigInteger& a, const BigInteger& b) {
    return ApplyBitwise(a, b, std::bit_or<Limb>());
}

}  // namespace Mervane::Numerics
