/*
 * Computes with lists of doubles and turns them into matrices and text. The arithmetic operators
 * hand a small function to ElementWise or EachElement, which fill a new array and move it into the
 * result, so the operands stay unchanged; SetItem is what alters an element in place. Functions
 * that take two operands compare sizes before reading, because the loops after that index without
 * checks. Length builds on ScalarProduct, and CrossProduct chooses between direct formulas and
 * determinants.
 */
#include "numerics/Vector.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>

#include "base/Exceptions.h"
#include "base/NumberText.h"
#include "numerics/ArgumentDifferentException.h"
#include "numerics/Extensions.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace {

using Resources::ResourceManager;

// Must run before any loop over a pair: those loops count by the first vector alone and would read
// past the end of a shorter second one.
void CheckSameDimension(const Vector& vector1, const Vector& vector2) {
    if (vector1.Dimension() != vector2.Dimension()) {
        throw ArgumentDifferentException(ResourceManager::GetMessage("ArgDiff_VectorDimensionsCantDifferent"),
                                         "vector1", "vector2", vector1, vector2);
    }
}

template <class Operation>
Vector ElementWise(const Vector& vector1, const Vector& vector2, Operation operation) {
    CheckSameDimension(vector1, vector2);
    std::vector<double> result(vector1.Values().size());
    std::transform(vector1.begin(), vector1.end(), vector2.begin(), result.begin(), operation);
    return Vector(std::move(result));
}

template <class Operation>
Vector EachElement(const Vector& vector, Operation operation) {
    std::vector<double> result(vector.Values().size());
    std::transform(vector.begin(), vector.end(), result.begin(), operation);
    return Vector(std::move(result));
}

// True when u₁v₂ − u₂v₁ and the like could round: every element is whole and one is beyond 2^26,
// so that a product may need more than a double's 53 bits.
bool ProductsCanRound(std::span<const Vector> vectors) {
    // Whole factors up to 2^26 give products up to 2^52 and a difference up to 2^53, which a
    // double still holds exactly, so the bound itself does not count as large. By contrast (2^27 +
    // 1)² = 2^54 + 2^28 + 1 needs 55 bits and rounds.
    constexpr double kExactFactorBound = 67108864.0;  // 2^26
    bool large = false;
    for (const auto& vector : vectors) {
        for (const double x : vector) {
            // One fractional, infinite or NaN element settles the answer, even after a large one
            // was seen, since the exact route is meant for whole numbers.
            if (!std::isfinite(x) || std::trunc(x) != x) return false;
            large = large || std::fabs(x) > kExactFactorBound;
        }
    }
    return large;
}

// Component j of the cross product of n − 1 vectors of dimension n: the cofactor expansion of
// the determinant whose first row is the j-th unit vector and whose other rows are the vectors;
// exact for whole-number vectors, whose determinants are.
Vector CofactorCrossProduct(std::span<const Vector> vectors) {
    // Relies on the caller for at least one vector and for n − 1 vectors of dimension n each.
    const int n = vectors.front().Dimension();
    Matrix matrix(n, n);
    // Cells are addressed column first, so vector j − 1 fills row j. These rows are set once; the
    // loop below rewrites just row 0 and counts on Determinant leaving the other cells alone.
    for (int j = 1; j < n; ++j) {
        for (int i = 0; i < n; ++i) matrix.SetItem(i, j, Complex(vectors[static_cast<std::size_t>(j - 1)].Item(i)));
    }
    std::vector<double> result(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) matrix.SetItem(i, 0, Complex(i == j ? 1.0 : 0.0));
        result[static_cast<std::size_t>(j)] = matrix.Determinant().Real();
    }
    return Vector(std::move(result));
}

}  // namespace

void Vector::CheckIndex(int index) const {
    // The negative test has to come before the callers' casts to size_t, which would turn −1 into
    // a huge index.
    if (index < 0 || index >= Dimension()) {
        throw Base::IndexOutOfRangeException(ResourceManager::GetMessage("IndexOutRange"));
    }
}

double Vector::Item(int index) const {
    CheckIndex(index);
    return data_[static_cast<std::size_t>(index)];
}

void Vector::SetItem(int index, double value) {
    CheckIndex(index);
    data_[static_cast<std::size_t>(index)] = value;
}

double Vector::Length() const {
    const double length = std::sqrt(ScalarProduct(*this, *this));
    // A NaN sum passes both tests and is returned here, so the rescaling below sees no NaN
    // elements.
    if (length != 0.0 && !std::isinf(length)) return length;
    // The squares underflowed or overflowed: scale by the largest magnitude first.
    double largest = 0.0;
    for (const double x : data_) largest = std::max(largest, std::fabs(x));
    // Dividing by zero or infinity would give NaN. A null or empty vector returns 0 and an
    // infinite element returns infinity.
    if (largest == 0.0 || std::isinf(largest)) return largest;
    double sum = 0.0;
    // Each ratio is at most 1, so the sum cannot overflow. For (3e200, 4e200) the squares
    // overflow, but 0.75² + 1² = 1.5625 has root 1.25, and 4e200 · 1.25 = 5e200.
    for (const double x : data_) sum += (x / largest) * (x / largest);
    return largest * std::sqrt(sum);
}

double Vector::Sum() const { return std::accumulate(data_.begin(), data_.end(), 0.0); }

Vector operator+(const Vector& vector1, const Vector& vector2) { return ElementWise(vector1, vector2, std::plus<>()); }

Vector operator-(const Vector& vector1, const Vector& vector2) { return ElementWise(vector1, vector2, std::minus<>()); }

Vector operator*(const Vector& vector1, const Vector& vector2) {
    return ElementWise(vector1, vector2, std::multiplies<>());
}

Vector operator*(const Vector& vector, double scalar) {
    return EachElement(vector, [scalar](double x) { return x * scalar; });
}

Vector Vector::operator-() const {
    return EachElement(*this, [](double x) { return -x; });
}

Vector operator*(const Vector& vector, const Matrix& matrix) {
    if (matrix.SizeY() != vector.Dimension()) {
        throw ArgumentDifferentException(ResourceManager::GetMessage("ArgDiff_VectorMatrixProductParams"),
                                         "matrix.SizeY", "vector.Dimension", matrix.SizeY(), vector.Dimension());
    }
    std::vector<double> result(static_cast<std::size_t>(matrix.SizeX()), 0.0);
    // (1, 2) times the rows (1, 2) and (3, 4) gives 1·1 + 2·3 = 7 and 1·2 + 2·4 = 10.
    for (int x = 0; x < matrix.SizeX(); ++x) {
        for (int y = 0; y < matrix.SizeY(); ++y) {
            result[static_cast<std::size_t>(x)] += vector.data_[static_cast<std::size_t>(y)] * matrix.Item(x, y).Real();
        }
    }
    return Vector(std::move(result));
}

Vector Vector::Pow(const Vector& base, double exponent) {
    // Follows std::pow: a negative element with a fractional exponent becomes NaN, and exponent 0
    // gives 1 for every element.
    return EachElement(base, [exponent](double x) { return std::pow(x, exponent); });
}

double Vector::ScalarProduct(const Vector& vector1, const Vector& vector2) {
    CheckSameDimension(vector1, vector2);
    return std::inner_product(vector1.begin(), vector1.end(), vector2.begin(), 0.0);
}

Vector Vector::CrossProduct(std::span<const Vector> vectors) {
    if (vectors.empty()) {
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_Param", "vectors"), "vectors");
    }
    // The count of vectors fixes the dimension: two vectors must each have three elements. It is
    // at least 2 here.
    const int dimension = static_cast<int>(vectors.size()) + 1;
    for (const auto& vector : vectors) {
        if (vector.Dimension() != dimension) {
            throw ArgumentDifferentException(ResourceManager::GetMessage("ArgDiff_VectorDimensionsCantDifferent"),
                                             "vectors", "vectors.Length + 1", vector.Dimension(), dimension);
        }
    }
    // Must stay ahead of the determinant route, which would give the opposite sign, (u₁, −u₀).
    // Here (3, 4) becomes (−4, 3).
    if (dimension == 2) {
        const auto& u = vectors[0].data_;
        return Vector{-u[1], u[0]};
    }
    if (dimension == 3 && !ProductsCanRound(vectors)) {
        const auto& u = vectors[0].data_;
        const auto& v = vectors[1].data_;
        return Vector{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    }
    // Reached from dimension 4 up, and in dimension 3 when whole elements are too large for the
    // direct formula.
    return CofactorCrossProduct(vectors);
}

Matrix Vector::VerticalMatrix() const {
    Matrix matrix(1, Dimension());
    for (int i = 0; i < Dimension(); ++i) matrix.SetItem(0, i, Complex(data_[static_cast<std::size_t>(i)]));
    return matrix;
}

Matrix Vector::HorizontalMatrix() const {
    Matrix matrix(Dimension(), 1);
    for (int i = 0; i < Dimension(); ++i) matrix.SetItem(i, 0, Complex(data_[static_cast<std::size_t>(i)]));
    return matrix;
}

std::size_t Vector::GetHashCode() const { return Extensions::GetItemsHashCode(data_); }

std::string Vector::ToString() const { return ToString({}, Base::Culture::Current()); }

std::string Vector::ToString(std::string_view format, const Base::Culture& formatProvider) const {
    std::string text = "(";
    for (std::size_t i = 0; i < data_.size(); ++i) {
        // The separator is the same for every culture; an empty vector gives "()".
        if (i > 0) text += ", ";
        text += FormatReal(data_[i], format, formatProvider);
    }
    return text + ")";
}

std::ostream& operator<<(std::ostream& out, const Vector& vector) { return out << vector.ToString(); }

}  // namespace Mervane::Numerics
