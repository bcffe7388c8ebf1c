#pragma once
// Operand sizes in limbs at which multiplication switches algorithm. Measured on the development
// machine (AMD EPYC, g++ 12 -O3, one pinned core) by timing both neighbouring algorithms on random
// balanced operands (products and squares separately, best of five runs of 20 ms) at steps of
// 500 limbs and taking the size from which the newer one is faster. The transform's cost grows in
// steps (its length is a power of two), so its thresholds lie inside the step where it overtakes
// Toom-3 (lengths 2049 to 4096 limbs: transforms of 8192 elements).
#include <cstddef>

namespace Mervane::Numerics::Detail {

constexpr std::size_t KaratsubaThreshold = 24;  // limbs of the shorter operand
constexpr std::size_t Toom3Threshold = 110;
constexpr std::size_t NttThreshold = 3000;
constexpr std::size_t SquareKaratsubaThreshold = 40;
constexpr std::size_t SquareToom3Threshold = 140;
constexpr std::size_t SquareNttThreshold = 3500;

}  // namespace Mervane::Numerics::Detail
