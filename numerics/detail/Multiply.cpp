#include "numerics/detail/Multiply.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <utility>

#include "base/Assert.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/NttMultiply.h"
#include "numerics/detail/Scratch.h"
#include "numerics/detail/Thresholds.h"
#include "numerics/detail/WrappedMultiply.h"

namespace Mervane::Numerics::Detail {
namespace {

// The limb ranges [x, x + xn) and [y, y + yn) share no limb.
[[maybe_unused]] bool Disjoint(const Limb* x, std::size_t xn, const Limb* y, std::size_t yn) {
    const std::less<const Limb*> before;
    return !before(x, y + yn) || !before(y, x + xn);
}

// Scratch limbs that MultiplyRecursive may use for operands of up to n limbs.
constexpr std::size_t ScratchFor(std::size_t n) { return 8 * n + 64 * 8; }

// Operands of up to this many limbs multiply by a fixed sequence of products, one column at a time.
constexpr std::size_t FixedLimbs = 8;

// r = a × b for AN ≥ BN limbs, column by column (product scanning) into a three-limb accumulator: unrolled
// completely, it leaves no loop and no carry between rows.
template <std::size_t AN, std::size_t BN>
void MultiplyFixed(Limb* r, const Limb* a, const Limb* b) noexcept {
    Limb c0 = 0, c1 = 0, c2 = 0;
#pragma GCC unroll 16
    for (std::size_t k = 0; k + 1 < AN + BN; ++k) {
#pragma GCC unroll 16
        for (std::size_t i = 0; i < AN; ++i) {
            if (i > k || k - i >= BN) continue;
            const DoubleLimb p = static_cast<DoubleLimb>(a[i]) * b[k - i];
            const DoubleLimb sum = ((static_cast<DoubleLimb>(c1) << 64) | c0) + p;
            c2 += sum < p;
            c0 = static_cast<Limb>(sum);
            c1 = static_cast<Limb>(sum >> 64);
        }
        r[k] = c0;
        c0 = c1;
        c1 = c2;
        c2 = 0;
    }
    r[AN + BN - 1] = c0;
}

using FixedProduct = void (*)(Limb*, const Limb*, const Limb*) noexcept;

// kFixedProducts[an − 1][bn − 1] for bn ≤ an ≤ FixedLimbs.
template <std::size_t AN, std::size_t... BNs>
constexpr std::array<FixedProduct, FixedLimbs> FixedRow(std::index_sequence<BNs...>) {
    return {(BNs < AN ? &MultiplyFixed<AN, BNs + 1> : nullptr)...};
}
template <std::size_t... ANs>
constexpr std::array<std::array<FixedProduct, FixedLimbs>, FixedLimbs> FixedTable(std::index_sequence<ANs...>) {
    return {FixedRow<ANs + 1>(std::make_index_sequence<FixedLimbs>())...};
}
constexpr auto kFixedProducts = FixedTable(std::make_index_sequence<FixedLimbs>());

#if defined(__x86_64__)
// r[0, n) += a × b (r[0, n) = a × b without Accumulate) for n ≥ 1 with mulx: each product's low limb takes the
// previous high limb on the adcx chain and r's limb on the adox chain. The n mod 4 first limbs go one at a time,
// the rest four at a time with the high limbs alternating between two registers; the index runs up to zero by lea,
// which leaves both chains alone, and jrcxz ends each loop. Returns the carry limb. Needs HasMulxAdx().
template <bool Accumulate>
Limb AddMul1Unrolled(Limb* r, const Limb* a, std::size_t n, Limb b) noexcept {
    Limb carry, low0, low1, high;
    const std::size_t rest = n % 4;
    auto index = -static_cast<std::ptrdiff_t>(rest);
    // clang-format off
    __asm__ volatile(
        "xor %k[carry], %k[carry]\n\t"
        "jrcxz 2f\n"
        "1:\n\t"
        "mulx (%[a1], %[i], 8), %[low0], %[high]\n\t"
        "adcx %[carry], %[low0]\n\t"
        ".if %c[accumulate]\n\t"
        "adox (%[r1], %[i], 8), %[low0]\n\t"
        ".endif\n\t"
        "mov %[low0], (%[r1], %[i], 8)\n\t"
        "mov %[high], %[carry]\n\t"
        "lea 1(%[i]), %[i]\n\t"
        "jrcxz 2f\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "mov %[blocks], %[i]\n\t"
        "jrcxz 4f\n"
        "3:\n\t"
        "mulx (%[a2], %[i], 8), %[low0], %[high]\n\t"
        "adcx %[carry], %[low0]\n\t"
        ".if %c[accumulate]\n\t"
        "adox (%[r2], %[i], 8), %[low0]\n\t"
        ".endif\n\t"
        "mov %[low0], (%[r2], %[i], 8)\n\t"
        "mulx 8(%[a2], %[i], 8), %[low1], %[carry]\n\t"
        "adcx %[high], %[low1]\n\t"
        ".if %c[accumulate]\n\t"
        "adox 8(%[r2], %[i], 8), %[low1]\n\t"
        ".endif\n\t"
        "mov %[low1], 8(%[r2], %[i], 8)\n\t"
        "mulx 16(%[a2], %[i], 8), %[low0], %[high]\n\t"
        "adcx %[carry], %[low0]\n\t"
        ".if %c[accumulate]\n\t"
        "adox 16(%[r2], %[i], 8), %[low0]\n\t"
        ".endif\n\t"
        "mov %[low0], 16(%[r2], %[i], 8)\n\t"
        "mulx 24(%[a2], %[i], 8), %[low1], %[carry]\n\t"
        "adcx %[high], %[low1]\n\t"
        ".if %c[accumulate]\n\t"
        "adox 24(%[r2], %[i], 8), %[low1]\n\t"
        ".endif\n\t"
        "mov %[low1], 24(%[r2], %[i], 8)\n\t"
        "lea 4(%[i]), %[i]\n\t"
        "jrcxz 4f\n\t"
        "jmp 3b\n"
        "4:\n\t"
        "mov $0, %k[low0]\n\t"
        "adcx %[low0], %[carry]\n\t"
        ".if %c[accumulate]\n\t"
        "adox %[low0], %[carry]\n\t"
        ".endif"
        : [carry] "=&r"(carry), [low0] "=&r"(low0), [low1] "=&r"(low1), [high] "=&r"(high), [i] "+c"(index)
        : [a1] "r"(a + rest), [r1] "r"(r + rest), [a2] "r"(a + n), [r2] "r"(r + n),
          [blocks] "r"(-static_cast<std::ptrdiff_t>(n - rest)), "d"(b), [accumulate] "i"(Accumulate ? 1 : 0)
        : "cc", "memory");
    // clang-format on
    return carry;
}
#endif

void MultiplyBasecase(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    if (an <= FixedLimbs) {
        kFixedProducts[an - 1][bn - 1](r, a, b);
        return;
    }
#if defined(__x86_64__)
    if (HasMulxAdx()) {
        r[an] = AddMul1Unrolled<false>(r, a, an, b[0]);
        for (std::size_t j = 1; j < bn; ++j) r[an + j] = AddMul1Unrolled<true>(r + j, a, an, b[j]);
        return;
    }
#endif
    // Rows of b two at a time; an odd first row is a plain product.
    std::size_t j = 0;
    if (bn % 2 == 1) {
        r[an] = Mul1(r, a, an, b[0]);
        j = 1;
    } else {
        AddMul2<false>(r, a, an, b[0], b[1]);
        j = 2;
    }
    for (; j < bn; j += 2) AddMul2(r + j, a, an, b[j], b[j + 1]);
}

void SquareBasecase(Limb* r, const Limb* a, std::size_t n) {
    if (n <= FixedLimbs) {
        kFixedProducts[n - 1][n - 1](r, a, a);
        return;
    }
    // Off-diagonal products once, doubled, plus the diagonal squares.
    r[0] = 0;
    r[n] = Mul1(r + 1, a + 1, n - 1, a[0]);
    std::fill(r + n + 1, r + 2 * n, Limb{0});
#if defined(__x86_64__)
    if (HasMulxAdx()) {
        for (std::size_t i = 1; i + 1 < n; ++i)
            r[n + i] = AddMul1Unrolled<true>(r + 2 * i + 1, a + i + 1, n - i - 1, a[i]);
    } else
#endif
        for (std::size_t i = 1; i + 1 < n; ++i) r[n + i] = AddMul1(r + 2 * i + 1, a + i + 1, n - i - 1, a[i]);
    r[2 * n - 1] = ShiftLeft(r, r, 2 * n - 1, 1);
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DoubleLimb sq = static_cast<DoubleLimb>(a[i]) * a[i];
        const DoubleLimb low = static_cast<DoubleLimb>(r[2 * i]) + static_cast<Limb>(sq) + carry;
        r[2 * i] = static_cast<Limb>(low);
        const DoubleLimb high =
            static_cast<DoubleLimb>(r[2 * i + 1]) + static_cast<Limb>(sq >> 64) + static_cast<Limb>(low >> 64);
        r[2 * i + 1] = static_cast<Limb>(high);
        carry = static_cast<Limb>(high >> 64);
    }
}

// |x − y| where x has n limbs and y has m ≤ n limbs; r has n limbs. Returns true when x < y.
bool AbsoluteDifference(Limb* r, const Limb* x, std::size_t n, const Limb* y, std::size_t m) {
    if (Trimmed(x + m, n - m) == 0 && CompareN(x, y, m) < 0) {
        SubN(r, y, x, m);
        std::fill(r + m, r + n, Limb{0});
        return true;
    }
    Sub(r, x, n, y, m);
    return false;
}

void MultiplyRecursive(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch);

// a = a1·B^m + a0, b = b1·B^m + b0 with bn > m = ⌈an/2⌉.
void Karatsuba(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
    const bool square = a == b && an == bn;
    const std::size_t m = (an + 1) / 2;
    const std::size_t ah = an - m, bh = bn - m;
    Limb* da = scratch;
    Limb* db = da + m;
    Limb* mid = db + m;
    Limb* sum = mid + 2 * m;
    Limb* next = sum + 2 * m + 1;

    const bool aNegative = AbsoluteDifference(da, a, m, a + m, ah);
    bool midNegative = false;
    if (square) {
        MultiplyRecursive(mid, da, m, da, m, next);
    } else {
        const bool bNegative = AbsoluteDifference(db, b, m, b + m, bh);
        midNegative = aNegative != bNegative;
        MultiplyRecursive(mid, da, m, db, m, next);
    }
    MultiplyRecursive(r, a, m, b, m, next);
    if (ah >= bh)
        MultiplyRecursive(r + 2 * m, a + m, ah, b + m, bh, next);
    else
        MultiplyRecursive(r + 2 * m, b + m, bh, a + m, ah, next);

    // middle = z0 + z2 ∓ (a0 − a1)(b0 − b1) = a0·b1 + a1·b0
    const std::size_t highLength = ah + bh;
    std::copy_n(r, 2 * m, sum);
    sum[2 * m] = Add(sum, sum, 2 * m, r + 2 * m, highLength);
    if (midNegative)
        sum[2 * m] += AddN(sum, sum, mid, 2 * m);
    else
        sum[2 * m] -= SubN(sum, sum, mid, 2 * m);
    Add(r + m, r + m, an + bn - m, sum, std::min(2 * m + 1, an + bn - m));
}

// Exact division by 3 in place.
void DivideExactBy3(Limb* a, std::size_t n) {
    constexpr Limb inverse = 0xAAAAAAAAAAAAAAABull;  // 3 · inverse ≡ 1 (mod 2^64)
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb borrow = a[i] < carry;
        const Limb q = (a[i] - carry) * inverse;
        a[i] = q;
        carry = borrow + (q >= 0x5555555555555556ull) + (q >= 0xAAAAAAAAAAAAAAABull);
    }
}

// Evaluates x = x2·B^2k + x1·B^k + x0 at 1, −1 and 2 (k + 1 limbs each); returns the sign of x(−1).
bool EvaluateToom3(const Limb* x, std::size_t xn, std::size_t k, Limb* at1, Limb* atMinus1, Limb* at2) {
    const Limb* x0 = x;
    const Limb* x1 = x + k;
    const Limb* x2 = x + 2 * k;
    const std::size_t x2n = xn - 2 * k;
    // t = x0 + x2 into at2 (scratch use), then x(1) = t + x1, x(−1) = t − x1.
    Limb* t = at2;
    t[k] = Add(t, x0, k, x2, x2n);
    at1[k] = t[k] + AddN(at1, t, x1, k);
    bool negative;
    if (t[k] == 0 && CompareN(t, x1, k) < 0) {
        SubN(atMinus1, x1, t, k);
        atMinus1[k] = 0;
        negative = true;
    } else {
        atMinus1[k] = t[k] - SubN(atMinus1, t, x1, k);
        negative = false;
    }
    // x(2) = ((2·x2 + x1)·2) + x0
    std::fill(at2, at2 + k + 1, Limb{0});
    std::copy_n(x2, x2n, at2);
    at2[k] = ShiftLeft(at2, at2, k, 1);
    at2[k] += AddN(at2, at2, x1, k);
    at2[k] = (at2[k] << 1) | ShiftLeft(at2, at2, k, 1);
    at2[k] += AddN(at2, at2, x0, k);
    return negative;
}

// Toom-Cook 3-way with the points 0, 1, −1, 2, ∞; bn > 2·k with k = ⌈an/3⌉.
void Toom3(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
    const bool square = a == b && an == bn;
    const std::size_t k = (an + 2) / 3;
    const std::size_t a2n = an - 2 * k, b2n = bn - 2 * k;
    const std::size_t w = 2 * k + 2;  // limbs of a pointwise product
    Limb* a1 = scratch;
    Limb* am1 = a1 + (k + 1);
    Limb* a2 = am1 + (k + 1);
    Limb* b1 = a2 + (k + 1);
    Limb* bm1 = b1 + (k + 1);
    Limb* b2 = bm1 + (k + 1);
    Limb* v1 = b2 + (k + 1);
    Limb* vm1 = v1 + w;
    Limb* v2 = vm1 + w;
    Limb* next = v2 + w;

    bool vm1Negative = EvaluateToom3(a, an, k, a1, am1, a2);
    if (square) {
        MultiplyRecursive(v1, a1, k + 1, a1, k + 1, next);
        MultiplyRecursive(vm1, am1, k + 1, am1, k + 1, next);
        MultiplyRecursive(v2, a2, k + 1, a2, k + 1, next);
        vm1Negative = false;
    } else {
        vm1Negative ^= EvaluateToom3(b, bn, k, b1, bm1, b2);
        MultiplyRecursive(v1, a1, k + 1, b1, k + 1, next);
        MultiplyRecursive(vm1, am1, k + 1, bm1, k + 1, next);
        MultiplyRecursive(v2, a2, k + 1, b2, k + 1, next);
    }
    Limb* v0 = r;            // c0, 2k limbs
    Limb* vinf = r + 4 * k;  // c4, a2n + b2n limbs
    MultiplyRecursive(v0, a, k, b, k, next);
    if (a2n >= b2n)
        MultiplyRecursive(vinf, a + 2 * k, a2n, b + 2 * k, b2n, next);
    else
        MultiplyRecursive(vinf, b + 2 * k, b2n, a + 2 * k, a2n, next);
    const std::size_t infn = a2n + b2n;

    // Interpolation; every intermediate value is non-negative.
    // v2 = (v(2) − v(−1)) / 3 = c1 + c2 + 3c3 + 5c4
    if (vm1Negative)
        AddN(v2, v2, vm1, w);
    else
        SubN(v2, v2, vm1, w);
    DivideExactBy3(v2, w);
    // vm1 = (v(1) − v(−1)) / 2 = c1 + c3
    if (vm1Negative)
        AddN(vm1, v1, vm1, w);
    else
        SubN(vm1, v1, vm1, w);
    ShiftRight(vm1, vm1, w, 1);
    // v1 = v(1) − c0 = c1 + c2 + c3 + c4
    Sub(v1, v1, w, v0, 2 * k);
    // v2 = (v2 − v1) / 2 = c3 + 2c4
    SubN(v2, v2, v1, w);
    ShiftRight(v2, v2, w, 1);
    // v1 = v1 − vm1 − c4 = c2
    SubN(v1, v1, vm1, w);
    Sub(v1, v1, w, vinf, infn);
    // v2 = v2 − 2c4 = c3
    Sub(v2, v2, w, vinf, infn);
    Sub(v2, v2, w, vinf, infn);
    // vm1 = vm1 − c3 = c1
    SubN(vm1, vm1, v2, w);

    const std::size_t rn = an + bn;
    std::fill(r + 2 * k, r + 4 * k, Limb{0});
    const auto addAt = [&](std::size_t offset, const Limb* c) {
        const std::size_t cn = std::min(w, rn - offset);
        Add(r + offset, r + offset, rn - offset, c, Trimmed(c, cn));
    };
    addAt(k, vm1);
    addAt(2 * k, v1);
    addAt(3 * k, v2);
}

void MultiplyRecursive(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
    const bool square = a == b && an == bn;
    if (square) {
        if (an < SquareKaratsubaThreshold)
            SquareBasecase(r, a, an);
        else if (an < SquareToom3Threshold)
            Karatsuba(r, a, an, a, an, scratch);
        else
            Toom3(r, a, an, a, an, scratch);
        return;
    }
    if (bn < KaratsubaThreshold) {
        MultiplyBasecase(r, a, an, b, bn);
        return;
    }
    if (2 * bn <= an + 1) {
        // Unbalanced: multiply b by slices of a of bn limbs each.
        Limb* piece = scratch;
        Limb* next = piece + 2 * bn;
        MultiplyRecursive(r, a, bn, b, bn, next);
        std::size_t done = bn;
        while (done < an) {
            const std::size_t len = std::min(bn, an - done);
            if (len >= bn)
                MultiplyRecursive(piece, a + done, len, b, bn, next);
            else
                MultiplyRecursive(piece, b, bn, a + done, len, next);
            // r[done .. done + bn) already holds the top of the earlier products.
            const Limb carry = AddN(r + done, r + done, piece, bn);
            std::copy_n(piece + bn, len, r + done + bn);
            Add1(r + done + bn, r + done + bn, len, carry);
            done += len;
        }
        return;
    }
    if (bn < Toom3Threshold || 3 * bn <= 2 * an + 6)
        Karatsuba(r, a, an, b, bn, scratch);
    else
        Toom3(r, a, an, b, bn, scratch);
}

// r = a × b (or a², with both halves squares) from the product modulo B^N − 1, N half the transform length the full
// product would take, and the product of the low e = an + bn − N limbs modulo B^e: one cyclic transform of length N and
// a short product instead of a transform of length 2N, for operands just longer than a power of two. Returns false,
// leaving r alone, where that does not pay (e above MaxWrappedExcessNumerator / MaxWrappedExcessDenominator of N) or
// where the top limbs are zero.
bool MultiplyByWrapping(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    const std::size_t n = an + bn, wrap = std::bit_ceil(n - 1) / 2, excess = n - wrap;
    if (an > wrap || excess * MaxWrappedExcessDenominator > wrap * MaxWrappedExcessNumerator || a[an - 1] == 0 ||
        b[bn - 1] == 0)
        return false;
    // P = P0 + P1·B^N with P0 < B^N and P1 < B^e, P1 ≥ 1 as P ≥ B^(n − 2) ≥ B^N; S = P mod (B^N − 1) is P0 + P1 or
    // P0 + P1 − (B^N − 1) (carried), and L = P mod B^e is P0 mod B^e. So P1 = (S − L − carried) mod B^e and
    // P0 = (S − P1 − carried) mod B^N, and only one choice keeps P1 ≥ 1 and P0 in [0, B^N).
    const std::size_t lb = std::min(bn, excess);  // an ≥ n / 2 ≥ excess
    Scratch scratch(wrap + excess + lb);
    Limb* s = scratch.data();
    Limb* low = s + wrap;
    WrappedMultiply(s, wrap, a, an, b, bn);
    Multiply(low, a, excess, b, lb);
    Limb* high = r + wrap;
    SubN(high, s, low, excess);
    const bool carried =
        Trimmed(high, excess) == 0 || (Trimmed(s + excess, wrap - excess) == 0 && CompareN(high, s, excess) > 0);
    if (carried) Sub1(high, high, excess, 1);
    Sub(r, s, wrap, high, excess);
    if (carried) Sub1(r, r, wrap, 1);
    return true;
}

}  // namespace

void Multiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    AC_ASSERT(an >= bn && bn >= 1, "Multiply needs an >= bn >= 1");
    AC_ASSERT(Disjoint(r, an + bn, a, an) && Disjoint(r, an + bn, b, bn), "Multiply's result overlaps an operand");
    const bool square = a == b && an == bn;
    if (bn < KaratsubaThreshold && !square) {
        MultiplyBasecase(r, a, an, b, bn);
        return;
    }
    if (square && an < SquareKaratsubaThreshold) {
        SquareBasecase(r, a, an);
        return;
    }
    const bool huge = square ? an >= SquareNttThreshold
                             : bn >= NttThreshold || (an >= NttLongOperandThreshold && bn >= NttUnbalancedThreshold);
    if (huge) {
        if (MultiplyByWrapping(r, a, an, b, bn)) return;
        NttMultiply(r, a, an, b, bn);
        return;
    }
    Scratch scratch(ScratchFor(an));
    MultiplyRecursive(r, a, an, b, bn, scratch.data());
}

void Multiply(LimbVector& r, std::span<const Limb> a, std::span<const Limb> b) {
    if (a.size() < b.size()) std::swap(a, b);
    if (b.empty()) {
        r.clear();
        return;
    }
    r.resize_for_overwrite(a.size() + b.size());
    Multiply(r.data(), a.data(), a.size(), b.data(), b.size());
    r.trim();
}

}  // namespace Mervane::Numerics::Detail
