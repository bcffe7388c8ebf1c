#include "numerics/detail/Gcd.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "base/Assert.h"
#include "numerics/detail/Divide.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/Thresholds.h"

namespace Mervane::Numerics::Detail {
namespace {

__extension__ typedef __int128 SignedDoubleLimb;

constexpr unsigned LeadingBits = 63;  // so that a leading digit plus a cofactor fits a limb

std::size_t BitLength(const LimbVector& x) { return x.empty() ? 0 : x.size() * LimbBits - LeadingZeros(x.back()); }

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

// Bits [pos, pos + 128) of x; bits beyond x are zero.
DoubleLimb DoubleBitsAt(const LimbVector& x, std::size_t pos) {
    const std::size_t limb = pos / LimbBits;
    const unsigned offset = pos % LimbBits;
    const auto at = [&x](std::size_t i) { return i < x.size() ? x[i] : Limb{0}; };
    Limb low = at(limb), high = at(limb + 1);
    if (offset != 0) {
        low = (low >> offset) | (high << (LimbBits - offset));
        high = (high >> offset) | (at(limb + 2) << (LimbBits - offset));
    }
    return (static_cast<DoubleLimb>(high) << 64) | low;
}

// Remainders of Euclid's steps on 128 leading bits stay at least this large: the cofactors stay below
// 2^62 (|cofactor| ≤ 2^128 / previous remainder) and so below the remainders, and the full numbers
// reduced by them stay positive.
constexpr DoubleLimb DoubleDigitFloor = DoubleLimb{1} << 66;

// Euclid's algorithm on the leading 128 bits xh ≥ yh of two numbers for as long as the remainders stay
// at least DoubleDigitFloor, and while yh is above stop (a step may end below it).
Cofactors DoubleDigitSteps(DoubleLimb xh, DoubleLimb yh, DoubleLimb stop) {
    Cofactors m;
    while (yh > stop) {
        const DoubleLimb difference = xh - yh;
        const DoubleLimb q = difference < yh ? 1 : xh / yh;
        const DoubleLimb remainder = difference < yh ? difference : xh - q * yh;
        if (remainder < DoubleDigitFloor) break;
        const auto sq = static_cast<std::int64_t>(q);  // below 2^62, as the cofactors
        const std::int64_t a = m.c, b = m.d;
        m.c = m.a - sq * m.c;
        m.d = m.b - sq * m.d;
        m.a = a;
        m.b = b;
        xh = yh;
        yh = remainder;
    }
    return m;
}

// The cofactors of a run of Euclid's steps on the leading bits of x ≥ y that brings y towards `target`
// bits; the identity when the leading bits give none.
Cofactors LeadingSteps(const LimbVector& x, const LimbVector& y, std::size_t target) {
    const std::size_t bits = BitLength(x), gap = bits - BitLength(y);
    if (bits >= 2 * LimbBits && gap < 60) {
        const std::size_t pos = bits - 2 * LimbBits;
        const DoubleLimb stop = target <= pos                 ? 0
                                : target - pos < 2 * LimbBits ? DoubleLimb{1} << (target - pos)
                                                              : ~DoubleLimb{0};
        return DoubleDigitSteps(DoubleBitsAt(x, pos), DoubleBitsAt(y, pos), stop);
    }
    if (bits >= LeadingBits && gap <= 32) {
        const std::size_t pos = bits - LeadingBits;
        return LeadingDigitSteps(BitsAt(x, pos), BitsAt(y, pos));
    }
    return Cofactors{};
}

// p − q − borrow for one limb; the borrow out replaces borrow.
inline Limb SubBorrow(Limb p, Limb q, Limb& borrow) {
    Limb d;
    const Limb b1 = __builtin_sub_overflow(p, q, &d);
    const Limb b2 = __builtin_sub_overflow(d, borrow, &d);
    borrow = b1 | b2;
    return d;
}

// x' = A·x − B·y and y' = D·y − C·x over n limbs (the differences the other way round when
// Flipped), in place, for results known to be non-negative and to fit n limbs; false if they do not.
template <bool Flipped>
bool ApplyMagnitudes(Limb* x, Limb* y, std::size_t n, Limb A, Limb B, Limb C, Limb D) {
    Limb carryAx = 0, carryBy = 0, carryCx = 0, carryDy = 0, borrowX = 0, borrowY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DoubleLimb ax = static_cast<DoubleLimb>(A) * x[i] + carryAx;
        const DoubleLimb by = static_cast<DoubleLimb>(B) * y[i] + carryBy;
        const DoubleLimb cx = static_cast<DoubleLimb>(C) * x[i] + carryCx;
        const DoubleLimb dy = static_cast<DoubleLimb>(D) * y[i] + carryDy;
        carryAx = static_cast<Limb>(ax >> 64);
        carryBy = static_cast<Limb>(by >> 64);
        carryCx = static_cast<Limb>(cx >> 64);
        carryDy = static_cast<Limb>(dy >> 64);
        if (Flipped) {
            x[i] = SubBorrow(static_cast<Limb>(by), static_cast<Limb>(ax), borrowX);
            y[i] = SubBorrow(static_cast<Limb>(cx), static_cast<Limb>(dy), borrowY);
        } else {
            x[i] = SubBorrow(static_cast<Limb>(ax), static_cast<Limb>(by), borrowX);
            y[i] = SubBorrow(static_cast<Limb>(dy), static_cast<Limb>(cx), borrowY);
        }
    }
    if (Flipped) return carryBy == carryAx + borrowX && carryCx == carryDy + borrowY;
    return carryAx == carryBy + borrowX && carryDy == carryCx + borrowY;
}

Limb Magnitude(std::int64_t v) { return v < 0 ? 0 - static_cast<Limb>(v) : static_cast<Limb>(v); }

// Applies the cofactors to the full numbers in place; both results are non-negative. Each row of
// Euclid's cofactors has one entry of each sign, a and d share theirs.
void Apply(LimbVector& x, LimbVector& y, const Cofactors& m) {
    const std::size_t n = x.size();
    y.resize(n);
    const Limb A = Magnitude(m.a), B = Magnitude(m.b), C = Magnitude(m.c), D = Magnitude(m.d);
    [[maybe_unused]] const bool fits = m.a >= 0 && m.d >= 0 ? ApplyMagnitudes<false>(x.data(), y.data(), n, A, B, C, D)
                                                            : ApplyMagnitudes<true>(x.data(), y.data(), n, A, B, C, D);
    AC_ASSERT(fits, "cofactors that do not reduce the numbers");
    x.trim();
    y.trim();
}

// A signed number: magnitude and sign.
struct Signed {
    LimbVector magnitude;
    bool negative = false;
};

// u·x + v·y of signed factors; x and y are magnitudes, negated when asked.
Signed Combine(const Signed& u, std::span<const Limb> x, bool xNegative, const Signed& v, std::span<const Limb> y,
               bool yNegative) {
    LimbVector p, q;
    Multiply(p, u.magnitude.span(), x);
    Multiply(q, v.magnitude.span(), y);
    Signed r;
    const bool pNegative = u.negative != xNegative && !p.empty(), qNegative = v.negative != yNegative && !q.empty();
    if (p.size() < q.size() || (pNegative != qNegative && Compare(p.data(), p.size(), q.data(), q.size()) < 0)) {
        std::swap(p, q);
        r.negative = qNegative;
    } else {
        r.negative = pNegative;
    }
    // |p| ≥ |q| when the signs differ; p is the longer one otherwise.
    r.magnitude.resize_for_overwrite(p.size() + 1);
    if (pNegative == qNegative) {
        r.magnitude[p.size()] = Add(r.magnitude.data(), p.data(), p.size(), q.data(), q.size());
    } else {
        r.magnitude[p.size()] = 0;
        Sub(r.magnitude.data(), p.data(), p.size(), q.data(), q.size());
    }
    r.magnitude.trim();
    if (r.magnitude.empty()) r.negative = false;
    return r;
}

Signed Combine(const Signed& u, const Signed& x, const Signed& v, const Signed& y) {
    return Combine(u, x.magnitude.span(), x.negative, v, y.magnitude.span(), y.negative);
}

Signed Small(std::int64_t value) {
    Signed r;
    if (value != 0) r.magnitude.push_back(value < 0 ? 0 - static_cast<Limb>(value) : static_cast<Limb>(value));
    r.negative = value < 0;
    return r;
}

// The reduction matrix T of a half-gcd step: (x', y') = T·(x, y), det T = ±1.
struct Matrix {
    Signed t00 = Small(1), t01, t10, t11 = Small(1);

    void SwapRows() {
        std::swap(t00, t10);
        std::swap(t01, t11);
    }
    bool IsIdentity() const {
        const auto isOne = [](const Signed& v) {
            return !v.negative && v.magnitude.size() == 1 && v.magnitude[0] == 1;
        };
        return t01.magnitude.empty() && t10.magnitude.empty() && isOne(t00) && isOne(t11);
    }
    // T ← S·T
    void Premultiply(Matrix&& s) {
        if (s.IsIdentity()) return;
        if (IsIdentity()) {
            *this = std::move(s);
            return;
        }
        Signed r00 = Combine(s.t00, t00, s.t01, t10), r01 = Combine(s.t00, t01, s.t01, t11);
        Signed r10 = Combine(s.t10, t00, s.t11, t10), r11 = Combine(s.t10, t01, s.t11, t11);
        t00 = std::move(r00);
        t01 = std::move(r01);
        t10 = std::move(r10);
        t11 = std::move(r11);
    }
    // T ← [[0, 1], [1, −q]]·T for a division step's quotient q.
    void PremultiplyQuotient(LimbVector&& q) {
        const Signed negativeQ{std::move(q), true}, one = Small(1);
        Signed r10 = Combine(one, t00, negativeQ, t10), r11 = Combine(one, t01, negativeQ, t11);
        t00 = std::move(t10);
        t01 = std::move(t11);
        t10 = std::move(r10);
        t11 = std::move(r11);
    }
};

bool Less(const LimbVector& x, const LimbVector& y) { return Compare(x.data(), x.size(), y.data(), y.size()) < 0; }

// One Euclidean step (x, y) ← (y, x mod y), recorded in t when given.
void DivisionStep(LimbVector& x, LimbVector& y, Matrix* t) {
    LimbVector q, r;
    DivRem(t != nullptr ? &q : nullptr, &r, x.span(), y.span());
    if (t != nullptr) t->PremultiplyQuotient(std::move(q));
    x = std::move(y);
    y = std::move(r);
}

// high·2^shift + low for a non-negative high.
Signed AddShifted(const LimbVector& high, std::size_t shift, Signed low) {
    if (high.empty()) return low;
    const LimbVector& l = low.magnitude;
    const std::size_t limbs = shift / LimbBits, n = limbs + high.size() + 1, total = std::max(n, l.size()) + 1;
    Signed r;
    r.magnitude.resize_for_overwrite(total);
    Limb* h = r.magnitude.data();
    std::fill_n(h, limbs, Limb{0});
    if (shift % LimbBits == 0) {
        std::copy_n(high.data(), high.size(), h + limbs);
        h[n - 1] = 0;
    } else {
        h[n - 1] = ShiftLeft(h + limbs, high.data(), high.size(), static_cast<unsigned>(shift % LimbBits));
    }
    std::fill(h + n, h + total, Limb{0});
    const std::size_t hn = Trimmed(h, total);
    if (!low.negative) {
        Add(h, h, total, l.data(), l.size());  // the top limb stays free for the carry
    } else if (Compare(h, hn, l.data(), l.size()) >= 0) {
        Sub(h, h, hn, l.data(), l.size());
    } else {
        Sub(h, l.data(), l.size(), h, hn);
        r.negative = true;
    }
    r.magnitude.trim();
    if (r.magnitude.empty()) r.negative = false;
    return r;
}

// x mod 2^bits.
LimbVector LowBits(const LimbVector& x, std::size_t bits) {
    const std::size_t limbs = std::min(x.size(), (bits + LimbBits - 1) / LimbBits);
    LimbVector r(x.span().first(limbs));
    if (limbs * LimbBits > bits && limbs == (bits + LimbBits - 1) / LimbBits)
        r[limbs - 1] &= (Limb{1} << (bits % LimbBits)) - 1;
    r.trim();
    return r;
}

// (x, y) ← T·(x, y) where (xh, yh) = T·(x >> shift, y >> shift) is known already, so that only
// the low bits take products. The results are made non-negative and ordered by changing the signs
// and order of T's rows: any unimodular T keeps the gcd; the signs and the order only matter for
// the steps after it.
void ApplyMatrix(Matrix& t, LimbVector& x, LimbVector& y, std::size_t shift, const LimbVector& xh,
                 const LimbVector& yh) {
    const LimbVector xl = LowBits(x, shift), yl = LowBits(y, shift);
    Signed nx = AddShifted(xh, shift, Combine(t.t00, xl.span(), false, t.t01, yl.span(), false));
    Signed ny = AddShifted(yh, shift, Combine(t.t10, xl.span(), false, t.t11, yl.span(), false));
    if (nx.negative) {
        t.t00.negative = !t.t00.negative;
        t.t01.negative = !t.t01.negative;
    }
    if (ny.negative) {
        t.t10.negative = !t.t10.negative;
        t.t11.negative = !t.t11.negative;
    }
    x = std::move(nx.magnitude);
    y = std::move(ny.magnitude);
    if (Less(x, y)) {
        std::swap(x, y);
        t.SwapRows();
    }
}

// (u, v) ← (u·p + v·r, u·q + v·s) for one-limb factors with p + r and q + s at most 2^64, so that
// each limb's sum and carry fit two limbs.
void CombineColumns(LimbVector& u, LimbVector& v, Limb p, Limb q, Limb r, Limb s) {
    const std::size_t n = std::max(u.size(), v.size());
    u.resize(n + 1);
    v.resize(n + 1);
    Limb carryU = 0, carryV = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb ui = u[i], vi = v[i];
        const DoubleLimb nu = static_cast<DoubleLimb>(ui) * p + static_cast<DoubleLimb>(vi) * r + carryU;
        const DoubleLimb nv = static_cast<DoubleLimb>(ui) * q + static_cast<DoubleLimb>(vi) * s + carryV;
        u[i] = static_cast<Limb>(nu);
        v[i] = static_cast<Limb>(nv);
        carryU = static_cast<Limb>(nu >> 64);
        carryV = static_cast<Limb>(nv >> 64);
    }
    u[n] = carryU;
    v[n] = carryV;
    u.trim();
    v.trim();
}

// The non-negative matrix M of a run of Euclid's steps, (x, y) = M·(x', y'), grown in place by
// column operations; its inverse is the run's reduction matrix.
class EuclidMatrix {
public:
    EuclidMatrix() {
        m_[0][0].push_back(1);
        m_[1][1].push_back(1);
    }

    // M ← M·[[p, q], [r, s]] for a factor of non-negative one-limb entries and the given determinant sign.
    void Multiply(Limb p, Limb q, Limb r, Limb s, bool negativeDeterminant) {
        constexpr DoubleLimb Limit = DoubleLimb{1} << 64;
        AC_ASSERT(DoubleLimb{p} + r <= Limit && DoubleLimb{q} + s <= Limit, "column factors too large");
        for (auto& row : m_) CombineColumns(row[0], row[1], p, q, r, s);
        negativeDeterminant_ = negativeDeterminant_ != negativeDeterminant;
    }
    // A division step with quotient q: M ← M·[[q, 1], [1, 0]].
    void MultiplyQuotient(const LimbVector& q) {
        if (q.size() == 1) {
            Multiply(q[0], 1, 1, 0, true);
            return;
        }
        for (auto& row : m_) {
            Detail::Multiply(scratch_, row[0].span(), q.span());
            scratch_.resize(std::max(scratch_.size(), row[1].size()) + 1);
            Add(scratch_.data(), scratch_.data(), scratch_.size(), row[1].data(), row[1].size());
            scratch_.trim();
            std::swap(row[1], row[0]);
            std::swap(row[0], scratch_);
        }
        negativeDeterminant_ = !negativeDeterminant_;
    }
    // The inverse of Lehmer's cofactors m, (x', y') = m·(x, y): [[|d|, |b|], [|c|, |a|]].
    void MultiplyInverse(const Cofactors& m) {
        const bool negative = static_cast<SignedDoubleLimb>(m.a) * m.d < static_cast<SignedDoubleLimb>(m.b) * m.c;
        Multiply(Magnitude(m.d), Magnitude(m.b), Magnitude(m.c), Magnitude(m.a), negative);
    }
    void SwapColumns() {
        std::swap(m_[0][0], m_[0][1]);
        std::swap(m_[1][0], m_[1][1]);
        negativeDeterminant_ = !negativeDeterminant_;
    }
    // M⁻¹ = det M · [[m11, −m01], [−m10, m00]].
    Matrix Inverse() && {
        const bool d = negativeDeterminant_;
        return Matrix{Signed{std::move(m_[1][1]), d}, Signed{std::move(m_[0][1]), !d}, Signed{std::move(m_[1][0]), !d},
                      Signed{std::move(m_[0][0]), d}};
    }

private:
    LimbVector m_[2][2];
    LimbVector scratch_;
    bool negativeDeterminant_ = false;
};

// Lehmer's steps until y has at most `target` bits, recorded in t when given.
void LehmerReduce(LimbVector& x, LimbVector& y, std::size_t target, Matrix* t) {
    EuclidMatrix steps;
    LimbVector q, r;
    while (!y.empty() && BitLength(y) > target) {
        const Cofactors m = LeadingSteps(x, y, target);
        if (m.b == 0) {
            // No certain quotient from the leading bits: one full division step.
            DivRem(t != nullptr ? &q : nullptr, &r, x.span(), y.span());
            if (t != nullptr) steps.MultiplyQuotient(q);
            std::swap(x, y);
            std::swap(y, r);
            continue;
        }
        Apply(x, y, m);
        if (t != nullptr) steps.MultiplyInverse(m);
        if (Less(x, y)) {
            std::swap(x, y);
            if (t != nullptr) steps.SwapColumns();
        }
    }
    if (t == nullptr) return;
    t->Premultiply(std::move(steps).Inverse());
}

// x >> bits.
LimbVector ShiftedDown(const LimbVector& x, std::size_t bits) {
    const std::size_t limbs = bits / LimbBits;
    LimbVector r;
    if (limbs >= x.size()) return r;
    r.resize_for_overwrite(x.size() - limbs);
    if (bits % LimbBits == 0)
        std::copy(x.data() + limbs, x.data() + x.size(), r.data());
    else
        ShiftRight(r.data(), x.data() + limbs, r.size(), static_cast<unsigned>(bits % LimbBits));
    r.trim();
    return r;
}

// Bits kept above half of x's length, so that the cofactors stay below the remainders and the
// matrix of the leading bits carries over to the whole numbers. Timed against GMP at 10,000 to
// 100,000 digits, 16 and 32 bits were level and 5 to 10 % faster than 48 and 64.
constexpr std::size_t HalfGcdMargin = 32;

// Reduces x ≥ y until y has about half of x's bits (with the margin), by two recursive reductions
// of leading parts whose matrices are applied to the whole numbers (Schönhage's half-gcd). Records
// the matrix in t when given.
void HalfReduce(LimbVector& x, LimbVector& y, Matrix* t) {
    AC_ASSERT(!Less(x, y), "HalfReduce needs x >= y");
    const std::size_t n = BitLength(x), target = n / 2 + HalfGcdMargin;
    if (y.empty() || BitLength(y) <= target) return;
    if (x.size() < HalfGcdThreshold) {
        LehmerReduce(x, y, target, t);
        return;
    }
    for (int half = 0; half < 2 && !y.empty() && BitLength(y) > target; ++half) {
        // The first leading part is x's upper half; the second is sized so that its own reduction
        // ends near the target.
        const std::size_t m = BitLength(x);
        const std::size_t shift = half == 0 ? n / 2 : (2 * target > m ? 2 * target - m : 0);
        LimbVector xh = ShiftedDown(x, shift), yh = ShiftedDown(y, shift);
        Matrix part;
        HalfReduce(xh, yh, &part);
        ApplyMatrix(part, x, y, shift, xh, yh);
        if (t != nullptr) t->Premultiply(std::move(part));
    }
    while (!y.empty() && BitLength(y) > target) DivisionStep(x, y, t);
}

}  // namespace

void Gcd(LimbVector& result, std::span<const Limb> a, std::span<const Limb> b) {
    LimbVector x(a), y(b);
    if (Compare(x.data(), x.size(), y.data(), y.size()) < 0) std::swap(x, y);
    // Half-gcd reductions, each followed by a division step so that every round makes progress.
    while (y.size() >= HalfGcdThreshold) {
        HalfReduce(x, y, nullptr);
        if (y.empty()) break;
        DivisionStep(x, y, nullptr);
        if (y.empty()) break;
    }
    LehmerReduce(x, y, LimbBits, nullptr);
    if (y.size() == 1) {
        const Limb g = std::gcd(y[0], Mod1(x.data(), x.size(), y[0]));
        x.resize_for_overwrite(1);
        x[0] = g;
    }
    result = std::move(x);
}

}  // namespace Mervane::Numerics::Detail
