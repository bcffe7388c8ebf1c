#pragma once
// A list of doubles with element-wise arithmetic, scalar and cross products, the product with a
// matrix, and conversion to one-column or one-row matrices.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/Culture.h"
#include "numerics/DomainSet.h"
#include "numerics/Matrix.h"
#include "numerics/SpecialValues.h"

namespace Mervane::Numerics {

class Vector {
public:
    Vector() = default;
    Vector(std::initializer_list<double> values) : data_(values) {}
    explicit Vector(std::vector<double> values) : data_(std::move(values)) {}
    explicit Vector(std::span<const double> values) : data_(values.begin(), values.end()) {}

    int Dimension() const { return static_cast<int>(data_.size()); }
    // Element access; an index outside the vector raises Base::IndexOutOfRangeException.
    double Item(int index) const;
    void SetItem(int index, double value);
    const std::vector<double>& Values() const { return data_; }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

    const Vector& Result() const { return *this; }
    SpecialValues SpecialValue() const { return SpecialValues::None; }
    bool IsInDomain(DomainSet) const { return false; }

    // √(Σ xᵢ²), rescaled when the squares underflow or overflow; unit and null vectors compare it
    // exactly with 1 and 0.
    double Length() const;
    bool IsUnitVector() const { return Length() == 1.0; }
    bool IsNullVector() const { return Length() == 0.0; }
    double Sum() const;

    // Element-wise; different dimensions raise ArgumentDifferentException.
    friend Vector operator+(const Vector& vector1, const Vector& vector2);
    friend Vector operator-(const Vector& vector1, const Vector& vector2);
    friend Vector operator*(const Vector& vector1, const Vector& vector2);
    friend Vector operator*(const Vector& vector, double scalar);
    friend Vector operator*(double scalar, const Vector& vector) { return vector * scalar; }
    Vector operator-() const;

    // The row vector times the matrix, from the real parts of its cells: element x is
    // Σ_y v(y)·Re(M(x, y)), so the result has the matrix's column count. The matrix's row count
    // must equal the dimension, else ArgumentDifferentException.
    friend Vector operator*(const Vector& vector, const Matrix& matrix);

    static Vector Add(const Vector& vector1, const Vector& vector2) { return vector1 + vector2; }
    static Vector Subtract(const Vector& vector1, const Vector& vector2) { return vector1 - vector2; }
    static Vector Multiply(const Vector& vector1, const Vector& vector2) { return vector1 * vector2; }
    static Vector Multiply(const Vector& vector, double scalar) { return vector * scalar; }
    static Vector Negate(const Vector& vector) { return -vector; }
    // Every element raised to the exponent.
    static Vector Pow(const Vector& base, double exponent);
    // Σ of the element-wise product; different dimensions raise ArgumentDifferentException.
    static double ScalarProduct(const Vector& vector1, const Vector& vector2);
    // The vector orthogonal to k vectors of dimension k + 1: (−u₁, u₀) for one plane vector, the
    // usual u × v for two in space, and by cofactors of a determinant above; exact (rounded once)
    // for whole-number vectors. No vectors: ArgumentNullException; another dimension:
    // ArgumentDifferentException.
    static Vector CrossProduct(std::span<const Vector> vectors);

    // One column (cell (0, i) = element i) and one row (cell (i, 0) = element i).
    Matrix VerticalMatrix() const;
    Matrix HorizontalMatrix() const;
    operator Matrix() const { return VerticalMatrix(); }  // NOLINT(google-explicit-constructor)

    // Same dimension and equal elements.
    friend bool operator==(const Vector& vector1, const Vector& vector2) { return vector1.data_ == vector2.data_; }
    bool Equals(const Vector& other) const { return *this == other; }
    bool IsEqual(const Vector& other) const { return *this == other; }
    bool IsNotEqual(const Vector& other) const { return *this != other; }
    // XOR of the elements' hashes.
    std::size_t GetHashCode() const;

    // "(1.5, 2)": the elements in the current culture's default text, or formatted by `format`
    // and `formatProvider` (see FormatReal).
    std::string ToString() const;
    std::string ToString(std::string_view format, const Base::Culture& formatProvider) const;

private:
    void CheckIndex(int index) const;

    std::vector<double> data_;
};

std::ostream& operator<<(std::ostream& out, const Vector& vector);

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::Vector> {
    std::size_t operator()(const Mervane::Numerics::Vector& vector) const noexcept { return vector.GetHashCode(); }
};

template <>
struct fmt::formatter<Mervane::Numerics::Vector> : fmt::formatter<std::string_view> {
    auto format(const Mervane::Numerics::Vector& vector, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(vector.ToString(), ctx);
    }
};
