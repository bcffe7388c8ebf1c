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
// operands of 10,000, 100,000 and 1,000,000 digits as ratios to GMP at thresholds of 80 to 1200 limbs
// (medians of three runs on a loaded machine): Lehmer's algorithm still wins at 520 limbs (1.9
// against 2.8), 150 to 600 were level at 100,000 digits (3.6 to 4.2), 1200 lost there (5.4). Division by a Newton
// reciprocal against Burnikel–Ziegler, as ratios to GMP on the same loaded machine: at 5,200 divisor limbs (2n ÷ n of
// 100,000 digits) the reciprocal lost (5.1 against 3.5), at 52,000 limbs the two were level for division (3.7, 3.4) and
// the reciprocal won for decimal text of 1,000,000 digits (3.4 against 4.2), whose divisions reach 26,000 limbs.
// With the wrapped products and the quotient without remainder, timed again for 2n ÷ n alternating with GMP (medians of
// five): at 3,500 divisor limbs the two were level (2.4 to 3.2 against GMP), at 5,200 the reciprocal still lost (3.0
// to 3.8 against 2.2 to 2.7), so the threshold stays. Burnikel–Ziegler from 50, 80 or 120 limbs was level at 150, 520
// and 5,200 divisor limbs; from 200 it lost by 5 to 10 %. A product modulo B^n − 1 by a cyclic transform of 1024
// limbs took 0.45 to 0.7 of the time of the folded full product of two 1000-limb operands, and 0.5 at 2048 against
// 2000; at 512 against 500 the two were level, so lengths from 700 limbs round up to a transform.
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

constexpr std::size_t DivideRecursiveThreshold = 80;  // divisor limbs: Burnikel–Ziegler from here
constexpr std::size_t NewtonDivideThreshold = 6000;   // divisor limbs: by Newton's reciprocal from here
constexpr std::size_t ReciprocalBaseThreshold = 500;  // limbs: reciprocals by long division up to here
constexpr std::size_t ToDigitsThreshold = 24;         // limbs: divide and conquer by cached powers from here
constexpr std::size_t FromDigitsThreshold = 1200;     // decimal digits (scaled for other radices)
constexpr std::size_t HalfGcdThreshold = 600;         // limbs of the larger operand: half-gcd from here

}  // namespace Mervane::Numerics::Detail
