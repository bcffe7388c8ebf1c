#pragma once
// Short ways to write rationals in the tables of the BigRational tests.
#include "numerics/BigRational.h"

namespace RationalTest {

using Mervane::Numerics::BigInteger;
using Mervane::Numerics::BigRational;

inline BigRational Q(long long numerator, long long denominator = 1) {
    return BigRational(BigInteger(numerator), BigInteger(denominator));
}
inline const BigRational& NaN() { return BigRational::NaN(); }
inline const BigRational& PosInf() { return BigRational::PositiveInfinity(); }
inline const BigRational& NegInf() { return BigRational::NegativeInfinity(); }

}  // namespace RationalTest
