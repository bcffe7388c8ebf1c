// The addition and subtraction chains against GMP's mpn_add_n and mpn_sub_n: every length around the
// four-limb turns of the loop, carries that run through all-ones and all-zero limbs to the end, and results
// written over either operand. The multiply-and-add rows against mpn_addmul_1 and mpn_submul_1, with the
// largest factors, whose high limbs and carries reach their maximum.
#include <gmp.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "numerics/detail/LimbArithmetic.h"

namespace Mervane::Numerics::Detail {
namespace {

static_assert(sizeof(Limb) == sizeof(mp_limb_t));

enum class LimbFill { Random, AllOnes, AllZeros };

std::vector<Limb> Limbs(std::mt19937_64& random, std::size_t n, LimbFill fill) {
    std::vector<Limb> x(n);
    for (Limb& limb : x) limb = fill == LimbFill::Random ? random() : fill == LimbFill::AllOnes ? ~Limb{0} : 0;
    return x;
}

TEST(LimbArithmetic, AdditionAndSubtractionChainsMatchGmp) {
    std::mt19937_64 random(7);
    const auto gmp = [](bool subtract, std::vector<Limb>& r, const std::vector<Limb>& a, const std::vector<Limb>& b) {
        const auto n = static_cast<mp_size_t>(a.size());
        auto* rp = reinterpret_cast<mp_limb_t*>(r.data());
        const auto* ap = reinterpret_cast<const mp_limb_t*>(a.data());
        const auto* bp = reinterpret_cast<const mp_limb_t*>(b.data());
        return static_cast<Limb>(n == 0 ? 0 : subtract ? mpn_sub_n(rp, ap, bp, n) : mpn_add_n(rp, ap, bp, n));
    };
    // a and b as (a fill, b fill): an all-ones a plus one carries through; zero minus anything borrows through.
    const LimbFill pairs[][2] = {{LimbFill::Random, LimbFill::Random},
                                 {LimbFill::AllOnes, LimbFill::AllOnes},
                                 {LimbFill::AllOnes, LimbFill::Random},
                                 {LimbFill::AllZeros, LimbFill::Random},
                                 {LimbFill::AllZeros, LimbFill::AllOnes}};
    for (std::size_t n = 0; n <= 13; ++n)
        for (const auto& pair : pairs)
            for (const bool subtract : {false, true})
                for (int target = 0; target < 3; ++target) {  // a fresh array, over a, over b
                    const std::vector<Limb> a = Limbs(random, n, pair[0]), b = Limbs(random, n, pair[1]);
                    std::vector<Limb> expected(n);
                    const Limb expectedCarry = gmp(subtract, expected, a, b);
                    std::vector<Limb> fresh(n, 0x5A5A), x = a, y = b;
                    Limb* r = target == 0 ? fresh.data() : target == 1 ? x.data() : y.data();
                    const Limb carry = subtract ? SubN(r, x.data(), y.data(), n) : AddN(r, x.data(), y.data(), n);
                    const std::vector<Limb> result(r, r + n);
                    EXPECT_EQ(result, expected) << n << " limbs, subtract " << subtract << ", target " << target;
                    EXPECT_EQ(carry, expectedCarry) << n << " limbs, subtract " << subtract << ", target " << target;
                    // The sum is stored when the caller drops the carry, too.
                    std::vector<Limb> dropped(n, 0x5A5A);
                    if (subtract)
                        SubN(dropped.data(), a.data(), b.data(), n);
                    else
                        AddN(dropped.data(), a.data(), b.data(), n);
                    EXPECT_EQ(dropped, expected) << n << " limbs, subtract " << subtract << ", carry dropped";
                }
}

TEST(LimbArithmetic, MultiplyAndAddRowsMatchGmp) {
    std::mt19937_64 random(8);
    for (std::size_t n = 1; n <= 11; ++n)
        for (const auto& pair :
             {std::array{LimbFill::Random, LimbFill::Random}, std::array{LimbFill::AllOnes, LimbFill::AllOnes},
              std::array{LimbFill::AllZeros, LimbFill::AllOnes}, std::array{LimbFill::AllOnes, LimbFill::AllZeros}})
            for (const Limb factor : {random(), ~Limb{0}, Limb{1}, Limb{0}}) {
                const std::vector<Limb> r = Limbs(random, n, pair[0]), a = Limbs(random, n, pair[1]);
                const auto* ap = reinterpret_cast<const mp_limb_t*>(a.data());
                std::vector<Limb> expected = r, actual = r;
                Limb expectedCarry =
                    mpn_addmul_1(reinterpret_cast<mp_limb_t*>(expected.data()), ap, static_cast<mp_size_t>(n), factor);
                Limb carry = AddMul1(actual.data(), a.data(), n, factor);
                EXPECT_EQ(actual, expected) << n << " limbs, factor " << factor << ", adding";
                EXPECT_EQ(carry, expectedCarry) << n << " limbs, factor " << factor << ", adding";
                expected = actual = r;
                expectedCarry =
                    mpn_submul_1(reinterpret_cast<mp_limb_t*>(expected.data()), ap, static_cast<mp_size_t>(n), factor);
                carry = SubMul1(actual.data(), a.data(), n, factor);
                EXPECT_EQ(actual, expected) << n << " limbs, factor " << factor << ", subtracting";
                EXPECT_EQ(carry, expectedCarry) << n << " limbs, factor " << factor << ", subtracting";
            }
}

}  // namespace
}  // namespace Mervane::Numerics::Detail
