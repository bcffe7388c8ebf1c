#include "numerics/detail/Gcd.h"

#include <cstdint>
#include <numeric>
#include <utility>

#include "numerics/detail/Divide.h"
#include "numerics/detail/LimbArithmetic.h"

namespace Mervane::Numerics::Detail {
namespace {

__extension__ typedef __int128 SignedDoubleLimb;

constexpr unsigned LeadingBits = 63;  // so that a leading digit plus a cofactor fits a limb

std::size_t BitLength(const LimbVector& x) { return x.size() * LimbBits - LeadingZeros(x.back()); }

// Bits [pos, pos + LeadingBits) of x; bits beyond x are zero.
Limb BitsAt(const LimbVector& x, std::size_t pos) {
    const std::size_t limb = pos / LimbBits;
    const unsigned offset = pos % LimbBits;
    if (limb >= x.size()) return 0;
    Limb value = x[limb] >> offset;
    if (offset != 0 && limb + 1 < x.size()) value |= x[limb + 1] << (LimbBits - offset);
    return value & ((Limb{1} << LeadingBits) - 1);
}

// Cofactors of Lehmer's step: (x, y) ← (a·x + b·y, c·x + d·y).
struct Cofactors {
    std::int64_t a = 1, b = 0, c = 0, d = 1;
};

// Euclid's algorithm on the leading digits for as long as its quotients are certain to be those of
// the full numbers (Knuth's condition on both bounds of each quotient).
Cofactors LeadingDigitSteps(Limb xh, Limb yh) {
    Cofactors m;
    for (;;) {
        const Limb lowDivisor = yh + static_cast<Limb>(m.c), highDivisor = yh + static_cast<Limb>(m.d);
        if (lowDivisor == 0 || highDivisor == 0) break;
        const Limb q = (xh + static_cast<Limb>(m.a)) / lowDivisor;
        if (q != (xh + static_cast<Limb>(m.b)) / highDivisor) break;
        const auto sq = static_cast<std::int64_t>(q);
        const std::int64_t a = m.c, b = m.d;
        m.c = m.a - sq * m.c;
        m.d = m.b - sq * m.d;
        m.a = a;
        m.b = b;
        const Limb remainder = xh - q * yh;
        xh = yh;
        yh = remainder;
    }
    return m;
}

// Applies the cofactors to the full numbers in place; both results are non-negative.
void Apply(LimbVector& x, LimbVector& y, const Cofactors& m) {
    const std::size_t n = x.size();
    y.resize(n);
    SignedDoubleLimb carryX = 0, carryY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const SignedDoubleLimb xi = x[i], yi = y[i];
        carryX += m.a * xi + m.b * yi;
        carryY += m.c * xi + m.d * yi;
        x[i] = static_cast<Limb>(carryX);
        y[i] = static_cast<Limb>(carryY);
        carryX >>= 64;
        carryY >>= 64;
    }
    x.trim();
    y.trim();
}

}  // namespace

void Gcd(LimbVector& result, std::span<const Limb> a, std::span<const Limb> b) {
    LimbVector x(a), y(b), remainder;
    if (Compare(x.data(), x.size(), y.data(), y.size()) < 0) std::swap(x, y);
    while (y.size() > 1) {
        const std::size_t bits = BitLength(x);
        Cofactors m;
        if (bits - BitLength(y) <= 32) {
            const std::size_t pos = bits - LeadingBits;
            m = LeadingDigitSteps(BitsAt(x, pos), BitsAt(y, pos));
        }
        if (m.b == 0) {
            // No certain quotient from the leading digits: one full division step.
            DivRem(nullptr, &remainder, x.span(), y.span());
            std::swap(x, y);
            std::swap(y, remainder);
            continue;
        }
        Apply(x, y, m);
        if (Compare(x.data(), x.size(), y.data(), y.size()) < 0) std::swap(x, y);
    }
    if (y.size() == 1) {
        const Limb g = std::gcd(y[0], Mod1(x.data(), x.size(), y[0]));
        x.resize_for_overwrite(1);
        x[0] = g;
    }
    result = std::move(x);
}

}  // namespace Mervane::Numerics::Detail
