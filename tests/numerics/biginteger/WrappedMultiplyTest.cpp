// Products modulo B^n − 1 against GMP (the full product reduced by mpz_tdiv_r): lengths around the cyclic
// transform's threshold, powers of two and others, products that do not wrap, squares, and operands whose
// residue is zero, which must come out as 0 rather than B^n − 1.
#include <gmp.h>
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "numerics/detail/Thresholds.h"
#include "numerics/detail/WrappedMultiply.h"
#include "tests/numerics/biginteger/GmpPeer.h"

namespace Mervane::Numerics::Detail {
namespace {

// x mod (B^n − 1) as n limbs, by GMP.
std::vector<Limb> Reduced(const std::vector<Limb>& x, std::size_t n) {
    mpz_t value, modulus;
    mpz_init(value);
    mpz_init(modulus);
    mpz_import(value, x.size(), -1, sizeof(Limb), 0, 0, x.data());
    mpz_ui_pow_ui(modulus, 2, 64 * n);
    mpz_sub_ui(modulus, modulus, 1);
    mpz_tdiv_r(value, value, modulus);
    std::vector<Limb> r(n, 0);
    std::size_t count = 0;
    mpz_export(r.data(), &count, -1, sizeof(Limb), 0, 0, value);
    mpz_clear(value);
    mpz_clear(modulus);
    return r;
}

TEST(WrappedMultiply, MatchesGmpAroundTheCyclicThreshold) {
    std::mt19937_64 random(3);
    // The shortest cyclic transform, the power of two at or above the threshold.
    const std::size_t t = WrappedLength(WrappedNttThreshold);
    ASSERT_EQ(WrappedLength(WrappedNttThreshold - 1), WrappedNttThreshold - 1);
    ASSERT_EQ(t, std::bit_ceil(WrappedNttThreshold));
    const std::size_t u = WrappedNttThreshold;
    // (n, an, bn); n = t and 2t are cyclic transforms, the others fold a full product.
    const std::size_t shapes[][3] = {{u - 1, u - 1, u - 1},
                                     {u, u, u - 5},
                                     {t, t, t},
                                     {t, t, 1},
                                     {t, t / 2 + 1, t / 2},
                                     {t, t / 2, t / 2},
                                     {t - 1, t - 1, t - 1},
                                     {t + 1, t + 1, t},
                                     {2 * t, 2 * t, t + 3},
                                     {2 * t, 1500, 700},
                                     {3 * t, 3 * t, 2 * t},
                                     {7, 7, 5},
                                     {1, 1, 1}};
    for (const bool allOnes : {false, true})
        for (const auto& shape : shapes) {
            const std::size_t n = shape[0];
            std::vector<Limb> a(shape[1]), b(shape[2]);
            for (Limb& limb : a) limb = allOnes ? ~Limb{0} : random();
            for (Limb& limb : b) limb = allOnes ? ~Limb{0} : random();
            std::vector<Limb> r(n);
            WrappedMultiply(r.data(), n, a.data(), a.size(), b.data(), b.size());
            ASSERT_EQ(r, Reduced(Testing::GmpProduct(a, b), n))
                << n << ": " << a.size() << " × " << b.size() << " ones " << allOnes;
            if (a.size() == b.size()) {
                WrappedMultiply(r.data(), n, a.data(), a.size(), a.data(), a.size());
                ASSERT_EQ(r, Reduced(Testing::GmpProduct(a, a), n)) << n << ": " << a.size() << " squared";
            }
        }
}

TEST(WrappedMultiply, ZeroResiduesComeOutAsZero) {
    // (B^n − 1) × anything ≡ 0: all ones times a random operand, by the transform and by folding.
    std::mt19937_64 random(4);
    const std::size_t cyclic = WrappedLength(WrappedNttThreshold);
    for (const std::size_t n : {cyclic, cyclic + 1, std::size_t{3}}) {
        std::vector<Limb> ones(n, ~Limb{0}), b(n / 2 + 1);
        for (Limb& limb : b) limb = random();
        std::vector<Limb> r(n, 1);
        WrappedMultiply(r.data(), n, ones.data(), n, b.data(), b.size());
        EXPECT_EQ(r, std::vector<Limb>(n, 0)) << n;
    }
}

TEST(WrappedMultiply, FoldingReducesAnyLength) {
    std::mt19937_64 random(5);
    for (const std::size_t xn : {5u, 8u, 9u, 17u, 40u}) {
        for (const bool allOnes : {false, true}) {
            std::vector<Limb> x(xn);
            for (Limb& limb : x) limb = allOnes ? ~Limb{0} : random();
            std::vector<Limb> r(4);
            FoldWrapped(r.data(), 4, x.data(), xn);
            EXPECT_EQ(r, Reduced(x, 4)) << xn << " limbs, ones " << allOnes;
            FoldWrapped(x.data(), 4, x.data(), xn);  // in place
            EXPECT_EQ(std::vector<Limb>(x.begin(), x.begin() + 4), r) << xn << " limbs in place";
        }
    }
}

}  // namespace
}  // namespace Mervane::Numerics::Detail
