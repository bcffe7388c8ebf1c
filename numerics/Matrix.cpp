/*
 * Implements a dense matrix of Complex cells addressed as (x, y), column first and row second, and
 * stored row by row in one vector. CalcDeterminant tries an exact whole-number result first and
 * then picks a method by size. Reciprocal relies on it to turn away singular and non-square input,
 * and Pow relies on Reciprocal for exponent −1. Parse and ParseMSWord collect rows of cells and
 * hand them to FromRows, while ToString writes the bracket form that Parse reads.
 */
#include "numerics/Matrix.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "base/Exceptions.h"
#include "numerics/detail/WholeNumberDeterminant.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace {

using Resources::ResourceManager;

// "name (value)", the way sizes and parameters appear in messages.
std::string Labelled(std::string_view name, int value) {
    return std::string(name) + " (" + std::to_string(value) + ")";
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so the two bytes of "é"
// count once. CreateTextMatrix pads by this count; with size() a text holding such characters
// would get too few spaces.
std::size_t CodePointCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Keeps empty pieces: "1&&2" gives "1", "" and "2", and an empty text gives one empty piece. The
// pieces are views into text, so its characters must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        // For the last piece end is npos, and substr cuts the oversized length off at the end of
        // the text.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Being [[noreturn]], it lets Parse end on this call without returning a value.
[[noreturn]] void ThrowNotAMatrix() { throw Base::ArgumentException(ResourceManager::GetMessage("Arg_ValIsntMatrix")); }

// Rows of cells, all of the first row's length; ragged rows are no matrix.
Matrix FromRows(const std::vector<std::vector<Complex>>& rows) {
    if (rows.empty()) return Matrix::Empty();
    const auto columns = rows.front().size();
    if (std::any_of(rows.begin(), rows.end(), [columns](const auto& row) { return row.size() != columns; })) {
        ThrowNotAMatrix();
    }
    // Columns come first: two rows of three cells become Matrix(3, 2). A single row with a single
    // cell gets this far and is then refused by the constructor.
    Matrix result(static_cast<int>(columns), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < columns; ++x) result.SetItem(static_cast<int>(x), static_cast<int>(y), rows[y][x]);
    }
    return result;
}

// Both bounds are allowed values. When maximum is below minimum, no value passes.
void CheckInRange(std::string_view name, int value, int minimum, int maximum) {
    if (value < minimum || value > maximum) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustInRange", Labelled(name, value), minimum, maximum),
            std::string(name));
    }
}

// The determinant of size 2 (M(0,0)·M(1,1) − M(1,0)·M(0,1)) or 3 (rule of Sarrus) of the cells
// given row by row.
[[gnu::always_inline]] inline Complex ClosedFormDeterminant(const std::vector<Complex>& cells, int size) {
    // Maps column x and row y to the row-by-row index: with size 3, M(1, 2) is cell 2·3 + 1 = 7.
    const auto M = [&cells, size](int x, int y) -> const Complex& {
        return cells[static_cast<std::size_t>(y * size + x)];
    };
    if (size == 2) return M(0, 0) * M(1, 1) - M(1, 0) * M(0, 1);
    // Any size other than 2 is treated as 3, so callers must pass one of these two and at least
    // size·size cells.
    return M(0, 0) * M(1, 1) * M(2, 2) + M(0, 1) * M(1, 2) * M(2, 0) + M(0, 2) * M(1, 0) * M(2, 1) -
           M(2, 0) * M(1, 1) * M(0, 2) - M(2, 1) * M(1, 2) * M(0, 0) - M(0, 1) * M(1, 0) * M(2, 2);
}

// The prefix only shapes the message, as in "matrix.SizeX (3)"; the reported parameter name stays
// "matrix".
void CheckSquare(const Matrix& matrix, std::string_view prefix) {
    if (matrix.SizeX() != matrix.SizeY()) {
        throw Base::ArgumentException(
            ResourceManager::GetMessage("Arg_XMustEqualWithY", Labelled(std::string(prefix) + ".SizeX", matrix.SizeX()),
                                        Labelled(std::string(prefix) + ".SizeY", matrix.SizeY())),
            "matrix");
    }
}

}  // namespace

Matrix::Matrix(int xSize, int ySize) : sizeX_(xSize), sizeY_(ySize) {
    if (xSize < 0 || ySize < 0) {
        const bool columns = xSize < 0;
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", columns ? "xSize" : "ySize", "0"),
            columns ? "xSize" : "ySize");
    }
    // With negative sizes gone, this matches exactly 1×1. Code here that would build such a
    // matrix, for instance from one row times one column, therefore ends in this exception. A
    // matrix with a size of 0 is allowed and holds no cells.
    if (xSize != 0 && ySize != 0 && xSize <= 1 && ySize <= 1) {
        throw Base::ArgumentException(ResourceManager::GetMessage("ArgOutRang_ArrayMinSize2DMatrixEmpty"));
    }
    // Each size is widened before multiplying, because a product such as 50000 · 50000 does not
    // fit a 32-bit int.
    cells_.assign(static_cast<std::size_t>(xSize) * static_cast<std::size_t>(ySize), Complex::Zero());
}

// One shared instance, built on the first call and handed out by const reference.
const Matrix& Matrix::Empty() {
    static const Matrix empty;
    return empty;
}

// Tests x and y separately, since a bad pair can still give a valid index: in a 3×2 matrix (3, 0)
// would land on cell (0, 1).
void Matrix::CheckCoordinates(int x, int y) const {
    if (x < 0 || x >= sizeX_ || y < 0 || y >= sizeY_) {
        throw Base::IndexOutOfRangeException(ResourceManager::GetMessage("IndexOutRange"));
    }
}

const Complex& Matrix::Item(int xCoordinate, int yCoordinate) const {
    CheckCoordinates(xCoordinate, yCoordinate);
    return Cell(xCoordinate, yCoordinate);
}

void Matrix::SetItem(int xCoordinate, int yCoordinate, const Complex& value) {
    CheckCoordinates(xCoordinate, yCoordinate);
    Cell(xCoordinate, yCoordinate) = value;
}

namespace {

void CheckSameSize(const Matrix& m1, const Matrix& m2) {
    if (m1.SizeX() != m2.SizeX() || m1.SizeY() != m2.SizeY()) {
        throw Base::ArgumentException(ResourceManager::GetMessage("Arg_MatrixSameSize", "m1", "m2"));
    }
}

}  // namespace

Matrix operator+(const Matrix& m1, const Matrix& m2) {
    CheckSameSize(m1, m2);
    // The copy supplies the sizes; its cells are all overwritten below. Equal sizes mean that one
    // index names the same position in both operands.
    Matrix result = m1;
    for (std::size_t i = 0; i < result.cells_.size(); ++i) result.cells_[i] = m1.cells_[i] + m2.cells_[i];
    return result;
}

Matrix operator-(const Matrix& m1, const Matrix& m2) {
    CheckSameSize(m1, m2);
    Matrix result = m1;
    for (std::size_t i = 0; i < result.cells_.size(); ++i) result.cells_[i] = m1.cells_[i] - m2.cells_[i];
    return result;
}

Matrix operator*(const Matrix& matrix, const Complex& factor) {
    Matrix result = matrix;
    for (auto& cell : result.cells_) cell = cell * factor;
    return result;
}

Matrix operator*(const Matrix& m1, const Matrix& m2) {
    if (m1.sizeX_ != m2.sizeY_) {
        throw Base::ArgumentException(ResourceManager::GetMessage(
            "ArgOutRang_ParamMustSmaller", Labelled("m1.SizeX", m1.sizeX_), Labelled("m2.SizeY", m2.sizeY_)));
    }
    // The result has the columns of m2 and the rows of m1: 3 columns × 2 rows times 4 columns × 3
    // rows gives 4 columns × 2 rows. It is a separate matrix, so m1 and m2 may be the same object.
    Matrix result(m2.sizeX_, m1.sizeY_);
    // Row by row, adding the k-th product to every cell of the row in turn: each cell still sums
    // its products in the order k = 0, 1, ... from zero.
    for (int y = 0; y < m1.sizeY_; ++y) {
        for (int k = 0; k < m1.sizeX_; ++k) {
            const Complex a = m1.Cell(k, y);
            for (int x = 0; x < m2.sizeX_; ++x) result.Cell(x, y) += a * m2.Cell(x, k);
        }
    }
    return result;
}

Matrix Matrix::operator-() const { return *this * Complex(-1.0); }

bool operator==(const Matrix& m1, const Matrix& m2) {
    return m1.sizeX_ == m2.sizeX_ && m1.sizeY_ == m2.sizeY_ && m1.cells_ == m2.cells_;
}

int Matrix::CompareTo(const Matrix& other) const {
    if (other.sizeX_ < sizeX_ || other.sizeY_ < sizeY_) return -1;
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = 0; y < sizeY_; ++y) {
            if (Cell(x, y) < other.Cell(x, y)) return -1;
            if (Cell(x, y) > other.Cell(x, y)) return 1;
        }
    }
    return 0;
}

std::size_t Matrix::GetHashCode() const {
    // The sizes seed the hash, so matrices with the same cells in a different shape start from
    // different values.
    std::size_t hash = std::hash<int>{}(sizeX_)*31 + std::hash<int>{}(sizeY_);
    // The multiplication binds tighter than ^ and makes the order of the cells count.
    for (const auto& cell : cells_) hash = hash * 1000003 ^ cell.GetHashCode();
    return hash;
}

Matrix Matrix::CreateIdentityMatrix(int size) {
    if (size <= 0) {
        throw Base::ArgumentException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", Labelled("size", size), "0"), "size");
    }
    // Size 1 passes the check above but is refused by the constructor.
    Matrix identity(size, size);
    for (int i = 0; i < size; ++i) identity.Cell(i, i) = Complex::One();
    return identity;
}

void Matrix::SwapRows(int row1, int row2) {
    for (int x = 0; x < sizeX_; ++x) std::swap(Cell(x, row1), Cell(x, row2));
}

// Gauss-Jordan elimination: the row steps that turn work into the identity turn inverse from the
// identity into the result. Rows (2, 1), (1, 1) give (1, −1), (−1, 2). The determinant call comes
// first because it also raises the exceptions for non-square and empty matrices.
Matrix Matrix::Reciprocal(const Matrix& matrix) {
    if (CalcDeterminant(matrix) == Complex::Zero()) {
        throw Base::ArgumentException(ResourceManager::GetMessage("Arg_DeterminantCantZero"), "matrix");
    }
    const int n = matrix.sizeX_;
    Matrix work = matrix;
    Matrix inverse = CreateIdentityMatrix(n);
    for (int p = 0; p < n; ++p) {
        // A zero pivot cannot be divided by, so the first lower row with a non-zero cell in this
        // column is swapped in. Both matrices must swap, or inverse would no longer match work.
        if (work.Cell(p, p) == Complex::Zero()) {
            for (int r = p + 1; r < n; ++r) {
                if (work.Cell(p, r) != Complex::Zero()) {
                    work.SwapRows(p, r);
                    inverse.SwapRows(p, r);
                    break;
                }
            }
        }
        // Held as a copy, because the loop overwrites this very cell at x = p while later columns
        // still need the old value.
        const Complex pivot = work.Cell(p, p);
        if (pivot != Complex::One()) {
            for (int x = 0; x < n; ++x) {
                work.Cell(x, p) = work.Cell(x, p) / pivot;
                inverse.Cell(x, p) = inverse.Cell(x, p) / pivot;
            }
        }
        for (int r = 0; r < n; ++r) {
            // Subtracting the pivot row from itself would wipe it out.
            if (r == p) continue;
            // Also a copy, since the cell becomes zero at x = p before the row is finished.
            const Complex factor = work.Cell(p, r);
            for (int x = 0; x < n; ++x) {
                work.Cell(x, r) = work.Cell(x, r) - factor * work.Cell(x, p);
                inverse.Cell(x, r) = inverse.Cell(x, r) - factor * inverse.Cell(x, p);
            }
        }
    }
    return inverse;
}

Matrix Matrix::Pow(const Matrix& matrix, int exponent) {
    CheckSquare(matrix, "matrix");
    if (exponent < -1) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", Labelled("exponent", exponent), "-1"),
            "exponent");
    }
    // The only negative exponent accepted; a singular matrix raises ArgumentException there.
    if (exponent == -1) return Reciprocal(matrix);
    if (exponent == 0) return CreateIdentityMatrix(matrix.sizeX_);
    Matrix result = matrix;
    // Starts from the first power, so exponent 3 takes two products and exponent 1 none.
    for (int i = 1; i < exponent; ++i) result = result * matrix;
    return result;
}

// Leaves out column 0 and the given row. target advances only for rows that are kept: skipping row
// 1 of 4 moves rows 0, 2, 3 to 0, 1, 2.
Matrix Matrix::Minor(int skippedRow) const {
    Matrix minor(sizeX_ - 1, sizeY_ - 1);
    for (int y = 0, target = 0; y < sizeY_; ++y) {
        if (y == skippedRow) continue;
        for (int x = 1; x < sizeX_; ++x) minor.Cell(x - 1, target) = Cell(x, y);
        ++target;
    }
    return minor;
}

// Reduces to triangular form and multiplies the pivots. The matrix comes by value because it
// serves as scratch space. Rows (1, 2), (3, 4) swap to put 3 on top, giving −3, and the next pivot
// 2 − 4/3 = 2/3 makes it −2.
Complex Matrix::EliminationDeterminant(Matrix work) {
    const int n = work.sizeX_;
    Complex determinant = Complex::One();
    for (int p = 0; p < n; ++p) {
        // The cell of largest magnitude becomes the pivot, which keeps the factors small and
        // limits rounding errors.
        int pivotRow = p;
        double largest = Complex::Abs(work.Cell(p, p));
        for (int r = p + 1; r < n; ++r) {
            const double magnitude = Complex::Abs(work.Cell(p, r));
            if (magnitude > largest) {
                largest = magnitude;
                pivotRow = r;
            }
        }
        // The largest candidate is zero, so the column has no pivot and the determinant is zero.
        if (work.Cell(p, pivotRow) == Complex::Zero()) return Complex::Zero();
        if (pivotRow != p) {
            work.SwapRows(p, pivotRow);
            // Each swap of two rows flips the sign of the determinant.
            determinant = -determinant;
        }
        const Complex pivot = work.Cell(p, p);
        determinant = determinant * pivot;
        for (int r = p + 1; r < n; ++r) {
            const Complex factor = work.Cell(p, r) / pivot;
            // Starts right of the pivot column: the cells below the pivot are not read again, so
            // they are not cleared.
            for (int x = p + 1; x < n; ++x) work.Cell(x, r) = work.Cell(x, r) - factor * work.Cell(x, p);
        }
    }
    return determinant;
}

Complex Matrix::CalcDeterminant(const Matrix& m) {
    if (m.sizeX_ != m.sizeY_) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("Arg_XMustEqualWithY", Labelled("m.SizeX", m.sizeX_),
                                        Labelled("m.SizeY", m.sizeY_)),
            "matrix");
    }
    if (m.sizeX_ == 0) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", Labelled("m.SizeX", 0), "0"), "matrix");
    }
    // Most other matrices are told apart by their first cell, before any call.
    if (Detail::IsWholeNumber(m.cells_.front())) {
        // Without an exact result, the choice by size below takes over.
        if (const auto exact = Detail::WholeNumberDeterminant(m.cells_, m.sizeX_)) return *exact;
    }
    switch (m.sizeX_) {
        case 2:
        case 3: return ClosedFormDeterminant(m.cells_, m.sizeX_);
        case 4: {
            Complex sum = Complex::Zero();
            for (int y = 0; y < 4; ++y) {
                // Expansion along column 0: each cell times the determinant of its 3×3 minor, with
                // signs +, −, +, − from the top row down.
                const Complex term = m.Cell(0, y) * ClosedFormDeterminant(m.Minor(y).cells_, 3);
                sum = y % 2 == 0 ? sum + term : sum - term;
            }
            return sum;
        }
        default: return EliminationDeterminant(m);
    }
}

// All four bounds are inclusive, so left 1 and right 2 give two columns. Each far bound is checked
// against its near one, so the near bound must be checked first.
Matrix Matrix::GetPart(int left, int right, int top, int bottom) const {
    CheckInRange("left", left, 0, sizeX_ - 1);
    CheckInRange("right", right, left, sizeX_ - 1);
    CheckInRange("top", top, 0, sizeY_ - 1);
    CheckInRange("bottom", bottom, top, sizeY_ - 1);
    Matrix part(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) part.Cell(x - left, y - top) = Cell(x, y);
    }
    return part;
}

bool Matrix::IsMatrixSymmetric(const Matrix& matrix) {
    if (matrix.sizeX_ != matrix.sizeY_) return false;
    for (int y = 0; y < matrix.sizeY_; ++y) {
        // Compares only the cells right of the diagonal with their mirror images; the diagonal
        // mirrors itself.
        for (int x = y + 1; x < matrix.sizeX_; ++x) {
            if (matrix.Cell(x, y) != matrix.Cell(y, x)) return false;
        }
    }
    return true;
}

Matrix Matrix::Parse(std::string_view num) { return Parse(num, Base::Culture::Current()); }

Matrix Matrix::Parse(std::string_view num, const Base::Culture& provider) {
    if (num.empty()) {
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamCantNull", "num"), "num");
    }
    std::vector<std::vector<Complex>> rows;
    std::vector<Complex> row;
    int depth = 0;
    std::size_t cellStart = 0;
    for (std::size_t i = 0; i < num.size(); ++i) {
        if (num[i] == '[') {
            ++depth;
            cellStart = i + 1;
        } else if (num[i] == ']') {
            // Tests the depth before the bracket closes: 3 ends a cell, 2 a row, 1 the matrix. In
            // "[[[1][2]][[3][4]]]" the cells 1 and 2 fill row, which the next "]" moves into rows
            // and leaves empty for 3 and 4.
            switch (depth--) {
                case 3: row.push_back(Complex::Parse(num.substr(cellStart, i - cellStart), provider)); break;
                case 2: rows.push_back(std::exchange(row, {})); break;
                // Text after the outermost closing bracket is not read. "[]" has no rows and gives
                // the empty matrix.
                case 1: return FromRows(rows);
                default: break;
            }
        }
    }
    // Reached when the outermost bracket never closes.
    ThrowNotAMatrix();
}

Matrix Matrix::ParseMSWord(std::string_view word) { return ParseMSWord(word, Base::Culture::Current()); }

Matrix Matrix::ParseMSWord(std::string_view word, const Base::Culture& provider) {
    if (word.empty()) {
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamCantNull", "word"), "word");
    }
    std::vector<std::vector<Complex>> rows;
    // Rows are separated by "@" and cells by "&": "1&2@3&4" gives the rows (1, 2) and (3, 4). A
    // trailing "@" adds a row with one empty cell text, which also goes to Complex::Parse.
    for (const auto rowText : SplitAt(word, '@')) {
        auto& row = rows.emplace_back();
        for (const auto cellText : SplitAt(rowText, '&')) row.push_back(Complex::Parse(cellText, provider));
    }
    return FromRows(rows);
}

std::string Matrix::ToString() const { return ToString({}, Base::Culture::Current()); }

std::string Matrix::ToString(std::string_view format, const Base::Culture& formatProvider) const {
    std::string text = "[";
    for (int y = 0; y < sizeY_; ++y) {
        text += '[';
        for (int x = 0; x < sizeX_; ++x) text += '[' + Cell(x, y).ToString(format, formatProvider) + ']';
        text += ']';
    }
    return text + ']';
}

std::string Matrix::CreateTextMatrix() const { return CreateTextMatrix({}, Base::Culture::Current()); }

std::string Matrix::CreateTextMatrix(std::string_view format, const Base::Culture& formatProvider) const {
    if (IsEmpty()) return {};
    std::vector<std::string> texts(cells_.size());
    // Each column takes two passes, as its width is known only after all its cells are formatted.
    // Shorter texts get spaces in front, so 5 above 10 becomes " 5".
    for (int x = 0; x < sizeX_; ++x) {
        std::size_t width = 0;
        for (int y = 0; y < sizeY_; ++y) {
            texts[Index(x, y)] = Cell(x, y).ToString(format, formatProvider);
            width = std::max(width, CodePointCount(texts[Index(x, y)]));
        }
        for (int y = 0; y < sizeY_; ++y) {
            auto& text = texts[Index(x, y)];
            text.insert(0, width - CodePointCount(text), ' ');
        }
    }
    std::string layout;
    for (int y = 0; y < sizeY_; ++y) {
        const bool first = y == 0;
        // A single row is first but not last, so it gets only the upper corners.
        const bool last = y == sizeY_ - 1 && !first;
        layout += first ? "┌" : last ? "└" : "│";
        for (int x = 0; x < sizeX_; ++x) {
            if (x > 0) layout += ' ';
            layout += texts[Index(x, y)];
        }
        layout += first ? "┐" : last ? "┘" : "│";
        layout += "\r\n";
    }
    return layout;
}

std::ostream& operator<<(std::ostream& out, const Matrix& matrix) { return out << matrix.ToString(); }

}  // namespace Mervane::Numerics
