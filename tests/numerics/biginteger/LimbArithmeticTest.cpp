// The addition and subtraction chains against GMP's mpn_add_n and mpn_sub_n: every length around the
// four-limb turns of the loop, carries that run through all-ones and all-zero limbs to the end, and results
// written over either operand.
#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "numerics/detail/LimbArithmetic.h"

namespace Mervane::Numerics::Detail {
namespace {

static_assert(sizeof(Limb) == sizeof(mp_limb_t));

enum class Fill { Random, AllOnes, AllZeros };

std::vector<Limb> Limbs(std::mt19937_64& random, std::size_t n, Fill fill) {
    std::vector<Limb> x(n);
    for (Limb& limb : x) limb = fill == Fill::Random ? random() : fill == Fill::AllOnes ? ~Limb{0} : 0;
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
    const Fill pairs[][2] = {{Fill::Random, Fill::Random},
                             {Fill::AllOnes, Fill::AllOnes},
                             {Fill::AllOnes, Fill::Random},
                             {Fill::AllZeros, Fill::Random},
                             {Fill::AllZeros, Fill::AllOnes}};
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

}  // namespace
}  // namespace Mervane::Numerics::Detail
