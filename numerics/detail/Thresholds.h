#pragma once
// Operand sizes in limbs at which multiplication switches algorithm. Measured on the development
// machine (AMD EPYC, g++ 12 -O3) by timing both neighbouring algorithms on random balanced
// operands and taking the size where the faster one changes; the transform's cost grows in steps
// (its length is a power of two), so its thresholds sit where its step is level with Toom-3.
#include <cstddef>

namespace Mervane::Numerics::Detail {

constexpr std::size_t KaratsubaThreshold = 24;  // limbs of the shorter operand
constexpr std::size_t Toom3Threshold = 110;
constexpr std::size_t NttThreshold = 7500;
constexpr std::size_t SquareKaratsubaThreshold = 40;
constexpr std::size_t SquareToom3Threshold = 140;
constexpr std::size_t SquareNttThreshold = 6500;

}  // namespace Mervane::Numerics::Detail
