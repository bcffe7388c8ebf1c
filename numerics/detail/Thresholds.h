#pragma once
// Operand sizes at which multiplication, division and radix conversion switch algorithm.
// The multiplication thresholds were measured on the development machine (AMD EPYC, g++ 12 -O3, one
// pinned core) by timing both neighbouring algorithms on random balanced operands (products and
// squares separately, best of five runs of 20 ms) at steps of 500 limbs, taking the size from which
// the newer one is faster. The transform's cost grows in steps (its length is a power of two), so
// its thresholds lie inside the step where it overtakes Toom-3 (first 2049 to 4096 limbs per operand:
// transforms of 8192 elements; since the retiming below, 4097 to 8192 limbs: transforms of 16384). The unbalanced
// thresholds come from the same timing over shapes of 6,000 to 100,000 by 150 to 2,900 limbs. Once the carry chains of
// addition and subtraction ran in assembly, Toom-3 gained a quarter and the transform thresholds were timed again,
// alternating with GMP (ratios to it, medians of five, two rounds): products at 3,000 limbs 2.05 by Toom-3 against 2.5
// to 2.9 by the transform, at 4,100 limbs 2.0 to 2.4 against 2.6 to 2.7, level at 5,000; squares at 4,100 limbs 2.0
// to 2.6 against 3.8, at 5,000 2.1 to 2.5 against 2.5 to 3.1. The half-gcd threshold comes from the gcd of random
// operands of 10,000, 30,000 and 100,000 digits as ratios to GMP (medians of seven runs, core 14, loaded
// machine, Lehmer's steps on 128 leading bits): 250 limbs 2.17 / 2.43 / 2.81, 350 limbs 1.92 / 2.38 / 2.60,
// 500 limbs 1.94 / 2.36 / 2.67, 800 limbs 1.85 / 2.50 / 2.71: level from 350 to 800. Division by a Newton
// reciprocal against Burnikel–Ziegler, as ratios to GMP on the same loaded machine: at 5,200 divisor limbs (2n ÷ n of
// 100,000 digits) the reciprocal lost (5.1 against 3.5), at 52,000 limbs the two were level for division (3.7, 3.4) and
// the reciprocal won for decimal text of 1,000,000 digits (3.4 against 4.2), whose divisions reach 26,000 limbs.
// With the wrapped products and the quotient without remainder, timed again for 2n ÷ n alternating with GMP (medians of
// five): at 3,500 divisor limbs the two were level (2.4 to 3.2 against GMP), at 5,200 the reciprocal still lost (3.0
// to 3.8 against 2.2 to 2.7), so the threshold stays. Burnikel–Ziegler from 50, 80 or 120 limbs was level at 150, 520
// and 5,200 divisor limbs; from 200 it lost by 5 to 10 %. A product modulo B^n − 1 by a cyclic transform of 1024
// limbs took 0.45 to 0.7 of the time of the folded full product of two 1000-limb operands, and 0.5 at 2048 against
// 2000; at 512 against 500 the two were level, so lengths from 700 limbs round up to a transform. Once quotients
// without remainders skipped the lower halves' products, Burnikel–Ziegler against the reciprocal for 2n ÷ n quotients,
// as ratios to GMP (best of three, alternating): 2.1 against 2.8 at 6,000 divisor limbs, 2.4 against 2.8 at 10,000,
// 2.5 against 3.2 at 16,384, level at 8,000, 13,000 and 20,000, 3.1 against 2.6 at 24,000 and 3.5 against 2.3 at
// 52,000. Divisions that keep the remainder keep the threshold above.
#include <cstddef>

namespace Mervane::Numerics::Detail {

constexpr std::size_t KaratsubaThreshold = 24;  // limbs of the shorter operand
constexpr std::size_t Toom3Threshold = 110;
constexpr std::size_t NttThreshold = 5000;
// A much longer operand is cut into pieces that share the shorter one's transforms, which pays from
// a shorter operand of this many limbs when the longer one has at least NttLongOperandThreshold.
constexpr std::size_t NttUnbalancedThreshold = 500;
constexpr std::size_t NttLongOperandThreshold = 6000;
constexpr std::size_t SquareKaratsubaThreshold = 40;
constexpr std::size_t SquareToom3Threshold = 140;
constexpr std::size_t SquareNttThreshold = 6000;
constexpr std::size_t WrappedNttThreshold = 700;  // limbs of a product modulo B^n − 1: cyclic transforms from here
// Transform-sized products whose length exceeds a power of two 2N by at most this fraction of N take a cyclic
// transform of length N and a product of the excess. Timed against the full transform, alternating (best of 15): 0.68
// of its time at excesses of 0.04 and 0.1 N, 0.78 to 0.9 at 0.22 to 0.27 N, 0.85 to 0.95 at 0.32 to 0.39 N, level
// at 0.5 N; squares 0.52 to 0.57 at 0.04 to 0.1 N, 0.72 at 0.22 N, 0.88 at 0.33 N.
constexpr std::size_t MaxWrappedExcessNumerator = 1, MaxWrappedExcessDenominator = 3;

constexpr std::size_t DivideRecursiveThreshold = 80;    // divisor limbs: Burnikel–Ziegler from here
constexpr std::size_t NewtonDivideThreshold = 6000;     // divisor limbs: by Newton's reciprocal from here
constexpr std::size_t NewtonQuotientThreshold = 20000;  // the same for quotients without remainders
constexpr std::size_t ReciprocalBaseThreshold = 500;    // limbs: reciprocals by long division up to here
constexpr std::size_t ToDigitsThreshold = 24;           // limbs: divide and conquer by cached powers from here
constexpr std::size_t FromDigitsThreshold = 1200;       // decimal digits (scaled for other radices)
// The two radix thresholds above, timed again on decimal text of 1,000, 10,000 and 100,000 digits as ratios
// to GMP (medians of nine runs, core 14, loaded machine): level for printing from 12 to 32 limbs (1.4–1.5,
// 1.7–1.9, 2.1–2.2) and for parsing from 1,200 to 3,600 digits (1.7, 1.9, 2.3–2.4).
constexpr std::size_t HalfGcdThreshold = 350;  // limbs of the larger operand: half-gcd from here

}  // namespace Mervane::Numerics::Detail
