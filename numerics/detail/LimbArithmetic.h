#pragma once
// Linear-time kernels on little-endian limb arrays: addition, subtraction, comparison,
// multiplication by one limb and shifts. Arrays may alias only where a kernel says so.
#include <cstddef>
#include <cstdint>

#include "numerics/detail/LimbVector.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace Mervane::Numerics::Detail {

__extension__ typedef unsigned __int128 DoubleLimb;

constexpr unsigned LimbBits = 64;

#if defined(__x86_64__)
// The carry chains of AddN and SubN in x86-64 assembly: one adc or sbb per limb, four limbs per turn of the
// loop, the carry flag kept across turns (lea, dec, mov and jrcxz leave it alone). Compilers cannot keep
// a carry in the flag register from one iteration to the next. Volatile: callers often drop the carry, and
// the stores must not go with it.
// clang-format off
#define MERVANE_LIMB_CHAIN(op)                                                     \
    Limb carry;                                                                    \
    std::size_t rest = n % 4;                                                      \
    __asm__ volatile(                                                              \
        "xor %k[carry], %k[carry]\n\t"                                             \
        "jrcxz 2f\n"                                                               \
        "1:\n\t"                                                                   \
        "mov (%[a]), %%r8\n\t"                                                     \
        op " (%[b]), %%r8\n\t"                                                     \
        "mov %%r8, (%[r])\n\t"                                                     \
        "lea 8(%[a]), %[a]\n\t"                                                    \
        "lea 8(%[b]), %[b]\n\t"                                                    \
        "lea 8(%[r]), %[r]\n\t"                                                    \
        "dec %%rcx\n\t"                                                            \
        "jnz 1b\n"                                                                 \
        "2:\n\t"                                                                   \
        "mov %[blocks], %%rcx\n\t"                                                 \
        "jrcxz 4f\n"                                                               \
        "3:\n\t"                                                                   \
        "mov (%[a]), %%r8\n\t"                                                     \
        "mov 8(%[a]), %%r9\n\t"                                                    \
        "mov 16(%[a]), %%r10\n\t"                                                  \
        "mov 24(%[a]), %%r11\n\t"                                                  \
        op " (%[b]), %%r8\n\t"                                                     \
        op " 8(%[b]), %%r9\n\t"                                                    \
        op " 16(%[b]), %%r10\n\t"                                                  \
        op " 24(%[b]), %%r11\n\t"                                                  \
        "mov %%r8, (%[r])\n\t"                                                     \
        "mov %%r9, 8(%[r])\n\t"                                                    \
        "mov %%r10, 16(%[r])\n\t"                                                  \
        "mov %%r11, 24(%[r])\n\t"                                                  \
        "lea 32(%[a]), %[a]\n\t"                                                   \
        "lea 32(%[b]), %[b]\n\t"                                                   \
        "lea 32(%[r]), %[r]\n\t"                                                   \
        "dec %%rcx\n\t"                                                            \
        "jnz 3b\n"                                                                 \
        "4:\n\t"                                                                   \
        "adc $0, %k[carry]"                                                        \
        : [carry] "=&r"(carry), [r] "+r"(r), [a] "+r"(a), [b] "+r"(b), "+c"(rest)  \
        : [blocks] "r"(n / 4)                                                      \
        : "r8", "r9", "r10", "r11", "cc", "memory");                               \
    return carry
// clang-format on

// r = a + b over n limbs; returns the carry. r may alias a or b.
inline Limb AddN(Limb* r, const Limb* a, const Limb* b, std::size_t n) noexcept { MERVANE_LIMB_CHAIN("adc"); }

// r = a − b over n limbs; returns the borrow. r may alias a or b.
inline Limb SubN(Limb* r, const Limb* a, const Limb* b, std::size_t n) noexcept { MERVANE_LIMB_CHAIN("sbb"); }

#undef MERVANE_LIMB_CHAIN
#else
// r = a + b over n limbs; returns the carry. r may alias a or b.
inline Limb AddN(Limb* r, const Limb* a, const Limb* b, std::size_t n) noexcept {
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb s = a[i] + b[i];
        const Limb c1 = s < a[i];
        const Limb t = s + carry;
        carry = c1 | (t < s);
        r[i] = t;
    }
    return carry;
}

// r = a − b over n limbs; returns the borrow. r may alias a or b.
inline Limb SubN(Limb* r, const Limb* a, const Limb* b, std::size_t n) noexcept {
    Limb borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb d = a[i] - b[i];
        const Limb b1 = a[i] < b[i];
        const Limb t = d - borrow;
        borrow = b1 | (d < borrow);
        r[i] = t;
    }
    return borrow;
}
#endif

// r = a + b (an limbs) over n limbs; returns the carry. r may alias a.
inline Limb Add1(Limb* r, const Limb* a, std::size_t n, Limb b) noexcept {
    std::size_t i = 0;
    for (; i < n && b != 0; ++i) {
        const Limb t = a[i] + b;
        b = t < b;
        r[i] = t;
    }
    if (r != a)
        for (; i < n; ++i) r[i] = a[i];
    return b;
}

// r = a + b with an ≥ bn; r has an limbs; returns the carry. r may alias a or b.
inline Limb Add(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) noexcept {
    const Limb carry = AddN(r, a, b, bn);
    return Add1(r + bn, a + bn, an - bn, carry);
}

// r = a − b (a has n limbs); returns the borrow. r may alias a.
inline Limb Sub1(Limb* r, const Limb* a, std::size_t n, Limb b) noexcept {
    std::size_t i = 0;
    for (; i < n && b != 0; ++i) {
        const Limb t = a[i] - b;
        b = a[i] < b;
        r[i] = t;
    }
    if (r != a)
        for (; i < n; ++i) r[i] = a[i];
    return b;
}

// r = a − b with an ≥ bn; r has an limbs; returns the borrow. r may alias a or b.
inline Limb Sub(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) noexcept {
    const Limb borrow = SubN(r, a, b, bn);
    return Sub1(r + bn, a + bn, an - bn, borrow);
}

// Sign of a − b over n limbs.
inline int CompareN(const Limb* a, const Limb* b, std::size_t n) noexcept {
    while (n-- > 0)
        if (a[n] != b[n]) return a[n] < b[n] ? -1 : 1;
    return 0;
}

// Sign of a − b for arrays without zero top limbs.
inline int Compare(const Limb* a, std::size_t an, const Limb* b, std::size_t bn) noexcept {
    if (an != bn) return an < bn ? -1 : 1;
    return CompareN(a, b, an);
}

// Number of limbs once zero top limbs are dropped.
inline std::size_t Trimmed(const Limb* a, std::size_t n) noexcept {
    while (n > 0 && a[n - 1] == 0) --n;
    return n;
}

// r = a × b over n limbs; returns the high limb. r may alias a.
inline Limb Mul1(Limb* r, const Limb* a, std::size_t n, Limb b) noexcept {
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DoubleLimb p = static_cast<DoubleLimb>(a[i]) * b + carry;
        r[i] = static_cast<Limb>(p);
        carry = static_cast<Limb>(p >> 64);
    }
    return carry;
}

#if defined(__x86_64__)
// Whether the processor has mulx (BMI2) and adcx/adox (ADX): two carry chains beside a multiplication that
// leaves the flags alone.
inline bool HasMulxAdx() noexcept {
    static const bool has = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) return false;
        return (ebx & (1u << 8)) != 0 && (ebx & (1u << 19)) != 0;  // structured extended features: BMI2, ADX
    }();
    return has;
}

// r += a × b (Subtract false) or r −= a × b (Subtract true) over n ≥ 1 limbs with mulx; returns the carry or
// borrow limb. Each product's low limb takes the previous high limb on the adcx chain and r's limb on the adox
// chain; r − x is computed as the complement of (complement of r) + x, whose carry is the borrow. The index
// runs from −n up to 0 by lea, which leaves both chains alone, and jrcxz ends the loop. Needs HasMulxAdx().
template <bool Subtract>
inline Limb AddMul1Mulx(Limb* r, const Limb* a, std::size_t n, Limb b) noexcept {
    Limb carry, low, high;
    auto index = -static_cast<std::ptrdiff_t>(n);
    __asm__ volatile(
        "xor %k[carry], %k[carry]\n\t"
        "1:\n\t"
        "mulx (%[a], %[i], 8), %[low], %[high]\n\t"
        "adcx %[carry], %[low]\n\t"
        "mov (%[r], %[i], 8), %[carry]\n\t"
        ".if %c[subtract]\n\t"
        "not %[carry]\n\t"
        ".endif\n\t"
        "adox %[carry], %[low]\n\t"
        ".if %c[subtract]\n\t"
        "not %[low]\n\t"
        ".endif\n\t"
        "mov %[low], (%[r], %[i], 8)\n\t"
        "mov %[high], %[carry]\n\t"
        "lea 1(%[i]), %[i]\n\t"
        "jrcxz 2f\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "mov $0, %k[low]\n\t"
        "adcx %[low], %[carry]\n\t"
        "adox %[low], %[carry]"
        : [carry] "=&r"(carry), [low] "=&r"(low), [high] "=&r"(high), [i] "+c"(index)
        : [a] "r"(a + n), [r] "r"(r + n), "d"(b), [subtract] "i"(Subtract ? 1 : 0)
        : "cc", "memory");
    return carry;
}
#endif

// r += a × b over n limbs; returns the carry limb.
inline Limb AddMul1(Limb* r, const Limb* a, std::size_t n, Limb b) noexcept {
#if defined(__x86_64__)
    if (n > 0 && HasMulxAdx()) return AddMul1Mulx<false>(r, a, n, b);
#endif
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DoubleLimb p = static_cast<DoubleLimb>(a[i]) * b + r[i] + carry;
        r[i] = static_cast<Limb>(p);
        carry = static_cast<Limb>(p >> 64);
    }
    return carry;
}

// r[0, n) += a × (b0 + b1·B) over n limbs (r[0, n) = … without Accumulate); the two carry limbs
// go to r[n] and r[n + 1], which are overwritten.
template <bool Accumulate = true>
inline void AddMul2(Limb* r, const Limb* a, std::size_t n, Limb b0, Limb b1) noexcept {
    Limb c0 = 0, c1 = 0;  // pending carry at positions i and i + 1
#pragma GCC unroll 2
    for (std::size_t i = 0; i < n; ++i) {
        const DoubleLimb p0 = static_cast<DoubleLimb>(a[i]) * b0;
        const DoubleLimb p1 = static_cast<DoubleLimb>(a[i]) * b1;
        Limb s, t;
        const Limb k1 = __builtin_add_overflow(Accumulate ? r[i] : Limb{0}, static_cast<Limb>(p0), &s);
        const Limb k2 = __builtin_add_overflow(s, c0, &s);
        r[i] = s;
        Limb k3 = __builtin_add_overflow(static_cast<Limb>(p0 >> 64), static_cast<Limb>(p1), &t);
        k3 += __builtin_add_overflow(t, c1, &t);
        k3 += __builtin_add_overflow(t, k1 + k2, &t);
        c0 = t;
        c1 = static_cast<Limb>(p1 >> 64) + k3;  // the pending carry is below B²
    }
    r[n] = c0;
    r[n + 1] = c1;
}

// r −= a × b over n limbs; returns the borrow limb.
inline Limb SubMul1(Limb* r, const Limb* a, std::size_t n, Limb b) noexcept {
#if defined(__x86_64__)
    if (n > 0 && HasMulxAdx()) return AddMul1Mulx<true>(r, a, n, b);
#endif
    Limb borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DoubleLimb p = static_cast<DoubleLimb>(a[i]) * b + borrow;
        const Limb low = static_cast<Limb>(p);
        borrow = static_cast<Limb>(p >> 64) + (r[i] < low);
        r[i] -= low;
    }
    return borrow;
}

// r = a << shift over n limbs (0 < shift < 64); returns the bits shifted out. r may equal a.
inline Limb ShiftLeft(Limb* r, const Limb* a, std::size_t n, unsigned shift) noexcept {
    const Limb out = a[n - 1] >> (LimbBits - shift);
    for (std::size_t i = n - 1; i > 0; --i) r[i] = (a[i] << shift) | (a[i - 1] >> (LimbBits - shift));
    r[0] = a[0] << shift;
    return out;
}

// r = a >> shift over n limbs (0 < shift < 64); returns the bits shifted out, at the top of
// the limb. r may equal a.
inline Limb ShiftRight(Limb* r, const Limb* a, std::size_t n, unsigned shift) noexcept {
    const Limb out = a[0] << (LimbBits - shift);
    for (std::size_t i = 0; i + 1 < n; ++i) r[i] = (a[i] >> shift) | (a[i + 1] << (LimbBits - shift));
    r[n - 1] = a[n - 1] >> shift;
    return out;
}

inline unsigned LeadingZeros(Limb x) noexcept { return static_cast<unsigned>(__builtin_clzll(x)); }
inline unsigned TrailingZeros(Limb x) noexcept { return static_cast<unsigned>(__builtin_ctzll(x)); }

}  // namespace Mervane::Numerics::Detail
