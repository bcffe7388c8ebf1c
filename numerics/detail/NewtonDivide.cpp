#include "numerics/detail/NewtonDivide.h"

#include <algorithm>

#include "base/Assert.h"
#include "numerics/detail/Divide.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/Scratch.h"
#include "numerics/detail/Thresholds.h"

namespace Mervane::Numerics::Detail {

// Every approximation stays below the true reciprocal, so that the quotients estimated with it
// are too small by a few units at most and only need correcting upward.
LimbVector Reciprocal(const Limb* d, std::size_t n) {
    AC_ASSERT(n >= 1 && (d[n - 1] >> (LimbBits - 1)) == 1, "Reciprocal needs a normalised divisor");
    LimbVector v;
    if (n <= ReciprocalBaseThreshold) {
        // floor(B^(2n) / d) by long division.
        Scratch numerator(2 * n + 1);
        std::fill_n(numerator.data(), 2 * n, Limb{0});
        numerator.data()[2 * n] = 1;
        v.resize_for_overwrite(n + 2);
        DivRem(v.data(), nullptr, numerator.data(), 2 * n + 1, d, n);
        v.trim();
        return v;
    }
    // From the reciprocal of the top h limbs, h > n / 2 + 1 so that Newton's step leaves an error
    // far below one unit: x0 = (vh − 4)·B^(n−h) ≤ B^(2n) / d.
    const std::size_t h = (n + 1) / 2 + 1, low = n - h;
    LimbVector vh = Reciprocal(d + low, h);
    Sub1(vh.data(), vh.data(), vh.size(), 4);
    vh.trim();
    // f = (B^(2n) − d·x0) / B^(n−h) = B^(n+h) − d·(vh − 4) ≥ 0.
    LimbVector product;
    Multiply(product, {d, n}, vh.span());
    const std::size_t fn = n + h;
    product.resize(std::max(product.size(), fn));
    AC_ASSERT(product.size() == fn || product[fn] <= 1, "the first approximation exceeds the reciprocal");
    for (std::size_t i = 0; i < fn; ++i) product[i] = ~product[i];
    Add1(product.data(), product.data(), fn, 1);  // B^(n+h) − product, modulo B^(n+h)
    product.resize(fn);
    product.trim();
    // v = x0 + floor(x0·f / B^(2n)) ≈ vh·B^(n−h) + floor(vh·(f / B^h) / B^h), f's low h limbs dropped.
    v.resize(n + 2);
    std::copy(vh.data(), vh.data() + vh.size(), v.data() + low);
    if (product.size() > h) {
        LimbVector correction;
        Multiply(correction, vh.span(), {product.data() + h, product.size() - h});
        if (correction.size() > h)
            Add(v.data(), v.data(), v.size(), correction.data() + h, correction.size() - h);
    }
    v.trim();
    return v;
}

void DivideByReciprocal(Limb* q, Limb* w, const Limb* d, std::size_t n, const LimbVector& v) {
    AC_ASSERT(CompareN(w + n, d, n) < 0, "DivideByReciprocal needs the top half below the divisor");
    // q0 = floor(w_high·v / B^n) ≤ floor(w / d).
    LimbVector estimate, product;
    Multiply(estimate, {w + n, Trimmed(w + n, n)}, v.span());
    std::fill_n(q, n, Limb{0});
    if (estimate.size() > n) std::copy(estimate.data() + n, estimate.data() + std::min(estimate.size(), 2 * n), q);
    AC_ASSERT(estimate.size() <= 2 * n || estimate[2 * n] == 0, "the quotient estimate exceeds the quotient");
    // w − q0·d, then up by ones.
    Multiply(product, {q, Trimmed(q, n)}, {d, n});
    Sub(w, w, 2 * n, product.data(), product.size());
    while (w[n] != 0 || CompareN(w, d, n) >= 0) {
        w[n] -= SubN(w, w, d, n);
        Add1(q, q, n, 1);
    }
    std::fill_n(w + n, n, Limb{0});
}

}  // namespace Mervane::Numerics::Detail
