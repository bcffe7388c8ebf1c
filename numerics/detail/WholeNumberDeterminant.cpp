#include "numerics/detail/WholeNumberDeterminant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "numerics/BigInteger.h"

namespace Mervane::Numerics::Detail {

namespace {

__extension__ typedef __int128 Int128;

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// 2^63: whole doubles of smaller magnitude convert to 64-bit integers.
constexpr double kInt64Bound = 9223372036854775808.0;

// Integer arithmetic that reports overflow by returning false and leaves `result` unspecified then.
struct Int64Ops {
    using Integer = std::int64_t;

    static Integer FromDouble(double value) { return static_cast<Integer>(value); }
    static double ToDouble(Integer value) { return static_cast<double>(value); }
    static bool IsZero(Integer value) { return value == 0; }
    static bool Add(Integer a, Integer b, Integer& result) { return !__builtin_add_overflow(a, b, &result); }
    static bool Subtract(Integer a, Integer b, Integer& result) { return !__builtin_sub_overflow(a, b, &result); }
    static bool Multiply(Integer a, Integer b, Integer& result) { return !__builtin_mul_overflow(a, b, &result); }
    // a / b for a multiple a of b.
    static bool Divide(Integer a, Integer b, Integer& result) {
        if (b == -1 && a == std::numeric_limits<Integer>::min()) return false;
        result = a / b;
        return true;
    }
};

struct BigOps {
    using Integer = BigInteger;

    static Integer FromDouble(double value) {
        if (std::fabs(value) < kInt64Bound) return Integer(static_cast<std::int64_t>(value));
        int exponent = 0;
        const double mantissa = std::frexp(value, &exponent);  // value = mantissa · 2^exponent, |mantissa| < 1
        return Integer(static_cast<std::int64_t>(std::ldexp(mantissa, 53))) << (exponent - 53);
    }
    // The nearest double, read from the exact decimal text; an infinity beyond the double range.
    static double ToDouble(const Integer& value) {
        const std::string text = value.ToString();
        double result = 0.0;
        if (std::from_chars(text.data(), text.data() + text.size(), result).ec == std::errc::result_out_of_range) {
            result = value.IsNegative() ? -HUGE_VAL : HUGE_VAL;
        }
        return result;
    }
    static bool IsZero(const Integer& value) { return value.IsZero(); }
    static bool Add(const Integer& a, const Integer& b, Integer& result) { return result = a + b, true; }
    static bool Subtract(const Integer& a, const Integer& b, Integer& result) { return result = a - b, true; }
    static bool Multiply(const Integer& a, const Integer& b, Integer& result) { return result = a * b, true; }
    static bool Divide(const Integer& a, const Integer& b, Integer& result) { return result = a / b, true; }
};

// The real whole numbers. Step computes (pivot·value − head·pivotRowValue) / previous, the update of
// one cell by fraction-free elimination, where the division is exact; a null previous stands for 1.
template <class Ops>
struct RealRing {
    using Element = typename Ops::Integer;

    static Element FromCell(const Complex& cell) { return Ops::FromDouble(cell.Real()); }
    template <class Narrow>
    static Element Widen(const Narrow& value) {
        return Element(value);
    }
    static Complex ToComplex(const Element& value, bool negate) {
        const double real = Ops::ToDouble(value);
        return Complex(negate ? -real : real);
    }
    static bool IsZero(const Element& value) { return Ops::IsZero(value); }

    static bool Step(const Element& pivot, const Element& value, const Element& head, const Element& pivotRowValue,
                     const Element* previous, Element& result) {
        if constexpr (std::is_same_v<Ops, Int64Ops>) {
            // Cells stay within ±(2^63 − 1), so both products and their difference fit 128 bits; only the
            // quotient, a minor of the matrix, has to fit 64 bits.
            Int128 update = Int128(pivot) * value - Int128(head) * pivotRowValue;
            if (previous != nullptr) {
                update = update >= -kInt64Max && update <= kInt64Max ? Int128(std::int64_t(update) / *previous)
                                                                     : update / *previous;
            }
            if (update < -kInt64Max || update > kInt64Max) return false;
            result = static_cast<std::int64_t>(update);
            return true;
        } else {
            Element left, right, update;
            if (!Ops::Multiply(pivot, value, left) || !Ops::Multiply(head, pivotRowValue, right) ||
                !Ops::Subtract(left, right, update)) {
                return false;
            }
            if (previous != nullptr && !Ops::Divide(update, *previous, update)) return false;
            result = std::move(update);
            return true;
        }
    }
};

template <class Integer>
struct Gaussian {
    Integer real;
    Integer imaginary;
};

// The Gaussian integers a + bi with whole a and b; the same Step as RealRing.
template <class Ops>
struct GaussianRing {
    using Integer = typename Ops::Integer;
    using Element = Gaussian<Integer>;

    static Element FromCell(const Complex& cell) {
        return {Ops::FromDouble(cell.Real()), Ops::FromDouble(cell.Imaginary())};
    }
    template <class Narrow>
    static Element Widen(const Narrow& value) {
        return {Integer(value.real), Integer(value.imaginary)};
    }
    static Complex ToComplex(const Element& value, bool negate) {
        const double real = Ops::ToDouble(value.real);
        const double imaginary = Ops::ToDouble(value.imaginary);
        return negate ? Complex(0.0 - real, 0.0 - imaginary) : Complex(real, imaginary);
    }
    static bool IsZero(const Element& value) { return Ops::IsZero(value.real) && Ops::IsZero(value.imaginary); }

    static bool Step(const Element& pivot, const Element& value, const Element& head, const Element& pivotRowValue,
                     const Element* previous, Element& result) {
        Element left, right, update;
        if (!Multiply(pivot, value, left) || !Multiply(head, pivotRowValue, right) ||
            !Ops::Subtract(left.real, right.real, update.real) ||
            !Ops::Subtract(left.imaginary, right.imaginary, update.imaginary)) {
            return false;
        }
        if (previous != nullptr && !DivideExactly(update, *previous, update)) return false;
        result = std::move(update);
        return true;
    }

private:
    static bool Multiply(const Element& x, const Element& y, Element& result) {
        Integer ac, bd, ad, bc;
        return Ops::Multiply(x.real, y.real, ac) && Ops::Multiply(x.imaginary, y.imaginary, bd) &&
               Ops::Multiply(x.real, y.imaginary, ad) && Ops::Multiply(x.imaginary, y.real, bc) &&
               Ops::Subtract(ac, bd, result.real) && Ops::Add(ad, bc, result.imaginary);
    }

    // x / y for a multiple x of y: x·conj(y) / |y|², both parts divided exactly.
    static bool DivideExactly(const Element& x, const Element& y, Element& result) {
        Integer rr, ii, ir, ri, realSquare, imaginarySquare, norm, real, imaginary;
        return Ops::Multiply(x.real, y.real, rr) && Ops::Multiply(x.imaginary, y.imaginary, ii) &&
               Ops::Multiply(x.imaginary, y.real, ir) && Ops::Multiply(x.real, y.imaginary, ri) &&
               Ops::Multiply(y.real, y.real, realSquare) && Ops::Multiply(y.imaginary, y.imaginary, imaginarySquare) &&
               Ops::Add(realSquare, imaginarySquare, norm) && Ops::Add(rr, ii, real) &&
               Ops::Subtract(ir, ri, imaginary) && Ops::Divide(real, norm, result.real) &&
               Ops::Divide(imaginary, norm, result.imaginary);
    }
};

// Fraction-free (Bareiss) elimination of a square matrix held row by row. It can stop at a cell whose
// value outgrows the element type and continue there in a wider one.
template <class Element>
struct Elimination {
    int size = 0;
    std::vector<Element> cells;
    int step = 0;  // the pivot index being eliminated below
    bool pivotChosen = false;
    int row = 0;  // with the pivot chosen: the next cell to update
    int column = 0;
    bool singular = false;  // a column without any nonzero pivot
    bool negated = false;   // an odd number of row swaps

    Element& At(int r, int c) { return cells[static_cast<std::size_t>(r) * size + c]; }
};

template <class Ring>
Elimination<typename Ring::Element> Load(std::span<const Complex> cells, int size) {
    Elimination<typename Ring::Element> elimination;
    elimination.size = size;
    elimination.cells.reserve(cells.size());
    for (const Complex& cell : cells) elimination.cells.push_back(Ring::FromCell(cell));
    return elimination;
}

template <class Ring, class Narrow>
Elimination<typename Ring::Element> Widen(const Elimination<Narrow>& narrow) {
    Elimination<typename Ring::Element> wide;
    wide.size = narrow.size;
    wide.cells.reserve(narrow.cells.size());
    for (const Narrow& cell : narrow.cells) wide.cells.push_back(Ring::Widen(cell));
    wide.step = narrow.step;
    wide.pivotChosen = narrow.pivotChosen;
    wide.row = narrow.row;
    wide.column = narrow.column;
    wide.singular = narrow.singular;
    wide.negated = narrow.negated;
    return wide;
}

// Runs the elimination to its end (true) or to the first cell that overflows (false).
template <class Ring>
bool Eliminate(Elimination<typename Ring::Element>& e) {
    using Element = typename Ring::Element;
    const int n = e.size;
    for (; e.step < n - 1; ++e.step, e.pivotChosen = false) {
        const int k = e.step;
        if (!e.pivotChosen) {
            int pivotRow = k;
            while (pivotRow < n && Ring::IsZero(e.At(pivotRow, k))) ++pivotRow;
            if (pivotRow == n) {
                e.singular = true;
                return true;
            }
            if (pivotRow != k) {
                std::swap_ranges(&e.At(k, k), &e.At(k, 0) + n, &e.At(pivotRow, k));
                e.negated = !e.negated;
            }
            e.pivotChosen = true;
            e.row = e.column = k + 1;
        }
        const Element& pivot = e.At(k, k);
        const Element* pivotRowCells = &e.At(k, 0);
        const Element* previous = k == 0 ? nullptr : &e.At(k - 1, k - 1);
        for (int row = e.row; row < n; ++row) {
            Element* cells = &e.At(row, 0);
            const Element& head = cells[k];
            for (int column = row == e.row ? e.column : k + 1; column < n; ++column) {
                if (!Ring::Step(pivot, cells[column], head, pivotRowCells[column], previous, cells[column])) {
                    e.row = row;
                    e.column = column;
                    return false;
                }
            }
        }
    }
    return true;
}

template <class Ring>
Complex Result(Elimination<typename Ring::Element>& e) {
    const auto& last = e.At(e.size - 1, e.size - 1);
    if (e.singular || Ring::IsZero(last)) return Complex::Zero();
    return Ring::ToComplex(last, e.negated);
}

// Kept out of line, so that the scan that turns most matrices away stays a cheap leaf.
template <class NarrowRing, class WideRing>
[[gnu::noinline]] Complex ExactDeterminant(std::span<const Complex> cells, int size, bool fitsNarrow) {
    if (fitsNarrow) {
        auto narrow = Load<NarrowRing>(cells, size);
        if (Eliminate<NarrowRing>(narrow)) return Result<NarrowRing>(narrow);
        auto wide = Widen<WideRing>(narrow);
        Eliminate<WideRing>(wide);
        return Result<WideRing>(wide);
    }
    auto wide = Load<WideRing>(cells, size);
    Eliminate<WideRing>(wide);
    return Result<WideRing>(wide);
}

}  // namespace

std::optional<Complex> WholeNumberDeterminant(std::span<const Complex> cells, int size) {
    bool real = true;
    bool fitsInt64 = true;
    for (const Complex& cell : cells) {
        if (!IsWholeNumber(cell)) return std::nullopt;
        real = real && cell.Imaginary() == 0.0;
        fitsInt64 = fitsInt64 && std::fabs(cell.Real()) < kInt64Bound && std::fabs(cell.Imaginary()) < kInt64Bound;
    }
    if (real) return ExactDeterminant<RealRing<Int64Ops>, RealRing<BigOps>>(cells, size, fitsInt64);
    return ExactDeterminant<GaussianRing<Int64Ops>, GaussianRing<BigOps>>(cells, size, fitsInt64);
}

}  // namespace Mervane::Numerics::Detail
