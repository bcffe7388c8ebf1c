#pragma once
// Conversion between magnitudes and digit values in any radix 2 … 2^32. Radices that are not
// powers of two work in chunks (the largest power of the radix that fits a limb), divide and
// conquer by the powers chunk^(2^k) above a threshold; powers of ten are cached per thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

// Upper bound of the digit count of a magnitude of n limbs.
std::size_t MaxDigits(std::size_t limbs, std::uint32_t radix);

// Writes the digit values of a nonzero trimmed magnitude, most significant first and without
// leading zeros, to out (at least MaxDigits long); returns the number written.
template <class Digit>
std::size_t ToDigits(std::span<const Limb> magnitude, std::uint32_t radix, Digit* out);

// The magnitude of digit values (each below radix), most significant first; trimmed.
template <class Digit>
void FromDigits(LimbVector& result, std::span<const Digit> digits, std::uint32_t radix);

extern template std::size_t ToDigits<std::uint8_t>(std::span<const Limb>, std::uint32_t, std::uint8_t*);
extern template std::size_t ToDigits<std::uint32_t>(std::span<const Limb>, std::uint32_t, std::uint32_t*);
extern template void FromDigits<std::uint8_t>(LimbVector&, std::span<const std::uint8_t>, std::uint32_t);
extern template void FromDigits<std::uint32_t>(LimbVector&, std::span<const std::uint32_t>, std::uint32_t);

}  // namespace Mervane::Numerics::Detail
