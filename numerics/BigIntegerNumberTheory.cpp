// BigInteger: powers, factorials, divisors, prime factors and roots.
#include "numerics/BigInteger.h"

#include <bit>
#include <stdexcept>
#include <vector>

#include "base/Exceptions.h"
#include "numerics/ListSet.h"
#include "numerics/detail/Divide.h"
#include "numerics/detail/Gcd.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/Primality.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

using Detail::Limb;
using Detail::LimbVector;
using Resources::ResourceManager;

namespace {

// Zero becomes a vector without limbs, the form a zero magnitude has in this class; any other
// value takes one limb.
LimbVector FromUnsigned(unsigned long long value) {
    LimbVector limbs;
    if (value != 0) limbs.push_back(value);
    return limbs;
}

bool IsOne(std::span<const Limb> m) { return m.size() == 1 && m[0] == 1; }

// Product of the packed factors [begin, end) by a balanced tree.
LimbVector ProductTree(const std::vector<Limb>& factors, std::size_t begin, std::size_t end) {
    // The range must hold at least one factor, because an empty one would recurse without end.
    // Halving keeps both operands of a product near the same length.
    if (end - begin == 1) return FromUnsigned(factors[begin]);
    const std::size_t mid = begin + (end - begin) / 2;
    const LimbVector left = ProductTree(factors, begin, mid);
    const LimbVector right = ProductTree(factors, mid, end);
    LimbVector product;
    Detail::Multiply(product, left.span(), right.span());
    return product;
}

// Square and multiply from the highest set bit down, starting at 1. Exponent 13 is 1101 in binary,
// so the result runs through b, b³, b⁶ and b¹³. Exponent 0 has no set bit, the loop is skipped and
// 1 comes back.
LimbVector Power(std::span<const Limb> base, std::uint64_t exponent) {
    LimbVector result = FromUnsigned(1), scratch;
    for (int bit = 63 - std::countl_zero(exponent); bit >= 0; --bit) {
        Detail::Multiply(scratch, result.span(), result.span());
        std::swap(result, scratch);
        if ((exponent >> bit) & 1) {
            Detail::Multiply(scratch, result.span(), base);
            std::swap(result, scratch);
        }
    }
    return result;
}

}  // namespace

// Special operands and the bases 0, 1 and −1 are settled first, so the limb code at the end needs
// no cases for them. The order matters: NaN wins over everything, and a zero exponent then gives 1
// even for a zero or infinite base.
BigInteger BigInteger::Pow(const BigInteger& base, const BigInteger& exponent) {
    if (base.specialValue_ == SpecialValues::NaN || exponent.specialValue_ == SpecialValues::NaN) return NaN();
    const bool baseIsOne = base == BigInteger(1);
    if (exponent.specialValue_ == SpecialValues::PositiveInfinity)
        return base.IsZero() ? Empty() : baseIsOne ? BigInteger(1) : PositiveInfinity();
    if (exponent.specialValue_ == SpecialValues::NegativeInfinity)
        return base.IsZero() ? NaN() : baseIsOne ? BigInteger(1) : Empty();
    if (exponent.IsZero()) return BigInteger(1);
    const bool oddExponent = exponent.IsOdd();
    // Only 1 and −1 have an integer as reciprocal: (−1)^−3 is −1. Zero gives NaN, and what is
    // left, such as 2^−1, gives Empty().
    if (exponent.sign_ < 0) {
        if (base.IsZero()) return NaN();
        if (baseIsOne) return BigInteger(1);
        if (base == BigInteger(-1)) return oddExponent ? BigInteger(-1) : BigInteger(1);
        return Empty();
    }
    if (base.specialValue_ != SpecialValues::None)
        return base.IsNegative() && oddExponent ? NegativeInfinity() : PositiveInfinity();
    const bool negative = base.sign_ < 0 && oddExponent;
    // These bases must leave here: zero has no top limb for back(), and a magnitude of 1 has bit
    // length 1, which would make the divisor bits − 1 in the size test zero.
    if (base.IsZero() || IsOne(base.magnitude_.span())) return FromMagnitude(LimbVector(base.magnitude_), negative);
    const std::uint64_t bits = base.magnitude_.size() * 64 - Detail::LeadingZeros(base.magnitude_.back());
    // base^e has at least e·(bits − 1) + 1 bits.
    if (exponent.magnitude_.size() > 1 || exponent.magnitude_[0] > (MaxResultBits - 1) / (bits - 1))
        throw std::length_error("BigInteger too large");
    const std::uint64_t e = exponent.magnitude_[0];
    // base = odd · 2^t: the power of two becomes a shift.
    std::size_t zeroLimbs = 0;
    while (base.magnitude_[zeroLimbs] == 0) ++zeroLimbs;
    // Base 40 is 5 · 2³, so t is 3; 40² is then 5² shifted left by 3 · 2 bits, 25 · 64 = 1600.
    const std::uint64_t t = zeroLimbs * 64 + Detail::TrailingZeros(base.magnitude_[zeroLimbs]);
    const BigInteger odd = RightShift(Abs(base), static_cast<std::int64_t>(t));
    BigInteger result = IsOne(odd.magnitude_.span()) ? BigInteger(negative ? -1 : 1)
                                                     : FromMagnitude(Power(odd.magnitude_.span(), e), negative);
    // t is at most bits − 1, so the size test also keeps t · e below MaxResultBits.
    return t == 0 ? result : LeftShift(result, static_cast<std::int64_t>(t * e));
}

BigInteger BigInteger::Factorial(const BigInteger& n) {
    if (n.specialValue_ == SpecialValues::PositiveInfinity) return PositiveInfinity();
    if (n.specialValue_ != SpecialValues::None || n.sign_ < 0) return NaN();
    // Zero has no limbs and counts as 0. The size test that follows divides instead of multiplying
    // count by its bit length, so it cannot overflow.
    const std::uint64_t count = n.magnitude_.empty() ? 0 : n.magnitude_[0];
    // n! has fewer than n·log2(n) bits.
    if (n.magnitude_.size() > 1 || (count > 0 && count > MaxResultBits / (64 - Detail::LeadingZeros(count))))
        throw std::length_error("BigInteger too large");
    if (count < 2) return BigInteger(1);
    // Consecutive factors packed into limbs, then multiplied by a balanced tree.
    std::vector<Limb> packed;
    Limb current = 1;
    for (std::uint64_t k = 2; k <= count; ++k) {
        const Detail::DoubleLimb product = static_cast<Detail::DoubleLimb>(current) * k;
        // The limb is full: 20! still fits in 64 bits but 20! · 21 does not, so 20! is stored and
        // packing goes on from 21.
        if ((product >> 64) != 0) {
            packed.push_back(current);
            current = k;
        } else {
            current = static_cast<Limb>(product);
        }
    }
    // The unfinished limb goes in too, so packed has at least one entry, as ProductTree needs.
    packed.push_back(current);
    return FromMagnitude(ProductTree(packed, 0, packed.size()), false);
}

// Works on magnitudes, so the result is positive whatever the signs: −12 and 18 give 6. One zero
// yields the other operand's absolute value, while two zeros have no greatest divisor and throw.
BigInteger BigInteger::GreatestCommonDivisor(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return NaN();
    if (a.IsZero() && b.IsZero())
        throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_GCDConatinsOnlyZero"));
    if (a.IsZero()) return Abs(b);
    if (b.IsZero()) return Abs(a);
    if (IsOne(a.magnitude_.span()) || IsOne(b.magnitude_.span())) return BigInteger(1);
    LimbVector g;
    Detail::Gcd(g, a.magnitude_.span(), b.magnitude_.span());
    return FromMagnitude(std::move(g), false);
}

BigInteger BigInteger::GreatestCommonDivisor(std::span<const BigInteger> numbers) {
    // Zero stands for no nonzero number seen yet. Zeros are skipped, so an empty or all-zero list
    // leaves g at zero and throws after the loop.
    BigInteger g;
    for (const BigInteger& x : numbers) {
        if (x.specialValue_ != SpecialValues::None) return NaN();
        if (x.IsZero()) continue;
        g = g.IsZero() ? Abs(x) : GreatestCommonDivisor(g, x);
    }
    if (g.IsZero()) throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_GCDConatinsOnlyZero"));
    return g;
}

BigInteger BigInteger::GreatestCommonDivisor(const ListSet<BigInteger>& numbers) {
    return GreatestCommonDivisor(std::span<const BigInteger>(std::to_address(numbers.begin()), numbers.Count()));
}

BigInteger BigInteger::SmallestCommonMultiple(const ListSet<BigInteger>& numbers) {
    return SmallestCommonMultiple(std::span<const BigInteger>(std::to_address(numbers.begin()), numbers.Count()));
}

BigInteger BigInteger::SmallestCommonMultiple(std::span<const BigInteger> numbers) {
    if (numbers.empty())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "numbers.Length", "0"), "numbers");
    BigInteger multiple(1);
    for (const BigInteger& x : numbers) {
        if (x.IsZero()) throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_SCMContainsZero"));
        if (x.specialValue_ != SpecialValues::None) return NaN();
        // Dividing before multiplying is exact and keeps the intermediate value small: 4 and −6
        // have divisor 2, so 4 / 2 · 6 gives 12. Abs keeps the multiple positive.
        multiple = multiple / GreatestCommonDivisor(multiple, x) * Abs(x);
    }
    return multiple;
}

// Collects the prime factors in ascending order, each as often as it divides n. The number 1 has
// none and gives Empty().
ListSet<BigInteger> BigInteger::PrimeFactors(const BigInteger& n) {
    if (n.specialValue_ != SpecialValues::None || n.sign_ <= 0) return ListSet<BigInteger>::NaN();
    std::vector<BigInteger> factors;
    // Trial division by small odd numbers, then Pollard's rho for what remains.
    constexpr Limb TrialLimit = 1000;
    LimbVector rest = n.magnitude_;
    const auto divideOut = [&](Limb p) {
        LimbVector quotient;
        quotient.resize_for_overwrite(rest.size());
        while (!IsOne(rest.span()) && Detail::Mod1(rest.data(), rest.size(), p) == 0) {
            Detail::DivRem1(quotient.data(), rest.data(), rest.size(), p);
            std::copy_n(quotient.data(), rest.size(), rest.data());
            rest.trim();
            factors.emplace_back(p);
        }
    };
    divideOut(2);
    for (Limb p = 3; p < TrialLimit && !IsOne(rest.span()); p += 2) {
        // No divisor below p is left, so a rest smaller than p² is prime. For 360, the factors 2,
        // 2, 2, 3, 3 leave 5, and at p = 5 the test 25 > 5 ends the loop.
        if (rest.size() == 1 && p * p > rest[0]) break;
        divideOut(p);
    }
    if (!IsOne(rest.span())) {
        // Factors found by trial are ascending and smaller than those still in rest, so sorting
        // only the added tail puts the whole list in order.
        const std::size_t trialCount = factors.size();
        Detail::Factor(FromMagnitude(std::move(rest), false), factors);
        std::sort(factors.begin() + static_cast<std::ptrdiff_t>(trialCount), factors.end());
    }
    if (factors.empty()) return ListSet<BigInteger>::Empty();
    return ListSet<BigInteger>(true, std::span<const BigInteger>(factors));
}

BigInteger BigInteger::Min(std::span<const BigInteger> numbers) {
    if (numbers.empty())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "numbers.Length", "0"), "numbers");
    // Only a strictly smaller number replaces the best one, so the first of equals is returned.
    const BigInteger* best = &numbers[0];
    for (const BigInteger& x : numbers)
        if (x.CompareTo(*best) < 0) best = &x;
    return *best;
}

BigInteger BigInteger::Max(std::span<const BigInteger> numbers) {
    if (numbers.empty())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "numbers.Length", "0"), "numbers");
    const BigInteger* best = &numbers[0];
    for (const BigInteger& x : numbers)
        if (x.CompareTo(*best) > 0) best = &x;
    return *best;
}

std::int64_t BigInteger::Log10(const BigInteger& value) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    if (value.IsZero()) return 0;
    const BigInteger magnitude = Abs(value);
    const std::uint64_t bits = value.magnitude_.size() * 64 - Detail::LeadingZeros(value.magnitude_.back());
    // 10^d ≤ |value| < 10^(d + 1); the estimate is off by at most one.
    auto d = static_cast<std::int64_t>(static_cast<double>(bits - 1) * 0.30102999566398120);
    const BigInteger ten(10);
    BigInteger power = Pow(ten, BigInteger(d));
    // The floating-point estimate is corrected with exact integers in both directions. For 1000,
    // which has 10 bits, 9 · 0.30103 gives 2; power is 100, the next power 1000 does not pass the
    // value, and d becomes 3.
    while (power > magnitude) {
        power = power / ten;
        --d;
    }
    for (BigInteger next = power * ten; next <= magnitude; next = next * ten) ++d;
    return d;
}

BigInteger BigInteger::CubeRoot(const BigInteger& value) {
    if (value.specialValue_ != SpecialValues::None) return value;
    if (value.sign_ < 0) return Negate(CubeRoot(Negate(value)));
    if (value.IsZero() || IsOne(value.magnitude_.span())) return value;
    // Newton's iteration from above: y := (2y + x ÷ y²) ÷ 3 until it stops decreasing.
    const std::uint64_t bits = value.magnitude_.size() * 64 - Detail::LeadingZeros(value.magnitude_.back());
    // The start is 2 to the power bits / 3 rounded up, which lies above the root because value is
    // below 2^bits. For 30, with 5 bits, it is 4.
    BigInteger y = LeftShift(BigInteger(1), static_cast<std::int64_t>((bits + 2) / 3));
    const BigInteger two(2), three(3);
    for (;;) {
        const BigInteger next = (two * y + value / (y * y)) / three;
        // From above, the steps fall until they reach the root rounded down. For 30, y goes 4, 3,
        // and next is 3 again.
        if (next >= y) return y;
        y = next;
    }
}

}  // namespace Mervane::Numerics
