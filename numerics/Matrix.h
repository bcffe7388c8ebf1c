#pragma once
// A rectangular grid of complex numbers with sums, scalar and matrix products, powers, inverse
// and determinant; the bracket notation "[[[a][b]][[c][d]]]" and the linear notation "a&b@c&d",
// which it reads, and a boxed layout drawn with box-drawing characters.
//
// Cell (x, y) lies in column x and row y. A matrix of one cell cannot be created; a matrix with
// no columns and no rows is empty. Matrices are plain values: copies are independent.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/Culture.h"
#include "numerics/Complex.h"
#include "numerics/DomainSet.h"
#include "numerics/SpecialValues.h"

namespace Mervane::Numerics {

class Matrix {
public:
    Matrix() = default;
    // All cells zero. Both sizes nonzero and at most 1: ArgumentException; a negative size:
    // ArgumentOutOfRangeException.
    Matrix(int xSize, int ySize);

    static const Matrix& Empty();

    int SizeX() const { return sizeX_; }
    int SizeY() const { return sizeY_; }
    bool IsEmpty() const { return sizeX_ == 0 && sizeY_ == 0; }

    // Cell access; coordinates outside the matrix raise Base::IndexOutOfRangeException.
    const Complex& Item(int xCoordinate, int yCoordinate) const;
    void SetItem(int xCoordinate, int yCoordinate, const Complex& value);

    const Matrix& Result() const { return *this; }
    SpecialValues SpecialValue() const { return SpecialValues::None; }
    bool IsInDomain(DomainSet) const { return false; }

    // Cell-wise; different sizes raise ArgumentException.
    friend Matrix operator+(const Matrix& m1, const Matrix& m2);
    friend Matrix operator-(const Matrix& m1, const Matrix& m2);
    friend Matrix operator*(const Matrix& matrix, const Complex& factor);
    friend Matrix operator*(const Complex& factor, const Matrix& matrix) { return matrix * factor; }
    // The matrix product: m1.SizeX must equal m2.SizeY (else ArgumentException); the result has
    // m2's columns and m1's rows.
    friend Matrix operator*(const Matrix& m1, const Matrix& m2);
    Matrix operator-() const;

    static Matrix Add(const Matrix& m1, const Matrix& m2) { return m1 + m2; }
    static Matrix Subtract(const Matrix& m1, const Matrix& m2) { return m1 - m2; }
    static Matrix Multiply(const Matrix& matrix, const Complex& factor) { return matrix * factor; }
    static Matrix Multiply(const Matrix& m1, const Matrix& m2) { return m1 * m2; }
    static Matrix Negate(const Matrix& matrix) { return -matrix; }

    // Same size and every pair of cells equal.
    friend bool operator==(const Matrix& m1, const Matrix& m2);
    bool Equals(const Matrix& other) const { return *this == other; }
    bool IsEqual(const Matrix& other) const { return *this == other; }
    bool IsNotEqual(const Matrix& other) const { return *this != other; }

    // −1 when other has fewer columns or rows; else the sign of the first cell, column by
    // column and row by row, that compares smaller or greater by magnitude; 0 when none does.
    int CompareTo(const Matrix& other) const;

    std::size_t GetHashCode() const;

    // size × size with ones on the diagonal; size ≤ 0 raises ArgumentException.
    static Matrix CreateIdentityMatrix(int size);

    // The inverse by Gauss–Jordan elimination. A zero determinant raises ArgumentException. A
    // lower row is swapped in only when a pivot is exactly zero; otherwise no pivoting is done,
    // so a matrix without zero pivots gives exactly the plain elimination's result.
    static Matrix Reciprocal(const Matrix& matrix);

    // exponent −1: the inverse; 0: the identity; n ≥ 1: the matrix multiplied by itself n − 1
    // times. Non-square: ArgumentException; exponent below −1: ArgumentOutOfRangeException.
    static Matrix Pow(const Matrix& matrix, int exponent);

    // A matrix of whole numbers (every real and imaginary part integral) gets its exact value,
    // rounded once. Any other: sizes 2 and 3 by their closed formulas, 4 by Laplace expansion
    // along column 0, from 5 on by elimination with partial pivoting. Non-square or empty:
    // ArgumentOutOfRangeException.
    Complex Determinant() const { return CalcDeterminant(*this); }
    static Complex CalcDeterminant(const Matrix& matrix);

    // Columns left…right and rows top…bottom, both inclusive; bounds outside the matrix or in the
    // wrong order raise ArgumentOutOfRangeException.
    Matrix GetPart(int left, int right, int top, int bottom) const;

    // Square, and cell (x, y) equals cell (y, x) everywhere.
    bool IsSymmetric() const { return IsMatrixSymmetric(*this); }
    static bool IsMatrixSymmetric(const Matrix& matrix);

    // Bracket notation, cells in the complex text; "[]" is the empty matrix. Empty text:
    // ArgumentNullException; unclosed or ragged text: ArgumentException. The forms without a
    // culture read and write with the current culture.
    static Matrix Parse(std::string_view num);
    static Matrix Parse(std::string_view num, const Base::Culture& provider);
    // Linear notation: rows separated by "@", cells by "&".
    static Matrix ParseMSWord(std::string_view word);
    static Matrix ParseMSWord(std::string_view word, const Base::Culture& provider);

    std::string ToString() const;
    std::string ToString(std::string_view format, const Base::Culture& formatProvider) const;

    // One line per row between box-drawing borders ("┌1 2┐", "│3 4│", "└5 6┘", each ended by
    // "\r\n"), cells right-aligned per column; the empty matrix gives "".
    std::string CreateTextMatrix() const;
    std::string CreateTextMatrix(std::string_view format, const Base::Culture& formatProvider) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * sizeX_ + x; }
    Complex& Cell(int x, int y) { return cells_[Index(x, y)]; }
    const Complex& Cell(int x, int y) const { return cells_[Index(x, y)]; }
    void CheckCoordinates(int x, int y) const;
    void SwapRows(int row1, int row2);
    Matrix Minor(int skippedRow) const;
    static Complex EliminationDeterminant(Matrix work);

    int sizeX_ = 0;
    int sizeY_ = 0;
    std::vector<Complex> cells_;
};

std::ostream& operator<<(std::ostream& out, const Matrix& matrix);

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::Matrix> {
    std::size_t operator()(const Mervane::Numerics::Matrix& matrix) const noexcept { return matrix.GetHashCode(); }
};

template <>
struct fmt::formatter<Mervane::Numerics::Matrix> : fmt::formatter<std::string_view> {
    auto format(const Mervane::Numerics::Matrix& matrix, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(matrix.ToString(), ctx);
    }
};
