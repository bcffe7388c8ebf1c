#pragma once
// Primality by Miller–Rabin and factoring by Pollard's rho (Brent's variant). Below 3.3·10^24 the
// Miller–Rabin bases are a proven deterministic set; above it more bases make an error vanishingly
// unlikely.
#include <vector>

#include "numerics/BigInteger.h"

namespace Mervane::Numerics::Detail {

// Primality of n ≥ 2.
bool IsPrime(const BigInteger& n);

// Appends the prime factors of n ≥ 2 with multiplicity, in no particular order.
void Factor(const BigInteger& n, std::vector<BigInteger>& factors);

}  // namespace Mervane::Numerics::Detail
