/*
 * Implements the non-template helpers: collapsing repeated characters in UTF-8 text, shifting
 * little-endian limb arrays, and splitting a double into an odd mantissa and a power of two. They
 * share no state, and the in-place collapse is built on the one that returns a new string.
 */
#include "numerics/Extensions.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

std::string Extensions::SimplifyChars(std::string_view value, char32_t character) {
    std::string unit;
    Base::Utf8::Append(unit, character);
    std::string result;
    result.reserve(value.size());
    bool lastWasUnit = false;
    for (std::size_t i = 0; i < value.size();) {
        // Compares whole encoded characters, since one may take several bytes. With '-', "a--b-"
        // becomes "a-b-": only adjacent repeats are dropped.
        if (value.substr(i, unit.size()) == unit) {
            if (!lastWasUnit) result += unit;
            lastWasUnit = true;
            i += unit.size();
        } else {
            result += value[i++];
            lastWasUnit = false;
        }
    }
    return result;
}

// The other overload builds a separate string before the assignment, so its view of *instance
// stays valid while it reads.
std::string& Extensions::SimplifyChars(std::string* instance, char32_t character) {
    if (instance == nullptr)
        throw Base::ArgumentNullException(Resources::ResourceManager::GetMessage("ArgNull_Param", "instance"),
                                          "instance");
    *instance = SimplifyChars(std::string_view(*instance), character);
    return *instance;
}

std::vector<std::uint32_t> Extensions::ShiftLeft(const std::vector<std::uint32_t>& data, int shiftVal) {
    if (shiftVal < 0)
        throw Base::ArgumentOutOfRangeException(
            Resources::ResourceManager::GetMessage("ArgOutRang_ParamMustSmaller", "shiftVal", "0"), "shiftVal");
    if (shiftVal == 0) return data;
    // Shifting in steps of at most 32 bits appends a limb exactly when bits leave the top one, so
    // the result is the shifted value in max(old size, limbs the value needs) limbs.
    const std::size_t limbShift = static_cast<std::size_t>(shiftVal) / 32;
    const unsigned bitShift = static_cast<unsigned>(shiftVal) % 32;
    std::vector<std::uint32_t> shifted(data.size() + limbShift + 1, 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Widening to 64 bits keeps the bits that leave the limb: 0x80000000 shifted by 1 puts 0
        // here and carries 1 into the next limb.
        const std::uint64_t wide = static_cast<std::uint64_t>(data[i]) << bitShift;
        shifted[i + limbShift] |= static_cast<std::uint32_t>(wide);
        shifted[i + limbShift + 1] |= static_cast<std::uint32_t>(wide >> 32);
    }
    std::size_t needed = shifted.size();
    while (needed > 0 && shifted[needed - 1] == 0) --needed;
    // Zero limbs already at the top of the input are kept, so the result is never shorter than
    // data.
    shifted.resize(std::max(data.size(), needed));
    return shifted;
}

void Extensions::GetSegments(double value, std::int64_t& mantissa, int& exponent) noexcept {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::int64_t fraction = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 52) - 1));
    if (biasedExponent != 0) {
        mantissa = fraction + (std::int64_t{1} << 52);
        // The bias 1023 plus the 52 fraction bits, because the mantissa is taken as an integer.
        exponent = biasedExponent - 1075;
    } else {
        mantissa = fraction;
        exponent = -1074;
    }
    // Zero has no set bit, so the loop below would never end.
    if (mantissa == 0) return;
    // For 6.0 the mantissa 3 × 2^51 with exponent -50 is reduced to 3 with exponent 1.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    if (std::signbit(value)) mantissa = -mantissa;
}

}  // namespace Mervane::Numerics
