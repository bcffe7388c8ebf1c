/*
 * Checks the limb container by building vectors of known limbs, changing them, and comparing a
 * plain std::vector copy of the result with the expected limbs.
 */
#include "numerics/detail/LimbVector.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Mervane::Numerics::Detail {
namespace {

std::vector<Limb> Contents(const LimbVector& v) { return {v.data(), v.data() + v.size()}; }

// Limbs run 1 to n, so a lost, swapped or zeroed one shows; the top limb is nonzero unless n is 0.
LimbVector Counting(std::size_t n) {
    LimbVector v;
    for (std::size_t i = 0; i < n; ++i) v.push_back(i + 1);
    return v;
}

// Copies and moves between inline (≤ 2 limbs) and heap storage keep the limbs.
TEST(LimbVector, CopiesAndMovesAcrossInlineAndHeapStorage) {
    for (const std::size_t from : {0u, 1u, 2u, 3u, 40u}) {
        for (const std::size_t to : {0u, 2u, 5u, 40u}) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            const LimbVector source = Counting(from);
            // The target already holds limbs, so assignment must replace them: 40 -> 2 shrinks, 3
            // -> 5 grows.
            LimbVector copy = Counting(to);
            copy = source;
            EXPECT_EQ(Contents(copy), Contents(source));
            LimbVector moved = Counting(to);
            // Moving from a copy keeps source intact for the comparisons.
            LimbVector temporary = source;
            moved = std::move(temporary);
            EXPECT_EQ(Contents(moved), Contents(source));
            LimbVector constructed(std::move(moved));
            EXPECT_EQ(Contents(constructed), Contents(source));
        }
    }
}

TEST(LimbVector, ResizeZeroFillsAndTrimDropsZeroTopLimbs) {
    LimbVector v = Counting(2);
    v.resize(6);
    EXPECT_EQ(Contents(v), (std::vector<Limb>{1, 2, 0, 0, 0, 0}));
    v.trim();
    EXPECT_EQ(Contents(v), (std::vector<Limb>{1, 2}));
    v.resize(1);
    // Limb 1 held 2 before the shrink; growing again must zero it, not reveal the old value.
    v.resize(3);
    EXPECT_EQ(Contents(v), (std::vector<Limb>{1, 0, 0}));
    LimbVector& self = v;
    // Self-move through a reference must keep the limbs.
    v = std::move(self);
    EXPECT_EQ(Contents(v), (std::vector<Limb>{1, 0, 0}));
}

}  // namespace
}  // namespace Mervane::Numerics::Detail
