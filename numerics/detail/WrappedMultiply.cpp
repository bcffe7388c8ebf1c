/*
 * Multiplies and reduces modulo B^n − 1, where limb n counts as limb 0 again. WrappedMultiply
 * takes a cyclic transform when the product wraps and n suits it, otherwise the full product in
 * scratch memory, which is copied out or folded. Transform and fold both end in Canonicalise, so
 * that zero has one representation.
 */
#include "numerics/detail/WrappedMultiply.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "base/Assert.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/NttMultiply.h"
#include "numerics/detail/Scratch.h"
#include "numerics/detail/Thresholds.h"

namespace Mervane::Numerics::Detail {
namespace {

// std::less orders pointers into unrelated arrays too, for which the built-in comparison is
// unspecified.
[[maybe_unused]] bool RangesDisjoint(const Limb* x, std::size_t xn, const Limb* y, std::size_t yn) {
    const std::less<const Limb*> before;
    return !before(x, y + yn) || !before(y, x + xn);
}

// B^n − 1, the second representation of zero, becomes 0.
void Canonicalise(Limb* r, std::size_t n) {
    if (std::all_of(r, r + n, [](Limb limb) { return limb == ~Limb{0}; })) std::fill(r, r + n, Limb{0});
}

}  // namespace

std::size_t WrappedLength(std::size_t limbs) { return limbs >= WrappedNttThreshold ? std::bit_ceil(limbs) : limbs; }

void FoldWrapped(Limb* r, std::size_t n, const Limb* x, std::size_t xn) {
    AC_ASSERT(n >= 1 && xn >= n, "FoldWrapped needs xn >= n >= 1");
    if (r != x) std::copy_n(x, n, r);
    // B^n ≡ 1: every further n limbs add to the low ones, and so does the carry out of the top.
    Limb carry = 0;
    for (std::size_t offset = n; offset < xn; offset += n) {
        const std::size_t length = std::min(n, xn - offset);
        carry += Add(r, r, n, x + offset, length);
    }
    while (carry != 0) carry = Add1(r, r, n, carry);
    // With n = 1 and x = (B − 1, B − 1) the sum leaves B − 2 and carry 1; adding it back gives B −
    // 1, which becomes 0 here.
    Canonicalise(r, n);
}

void WrappedMultiply(Limb* r, std::size_t n, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    AC_ASSERT(bn >= 1 && bn <= an && an <= n, "WrappedMultiply needs 1 <= bn <= an <= n");
    AC_ASSERT(RangesDisjoint(r, n, a, an) && RangesDisjoint(r, n, b, bn),
              "WrappedMultiply's result overlaps an operand");
    // With an + bn at most n nothing wraps around, so the plain product below serves, padded with
    // zeros.
    if (n >= WrappedNttThreshold && std::has_single_bit(n) && an + bn > n) {
        NttMultiplyCyclic(r, n, a, an, b, bn);
        Canonicalise(r, n);
        return;
    }
    Scratch product(an + bn);
    Multiply(product.data(), a, an, b, bn);
    if (an + bn <= n) {
        std::copy_n(product.data(), an + bn, r);
        std::fill(r + an + bn, r + n, Limb{0});  // below B^n − 1 already
        return;
    }
    FoldWrapped(r, n, product.data(), an + bn);
}

}  // namespace Mervane::Numerics::Detail
