// The multiplication kernel's preconditions are checked where internal assertions are on.
#include <gtest/gtest.h>

#include <array>

#include "base/Assert.h"
#include "numerics/detail/Multiply.h"

namespace Mervane::Numerics::Detail {
namespace {

#if AC_ASSERTS
TEST(MultiplyPreconditionDeathTest, OperandOrderAndOverlapAreChecked) {
    std::array<Limb, 8> limbs{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<Limb, 8> result{};
    EXPECT_DEATH(Multiply(result.data(), limbs.data(), 1, limbs.data() + 2, 2), "an >= bn >= 1");
    EXPECT_DEATH(Multiply(result.data(), limbs.data(), 2, limbs.data() + 2, 0), "an >= bn >= 1");
    EXPECT_DEATH(Multiply(limbs.data() + 1, limbs.data(), 2, limbs.data() + 4, 2), "overlaps an operand");
    EXPECT_DEATH(Multiply(limbs.data() + 3, limbs.data(), 4, limbs.data(), 4), "overlaps an operand");
    // Adjacent ranges do not overlap, and the same operand twice squares.
    Multiply(limbs.data() + 2, limbs.data(), 2, limbs.data(), 1);
    Multiply(result.data(), limbs.data() + 6, 2, limbs.data() + 6, 2);
}
#endif

}  // namespace
}  // namespace Mervane::Numerics::Detail
