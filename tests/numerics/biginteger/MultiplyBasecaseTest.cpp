// Products and squares below the Karatsuba thresholds against GMP's mpn_mul: every shape of the fixed
// column-by-column products, and rows of every length modulo four on either side of them, with random limbs and with
// all-one limbs (the largest carries).
#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "numerics/detail/Multiply.h"
#include "numerics/detail/Thresholds.h"
#include "tests/numerics/biginteger/GmpPeer.h"

namespace Mervane::Numerics::Detail {
namespace {

TEST(MultiplyBasecase, EveryShortShapeMatchesGmp) {
    std::mt19937_64 random(7);
    for (const bool allOnes : {false, true})
        for (std::size_t an = 1; an <= KaratsubaThreshold + 9; ++an)
            for (std::size_t bn = 1; bn <= an && bn < KaratsubaThreshold; ++bn) {
                std::vector<Limb> a(an), b(bn);
                for (Limb& limb : a) limb = allOnes ? ~Limb{0} : random();
                for (Limb& limb : b) limb = allOnes ? ~Limb{0} : random();
                std::vector<Limb> r(an + bn, 0x5A5A5A5A5A5A5A5Aull);
                Multiply(r.data(), a.data(), an, b.data(), bn);
                ASSERT_EQ(r, Testing::GmpProduct(a, b)) << an << " × " << bn << (allOnes ? ", all ones" : "");
            }
}

TEST(MultiplyBasecase, EveryShortSquareMatchesGmp) {
    std::mt19937_64 random(8);
    for (const bool allOnes : {false, true})
        for (std::size_t n = 1; n <= SquareKaratsubaThreshold + 5; ++n) {
            std::vector<Limb> a(n);
            for (Limb& limb : a) limb = allOnes ? ~Limb{0} : random();
            std::vector<Limb> r(2 * n, 0x5A5A5A5A5A5A5A5Aull);
            Multiply(r.data(), a.data(), n, a.data(), n);
            ASSERT_EQ(r, Testing::GmpProduct(a, a)) << n << " squared" << (allOnes ? ", all ones" : "");
        }
}

}  // namespace
}  // namespace Mervane::Numerics::Detail
