#include "numerics/detail/NewtonDivide.h"

#include <algorithm>

#include "base/Assert.h"
#include "numerics/detail/Divide.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/Scratch.h"
#include "numerics/detail/Thresholds.h"
#include "numerics/detail/WrappedMultiply.h"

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
    // f = (B^(2n) − d·x0) / B^(n−h) = B^(n+h) − d·(vh − 4) lies in [0, B^(n+1)), as x0 lies below B^(2n) / d by
    // at most a few units of B^(n−h); so d·(vh − 4) modulo B^N − 1 for N ≥ n + 2 gives it.
    const std::size_t vn = vh.size(), wrap = WrappedLength(n + 2);
    Scratch work(wrap + n + 2);
    Limb* f = work.data();
    Limb* correction = f + wrap;
    WrappedMultiply(f, wrap, d, n, vh.data(), vn);
    for (std::size_t i = 0; i < wrap; ++i) f[i] = ~f[i];  // −d·(vh − 4), then B^(n+h) ≡ B^((n+h) mod N) on top
    const std::size_t top = n + h >= wrap ? n + h - wrap : n + h;
    if (Add1(f + top, f + top, wrap - top, 1) != 0) Add1(f, f, wrap, 1);
    if (std::all_of(f, f + wrap, [](Limb limb) { return limb == ~Limb{0}; }))
        std::fill(f, f + wrap, Limb{0});  // B^N − 1 represents 0
    AC_ASSERT(Trimmed(f, wrap) <= n + 1, "the first approximation exceeds the reciprocal");
    const std::size_t fTop = Trimmed(f + h, n + 1 - h);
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

void DivideByReciprocal(Limb* q, Limb* w, const Limb* d, std::size_t n, std::span<const Limb> v) {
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
    // w − q0·d lies in [0, B^(n+1)), so modulo B^N − 1 for N ≥ n + 2 it is exact; then up by ones.
    const std::size_t qn = Trimmed(q, n);
    if (qn > 0) {
        const std::size_t wrap = WrappedLength(n + 2);
        Scratch wrapped(2 * wrap);
        Limb* product = wrapped.data();
        Limb* remainder = product + wrap;
        WrappedMultiply(product, wrap, d, n, q, qn);
        if (2 * n >= wrap) {
            FoldWrapped(remainder, wrap, w, 2 * n);
        } else {
            std::copy_n(w, 2 * n, remainder);
            std::fill(remainder + 2 * n, remainder + wrap, Limb{0});
        }
        if (SubN(remainder, remainder, product, wrap) != 0) Sub1(remainder, remainder, wrap, 1);  // + B^N − 1
        AC_ASSERT(Trimmed(remainder, wrap) <= n + 1, "the quotient estimate exceeds the quotient");
        std::copy_n(remainder, n + 1, w);
        std::fill(w + n + 1, w + 2 * n, Limb{0});
    }
    while (w[n] != 0 || CompareN(w, d, n) >= 0) {
        w[n] -= SubN(w, w, d, n);
        Add1(q, q, n, 1);
    }
    std::fill_n(w + n, n, Limb{0});
}

bool QuotientByReciprocal(Limb* q, const Limb* w, std::size_t n, std::span<const Limb> extendedReciprocal) {
    // E = floor(w_top·V / B^(n+1)) with w_top = floor(w / B^(n−1)) lies below T = w·B / d by less than c + 3, as
    // w's dropped limbs are worth less than 2 and V's error c less than c. When E's low limb is at least that far
    // below B, floor(T / B) = floor(E / B).
    constexpr Limb Margin = Limb{1} << 32;  // far above c + 3
    const std::size_t vn = extendedReciprocal.size(), wn = Trimmed(w + n - 1, n + 1);
    if (wn == 0) {
        std::fill_n(q, n, Limb{0});
        return true;
    }
    Scratch work(wn + vn);
    Limb* product = work.data();
    if (wn >= vn)
        Multiply(product, w + n - 1, wn, extendedReciprocal.data(), vn);
    else
        Multiply(product, extendedReciprocal.data(), vn, w + n - 1, wn);
    const std::size_t pn = Trimmed(product, wn + vn);
    AC_ASSERT(pn <= 2 * n + 2, "the quotient estimate exceeds the quotient");
    const Limb guard = pn > n + 1 ? product[n + 1] : 0;
    if (guard >= ~Limb{0} - Margin) return false;
    std::fill_n(q, n, Limb{0});
    if (pn > n + 2) std::copy(product + n + 2, product + pn, q);
    return true;
}

}  // namespace Mervane::Numerics::Detail
