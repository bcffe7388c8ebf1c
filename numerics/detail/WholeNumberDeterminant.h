#pragma once
// The exact determinant of a matrix of whole numbers (Gaussian integers), by fraction-free
// elimination in 64-bit integers that moves on to BigInteger where values outgrow 64 bits.
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "numerics/Complex.h"

namespace Mervane::Numerics::Detail {

// Both parts whole numbers (not NaN, not infinite).
inline bool IsWholeNumber(const Complex& cell) {
    // Below 2^52 a double is whole when it survives the round trip through an integer; above, every
    // finite one is.
    const auto whole = [](double part) {
        return std::fabs(part) < 0x1p52 ? part == static_cast<double>(static_cast<std::int64_t>(part))
                                        : std::isfinite(part);
    };
    return !cell.IsNaN() && whole(cell.Real()) && whole(cell.Imaginary());
}

// The determinant of the size × size matrix whose cells are given row by row, rounded once to
// the nearest doubles (an infinity beyond their range). Nothing when a cell has a part that is
// not a whole number (a fraction, an infinity or NaN).
std::optional<Complex> WholeNumberDeterminant(std::span<const Complex> cells, int size);

}  // namespace Mervane::Numerics::Detail
