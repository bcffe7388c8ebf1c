#pragma once
// Operand sizes at which multiplication, division and radix conversion switch algorithm.
// The multiplication thresholds were measured on the development machine (AMD EPYC, g++ 12 -O3, one
// pinned core) by timing both neighbouring algorithms on random balanced operands (products and
// squares separately, best of five runs of 20 ms) at steps of 500 limbs, taking the size from which
// the newer one is faster. The transform's cost grows in steps (its length is a power of two), so
// its thresholds lie inside the step where it overtakes Toom-3 (2049 to 4096 limbs per operand:
// transforms of 8192 elements). The unbalanced thresholds come from the same timing over shapes
// of 6,000 to 100,000 by 150 to 2,900 limbs. The half-gcd threshold comes from the gcd of random
// operands of 10,000, 30,000 and 100,000 digits as ratios to GMP (medians of seven runs, core 14, loaded
// machine, Lehmer's steps on 128 leading bits): 250 limbs 2.17 / 2.43 / 2.81, 350 limbs 1.92 / 2.38 / 2.60,
// 500 limbs 1.94 / 2.36 / 2.67, 800 limbs 1.85 / 2.50 / 2.71: level from 350 to 800. Division by a Newton
// reciprocal against Burnikel–Ziegler, as ratios to GMP on the same loaded machine: at 5,200 divisor limbs (2n ÷ n of
// 100,000 digits) the reciprocal lost (5.1 against 3.5), at 52,000 limbs the two were level for division (3.7, 3.4) and
// the reciprocal won for decimal text of 1,000,000 digits (3.4 against 4.2), whose divisions reach 26,000 limbs.
#include <cstddef>

namespace Mervane::Numerics::Detail {

constexpr std::size_t KaratsubaThreshold = 24;  // limbs of the shorter operand
constexpr std::size_t Toom3Threshold = 110;
constexpr std::size_t NttThreshold = 3000;
// A much longer operand is cut into pieces that share the shorter one's transforms, which pays from
// a shorter operand of this many limbs when the longer one has at least NttLongOperandThreshold.
constexpr std::size_t NttUnbalancedThreshold = 500;
constexpr std::size_t NttLongOperandThreshold = 6000;
constexpr std::size_t SquareKaratsubaThreshold = 40;
constexpr std::size_t SquareToom3Threshold = 140;
constexpr std::size_t SquareNttThreshold = 3500;

constexpr std::size_t DivideRecursiveThreshold = 80;  // divisor limbs: Burnikel–Ziegler from here
constexpr std::size_t NewtonDivideThreshold = 6000;   // divisor limbs: by Newton's reciprocal from here
constexpr std::size_t ReciprocalBaseThreshold = 500;  // limbs: reciprocals by long division up to here
constexpr std::size_t ToDigitsThreshold = 24;         // limbs: divide and conquer by cached powers from here
constexpr std::size_t FromDigitsThreshold = 1200;     // decimal digits (scaled for other radices)
// The two radix thresholds above, timed again on decimal text of 1,000, 10,000 and 100,000 digits as ratios
// to GMP (medians of nine runs, core 14, loaded machine): level for printing from 12 to 32 limbs (1.4–1.5,
// 1.7–1.9, 2.1–2.2) and for parsing from 1,200 to 3,600 digits (1.7, 1.9, 2.3–2.4).
constexpr std::size_t HalfGcdThreshold = 350;  // limbs of the larger operand: half-gcd from here

}  // namespace Mervane::Numerics::Detail
