#include "numerics/detail/Divide.h"

#include <algorithm>

#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/NewtonDivide.h"
#include "numerics/detail/Reciprocal.h"
#include "numerics/detail/Scratch.h"
#include "numerics/detail/Thresholds.h"

namespace Mervane::Numerics::Detail {
namespace {

// Knuth's algorithm D on normalised operands. n has nn limbs, its top dn limbs below d; on return
// its low dn limbs hold the remainder. q receives nn − dn limbs. dn ≥ 2.
void DivideSchoolbook(Limb* q, Limb* n, std::size_t nn, const Limb* d, std::size_t dn) {
    const Limb d1 = d[dn - 1], d0 = d[dn - 2];
    const Limb v = Reciprocal3By2(d1, d0);
    for (std::size_t j = nn - dn; j-- > 0;) {
        Limb* w = n + j;  // window of dn + 1 limbs
        Limb qhat;
        if (w[dn] == d1 && w[dn - 1] == d0) {
            qhat = ~Limb{0};
            w[dn] -= SubMul1(w, d, dn, qhat);
        } else {
            Limb r1, r0;
            qhat = Divide3By2(w[dn], w[dn - 1], w[dn - 2], d1, d0, v, r1, r0);
            const Limb borrow = SubMul1(w, d, dn - 2, qhat);
            const Limb b1 = r0 < borrow;
            r0 -= borrow;
            const Limb b2 = r1 < b1;
            r1 -= b1;
            w[dn - 2] = r0;
            w[dn - 1] = r1;
            w[dn] = 0;
            if (b2) {
                --qhat;
                const Limb carry = AddN(w, w, d, dn - 1);
                w[dn - 1] = r1 + d1 + carry;
            }
        }
        q[j] = qhat;
    }
}

// a (2n limbs) ÷ d (n limbs, normalised): the quotient's low n limbs go to q and its high bit is
// returned; the remainder replaces a[0, n) and a[n, 2n) becomes zero. t has n limbs of scratch.
// Divide and conquer by halves of the quotient (Burnikel–Ziegler).
Limb DivideTwoByOne(Limb* q, Limb* a, const Limb* d, std::size_t n, Limb* t) {
    if (n == 1) {
        Limb high = 0;
        if (a[1] >= d[0]) {
            a[1] -= d[0];
            high = 1;
        }
        Limb r;
        q[0] = Divide2By1(a[1], a[0], d[0], Reciprocal2By1(d[0]), r);
        a[0] = r;
        a[1] = 0;
        return high;
    }
    if (n < DivideRecursiveThreshold) {
        Limb high = 0;
        if (CompareN(a + n, d, n) >= 0) {
            SubN(a + n, a + n, d, n);
            high = 1;
        }
        DivideSchoolbook(q, a, 2 * n, d, n);
        return high;
    }
    const std::size_t lo = n / 2, hi = n - lo;
    // Upper hi quotient limbs from the top 2·hi limbs and the divisor's top hi limbs, then the
    // divisor's low limbs are taken off the partial remainder a[lo, lo + n).
    Limb high = DivideTwoByOne(q + lo, a + 2 * lo, d + lo, hi, t);
    Multiply(t, q + lo, hi, d, lo);
    Limb borrow = SubN(a + lo, a + lo, t, n);
    if (high != 0) borrow += SubN(a + n, a + n, d, lo);
    while (borrow != 0) {
        high -= Sub1(q + lo, q + lo, hi, 1);
        borrow -= AddN(a + lo, a + lo, d, n);
    }
    // Lower lo quotient limbs the same way, from a[hi, hi + 2·lo) and the divisor's top lo limbs.
    const Limb lowHigh = DivideTwoByOne(q, a + hi, d + hi, lo, t);
    Multiply(t, d, hi, q, lo);
    borrow = SubN(a, a, t, n);
    if (lowHigh != 0) borrow += SubN(a + lo, a + lo, d, hi);
    while (borrow != 0) {
        Sub1(q, q, lo, 1);
        borrow -= AddN(a, a, d, n);
    }
    return high;
}

// w (dn + k limbs, its top dn limbs below d) ÷ d for k ≤ dn: k quotient limbs to q, the remainder
// to w[0, dn). The top k divisor limbs estimate the quotient; the rest of the divisor corrects it.
void DivideBlock(Limb* q, Limb* w, const Limb* d, std::size_t dn, std::size_t k, Limb* t) {
    if (k == dn) {
        DivideTwoByOne(q, w, d, dn, t);
        return;
    }
    Limb high = DivideTwoByOne(q, w + dn - k, d + dn - k, k, t);
    if (dn - k >= k)
        Multiply(t, d, dn - k, q, k);
    else
        Multiply(t, q, k, d, dn - k);
    Limb borrow = SubN(w, w, t, dn);
    if (high != 0) borrow += SubN(w + k, w + k, d, dn - k);
    while (borrow != 0) {
        high -= Sub1(q, q, k, 1);
        borrow -= AddN(w, w, d, dn);
    }
}

// As DivideSchoolbook, block by block of dn quotient limbs from the top.
// Long divisors divide their full blocks by the divisor's reciprocal, computed once; when the remainder is not
// wanted the last block takes its quotient from the reciprocal of d·B, one limb more precise, without a remainder.
void DivideRecursive(Limb* q, Limb* n, std::size_t nn, const Limb* d, std::size_t dn, bool remainderWanted) {
    Scratch t(dn + 1);
    // Only when there is a full block: a short quotient costs less than the reciprocal.
    const bool byReciprocal = dn >= NewtonDivideThreshold && nn - dn >= dn;
    LimbVector reciprocal;
    std::span<const Limb> v;  // B^(2·dn) / d
    if (byReciprocal && !remainderWanted) {
        t.data()[0] = 0;
        std::copy_n(d, dn, t.data() + 1);
        reciprocal = Reciprocal(t.data(), dn + 1);  // B^(2·dn + 1) / d
        v = reciprocal.span().subspan(1);
    } else if (byReciprocal) {
        reciprocal = Reciprocal(d, dn);
        v = reciprocal.span();
    }
    std::size_t remaining = nn - dn;
    std::size_t k = remaining % dn;
    if (k == 0) k = dn;
    while (remaining > 0) {
        remaining -= k;
        if (byReciprocal && k == dn && remaining == 0 && !remainderWanted &&
            QuotientByReciprocal(q, n, dn, reciprocal.span()))
            break;
        if (byReciprocal && k == dn)
            DivideByReciprocal(q + remaining, n + remaining, d, dn, v);
        else
            DivideBlock(q + remaining, n + remaining, d, dn, k, t.data());
        k = dn;
    }
}

}  // namespace

Limb DivRem1(Limb* q, const Limb* a, std::size_t n, Limb d) {
    const unsigned s = LeadingZeros(d);
    const Limb dn = d << s;
    const Limb v = Reciprocal2By1(dn);
    Limb r = 0;
    if (s == 0) {
        for (std::size_t i = n; i-- > 0;) q[i] = Divide2By1(r, a[i], dn, v, r);
        return r;
    }
    r = a[n - 1] >> (LimbBits - s);
    for (std::size_t i = n; i-- > 0;) {
        const Limb u0 = (a[i] << s) | (i > 0 ? a[i - 1] >> (LimbBits - s) : 0);
        q[i] = Divide2By1(r, u0, dn, v, r);
    }
    return r >> s;
}

Limb Mod1(const Limb* a, std::size_t n, Limb d) {
    const unsigned s = LeadingZeros(d);
    const Limb dn = d << s;
    const Limb v = Reciprocal2By1(dn);
    Limb r = s == 0 ? 0 : a[n - 1] >> (LimbBits - s);
    for (std::size_t i = n; i-- > 0;) {
        const Limb u0 = s == 0 ? a[i] : (a[i] << s) | (i > 0 ? a[i - 1] >> (LimbBits - s) : 0);
        Divide2By1(r, u0, dn, v, r);
    }
    return r >> s;
}

void DivRem(Limb* q, Limb* r, const Limb* a, std::size_t an, const Limb* d, std::size_t dn) {
    if (dn == 1) {
        Limb rem;
        if (q) {
            rem = DivRem1(q, a, an, d[0]);
        } else {
            rem = Mod1(a, an, d[0]);
        }
        if (r) r[0] = rem;
        return;
    }
    const unsigned s = LeadingZeros(d[dn - 1]);
    const std::size_t qn = an - dn + 1;
    Scratch scratch(an + 1 + dn + (q ? 0 : qn));
    Limb* n = scratch.data();
    Limb* dd = n + an + 1;
    Limb* qq = q ? q : dd + dn;
    if (s == 0) {
        std::copy_n(a, an, n);
        n[an] = 0;
        std::copy_n(d, dn, dd);
    } else {
        n[an] = ShiftLeft(n, a, an, s);
        ShiftLeft(dd, d, dn, s);
    }
    if (dn < DivideRecursiveThreshold)
        DivideSchoolbook(qq, n, an + 1, dd, dn);
    else
        DivideRecursive(qq, n, an + 1, dd, dn, r != nullptr);
    if (r) {
        if (s == 0)
            std::copy_n(n, dn, r);
        else
            ShiftRight(r, n, dn, s);
    }
}

void DivRem(LimbVector* q, LimbVector* r, std::span<const Limb> a, std::span<const Limb> d) {
    if (Compare(a.data(), a.size(), d.data(), d.size()) < 0) {
        if (q) q->clear();
        if (r) *r = LimbVector(a);
        return;
    }
    if (q) q->resize_for_overwrite(a.size() - d.size() + 1);
    if (r) r->resize_for_overwrite(d.size());
    DivRem(q ? q->data() : nullptr, r ? r->data() : nullptr, a.data(), a.size(), d.data(), d.size());
    if (q) q->trim();
    if (r) r->trim();
}

}  // namespace Mervane::Numerics::Detail
