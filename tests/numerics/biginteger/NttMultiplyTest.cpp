// Products of huge limb arrays against GMP's mpn_mul: the transform kernel on its own at the edges
// of its power-of-two lengths, and the multiplication dispatch around its thresholds, on balanced
// and unbalanced shapes, squares and operands of all-one limbs (the largest coefficients).
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "numerics/detail/Multiply.h"
#include "numerics/detail/NttMultiply.h"
#include "numerics/detail/Thresholds.h"
#include "tests/numerics/biginteger/GmpPeer.h"

namespace Mervane::Numerics::Detail {
namespace {

enum class Fill { Random, AllOnes, SparseOnes };

class NttMultiplyTest : public ::testing::Test {
protected:
    std::vector<Limb> Operand(std::size_t n, Fill fill) {
        std::vector<Limb> x(n);
        for (Limb& limb : x) {
            switch (fill) {
                case Fill::Random: limb = random_(); break;
                case Fill::AllOnes: limb = ~Limb{0}; break;
                case Fill::SparseOnes: limb = random_() % 5 == 0 ? random_() : ~Limb{0}; break;
            }
        }
        return x;
    }

    std::mt19937_64 random_{20261224};
};

TEST_F(NttMultiplyTest, KernelMatchesGmpAtTransformLengthEdges) {
    // an + bn − 1 just below, at and above powers of two, down to single limbs.
    const std::size_t shapes[][2] = {{1, 1},   {2, 1},     {2, 2},       {3, 2},       {5, 4},      {9, 8},
                                     {33, 32}, {32, 32},   {31, 2},      {64, 1},      {65, 64},    {513, 1},
                                     {700, 3}, {1000, 25}, {2049, 2048}, {4097, 4096}, {5000, 4000}};
    for (const Fill fill : {Fill::Random, Fill::AllOnes, Fill::SparseOnes})
        for (const auto& shape : shapes) {
            const std::vector<Limb> a = Operand(shape[0], fill), b = Operand(shape[1], fill);
            std::vector<Limb> r(a.size() + b.size());
            NttMultiply(r.data(), a.data(), a.size(), b.data(), b.size());
            ASSERT_EQ(r, Testing::GmpProduct(a, b)) << shape[0] << " × " << shape[1] << " fill " << int(fill);
            if (shape[0] == shape[1]) {
                NttMultiply(r.data(), a.data(), a.size(), a.data(), a.size());
                ASSERT_EQ(r, Testing::GmpProduct(a, a)) << shape[0] << " squared, fill " << int(fill);
            }
        }
}

TEST_F(NttMultiplyTest, DispatchMatchesGmpAroundThresholdsAndOnUnbalancedShapes) {
    const std::size_t t = NttThreshold, s = SquareNttThreshold;
    const std::size_t shapes[][2] = {
        {t - 1, t - 1},
        {t, t},
        {t + 1, t + 1},
        {t + 1, t},
        {2 * t, t - 1},  // around the threshold
        {3 * t + 17, t},
        {9 * t, t + 3},
        {5 * t, 2 * t + 1},  // pieces of a share b's transforms
        {40000, 30000},
        {65536, 8192},
        {NttLongOperandThreshold, NttUnbalancedThreshold},
        {NttLongOperandThreshold - 1, NttUnbalancedThreshold},
        {NttLongOperandThreshold, NttUnbalancedThreshold - 1},
        {50000, NttUnbalancedThreshold + 7},
    };
    for (const auto& shape : shapes) {
        const std::vector<Limb> a = Operand(shape[0], Fill::Random), b = Operand(shape[1], Fill::SparseOnes);
        std::vector<Limb> r(a.size() + b.size());
        Multiply(r.data(), a.data(), a.size(), b.data(), b.size());
        ASSERT_EQ(r, Testing::GmpProduct(a, b)) << shape[0] << " × " << shape[1];
    }
    for (const std::size_t n : {s - 1, s, s + 1, 3 * s}) {
        const std::vector<Limb> a = Operand(n, Fill::AllOnes);
        std::vector<Limb> r(2 * n);
        Multiply(r.data(), a.data(), n, a.data(), n);
        ASSERT_EQ(r, Testing::GmpProduct(a, a)) << n << " squared";
    }
}

// Products whose length just exceeds a power of two 2N come from the product modulo B^N − 1 and that of the excess:
// excesses from 2 limbs to the largest taken and one more, balanced and not, a longer operand of more than N limbs,
// random operands, all-one limbs and zero top limbs (which take the full transform); the product B^(2m) − 1 has a
// carried residue.
TEST_F(NttMultiplyTest, ProductsJustAboveAPowerOfTwoMatchGmp) {
    const std::size_t wrap = 8192, largest = wrap * MaxWrappedExcessNumerator / MaxWrappedExcessDenominator;
    const std::size_t half = wrap / 2 + largest / 2;  // a balanced shape with the largest excess
    const std::size_t shapes[][2] = {{wrap - 498, 500}, {wrap - 497, 500}, {wrap, 700},    {5001, 5000},
                                     {half, half},      {half + 1, half},  {wrap + 1, 600}};
    for (const auto& shape : shapes)
        for (const Fill fill : {Fill::Random, Fill::AllOnes, Fill::SparseOnes}) {
            std::vector<Limb> a = Operand(shape[0], fill), b = Operand(shape[1], Fill::AllOnes);
            if (fill == Fill::SparseOnes) b = Operand(shape[1], Fill::Random);
            std::vector<Limb> r(a.size() + b.size());
            Multiply(r.data(), a.data(), a.size(), b.data(), b.size());
            ASSERT_EQ(r, Testing::GmpProduct(a, b)) << shape[0] << " × " << shape[1] << " fill " << int(fill);
            a.back() = 0;
            Multiply(r.data(), a.data(), a.size(), b.data(), b.size());
            ASSERT_EQ(r, Testing::GmpProduct(a, b))
                << shape[0] << " × " << shape[1] << " fill " << int(fill) << ", zero top";
        }
    // Squares: their transforms start at SquareNttThreshold limbs, so the first that qualify have products just over
    // 16,384 limbs.
    const std::size_t squareWrap = 16384, squareHalf = squareWrap / 2 + squareWrap * MaxWrappedExcessNumerator /
                                                                            MaxWrappedExcessDenominator / 2;
    for (const std::size_t n : {squareWrap / 2 + 1, squareHalf, squareHalf + 1})
        for (const Fill fill : {Fill::Random, Fill::AllOnes}) {
            const std::vector<Limb> a = Operand(n, fill);
            std::vector<Limb> r(2 * n);
            Multiply(r.data(), a.data(), n, a.data(), n);
            ASSERT_EQ(r, Testing::GmpProduct(a, a)) << n << " squared, fill " << int(fill);
        }
    // (B^m + 1)(B^m − 1) = B^(2m) − 1: the low N limbs of the product are all ones, so its residue is carried.
    for (const std::size_t m : {std::size_t{NttThreshold}, NttThreshold + 51, half - 1}) {
        std::vector<Limb> a(m + 1, 0), b = Operand(m, Fill::AllOnes);
        a[0] = a[m] = 1;
        std::vector<Limb> r(2 * m + 1);
        Multiply(r.data(), a.data(), a.size(), b.data(), b.size());
        ASSERT_EQ(r, Testing::GmpProduct(a, b)) << m + 1 << " × " << m << ", carried";
    }
}

// Joining a coefficient's residues leaves a low limb, a middle limb and a high limb; the carry out of
// the low limb runs through the middle one into the high one only when the middle sum is exactly
// 2^64 − 1. The operands (2^128 − 1) and 2·2^64 + 2^64 − 1 give that sum at coefficient 1 (random
// operands reach it with probability 2^−64); zeros around them move it through every stage of the
// transform, in the kernel and pieces of an unbalanced product.
TEST_F(NttMultiplyTest, CarryThroughAnAllOnesMiddleLimbReachesTheHighLimb) {
    const std::size_t shapes[][2] = {{2, 2}, {64, 33}, {NttThreshold + 5, NttThreshold + 1}, {50000, 900}};
    for (const auto& shape : shapes) {
        for (const std::size_t offset : {std::size_t{0}, shape[1] - 2}) {
            std::vector<Limb> a(shape[0], 0), b(shape[1], 0);
            a[offset] = ~Limb{0};
            a[offset + 1] = ~Limb{0};
            b[offset] = ~Limb{0};
            b[offset + 1] = 2;
            std::vector<Limb> r(a.size() + b.size());
            NttMultiply(r.data(), a.data(), a.size(), b.data(), b.size());
            ASSERT_EQ(r, Testing::GmpProduct(a, b)) << shape[0] << " × " << shape[1] << " at " << offset;
            std::fill(r.begin(), r.end(), Limb{0});
            Multiply(r.data(), a.data(), a.size(), b.data(), b.size());
            ASSERT_EQ(r, Testing::GmpProduct(a, b))
                << shape[0] << " × " << shape[1] << " at " << offset << ", dispatched";
        }
    }
}

}  // namespace
}  // namespace Mervane::Numerics::Detail
