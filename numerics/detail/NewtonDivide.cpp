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
    const std::size_t fn = n + h, vn = vh.size();
    Scratch work(2 * (n + h + 2));
    Limb* f = work.data();
    Limb* correction = f + n + h + 2;
    Multiply(f, d, n, vh.data(), vn);
    std::fill(f + n + vn, f + fn + 1, Limb{0});
    AC_ASSERT(f[fn] <= 1, "the first approximation exceeds the reciprocal");
    for (std::size_t i = 0; i < fn; ++i) f[i] = ~f[i];
    Add1(f, f, fn, 1);  // B^(n+h) − d·(vh − 4), modulo B^(n+h)
    const std::size_t fTop = Trimmed(f + h, fn - h);
    // v = x0 + floor(x0·f / B^(2n)) ≈ vh·B^(n−h) + floor(vh·(f / B^h) / B^h), f's low h limbs dropped.
    v.resize(n + 2);
    std::copy(vh.data(), vh.data() + vn, v.data() + low);
    if (fTop > 0) {
        if (vn >= fTop)
            Multiply(correction, vh.data(), vn, f + h, fTop);
        else
            Multiply(correction, f + h, fTop, vh.data(), vn);
        const std::size_t cn = Trimmed(correction, vn + fTop);
        if (cn > h) Add(v.data(), v.data(), v.size(), correction + h, cn - h);
    }
    v.trim();
    return v;
}

void DivideByReciprocal(Limb* q, Limb* w, const Limb* d, std::size_t n, const LimbVector& v) {
    AC_ASSERT(CompareN(w + n, d, n) < 0, "DivideByReciprocal needs the top half below the divisor");
    // q0 = floor(w_high·v / B^n) ≤ floor(w / d).
    const std::size_t vn = v.size(), wn = Trimmed(w + n, n);
    Scratch work(2 * n + vn + 1);
    Limb* estimate = work.data();
    std::fill_n(q, n, Limb{0});
    if (wn > 0) {
        if (wn >= vn)
            Multiply(estimate, w + n, wn, v.data(), vn);
        else
            Multiply(estimate, v.data(), vn, w + n, wn);
        const std::size_t en = Trimmed(estimate, wn + vn);
        AC_ASSERT(en <= 2 * n, "the quotient estimate exceeds the quotient");
        if (en > n) std::copy(estimate + n, estimate + en, q);
    }
    // w − q0·d, then up by ones.
    const std::size_t qn = Trimmed(q, n);
    if (qn > 0) {
        Limb* product = estimate;
        if (qn >= n)
            Multiply(product, q, qn, d, n);
        else
            Multiply(product, d, n, q, qn);
        Sub(w, w, 2 * n, product, Trimmed(product, qn + n));
    }
    while (w[n] != 0 || CompareN(w, d, n) >= 0) {
        w[n] -= SubN(w, w, d, n);
        Add1(q, q, n, 1);
    }
    std::fill_n(w + n, n, Limb{0});
}

}  // namespace Mervane::Numerics::Detail
