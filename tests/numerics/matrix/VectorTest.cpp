/*
 * Checks Vector's arithmetic, measures, equality, cross product, matrix products, text and element
 * access. Small vectors come from literal lists or a fixed-seed generator, and results are
 * compared by plain equality where the arithmetic is exact, by a tolerance where rounding can
 * creep in. Rejected arguments are caught and checked by exception type and, in several tests,
 * also by message, parameter names and the stored operands. The tests build their own vectors, so
 * they don't depend on the order in which they run.
 */
#include "numerics/Vector.h"

#include <any>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "numerics/ArgumentDifferentException.h"
#include "numerics/IMathEqualComparison.h"
#include "numerics/INumber.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Resources::ResourceManager;

// Checked while compiling: if Vector stops meeting either concept, this file no longer builds.
static_assert(NumberValue<Vector> && IMathEqualComparison<Vector>);

TEST(VectorArithmetic, ElementWiseAndScalarOperations) {
    const Vector a{1, 2}, b{3, 4};
    EXPECT_EQ(a + b, (Vector{4, 6}));
    EXPECT_EQ(a - b, (Vector{-2, -2}));
    EXPECT_EQ(a * b, (Vector{3, 8}));
    EXPECT_EQ(a * 2.5, (Vector{2.5, 5}));
    EXPECT_EQ(-1.0 * b, (Vector{-3, -4}));
    EXPECT_EQ(-a, (Vector{-1, -2}));
    EXPECT_EQ(Vector::Pow(b, 2), (Vector{9, 16}));
    EXPECT_EQ(Vector::ScalarProduct(a, b), 11);
    // 1.5 − 2 + 4 has no rounding in binary, so plain equality is enough here.
    EXPECT_EQ((Vector{1.5, -2, 4}).Sum(), 3.5);
    EXPECT_EQ(Vector() + Vector(), Vector());
}

TEST(VectorArithmetic, DifferentDimensionsAreRejected) {
    const Vector a{1, 2}, b{1, 2, 3};
    // Wrapping the operators in std::function lets one loop check them all. The shorter vector is
    // on the left throughout, so the stored second value must be b.
    const std::function<void()> operations[] = {
        [&] { (void)(a + b); },
        [&] { (void)(a - b); },
        [&] { (void)(a * b); },
        [&] { (void)Vector::ScalarProduct(a, b); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentDifferentException& error) {
            EXPECT_EQ(error.Message(), ResourceManager::GetMessage("ArgDiff_VectorDimensionsCantDifferent"));
            EXPECT_EQ(error.Parameter1(), "vector1");
            EXPECT_EQ(error.Parameter2(), "vector2");
            // any_cast needs the exact stored type; if the exception held something other than a
            // Vector, std::bad_any_cast would fail the test.
            EXPECT_EQ(std::any_cast<Vector>(error.Value2()), b);
        }
    }
}

TEST(VectorMeasures, LengthUnitAndNull) {
    EXPECT_EQ((Vector{3, 4}).Length(), 5);
    EXPECT_TRUE((Vector{0, 1, 0}).IsUnitVector());
    EXPECT_FALSE((Vector{1, 1}).IsUnitVector());
    EXPECT_TRUE((Vector{0, 0}).IsNullVector());
    EXPECT_TRUE(Vector().IsNullVector());
    // Squares that underflow or overflow do not spoil the length.
    EXPECT_FALSE((Vector{0, 1e-300}).IsNullVector());
    // Squaring 3e-300 gives 9e-600, which is 0 as a double, so a plain root of the sum of squares
    // would return 0 instead of 5e-300.
    EXPECT_DOUBLE_EQ((Vector{3e-300, -4e-300}).Length(), 5e-300);
    // The opposite end: 9e600 exceeds the largest double, about 1.8e308, and would turn the length
    // into infinity.
    EXPECT_DOUBLE_EQ((Vector{3e300, 4e300}).Length(), 5e300);
    // Scaling by the largest element to avoid overflow would compute INFINITY / INFINITY, which is
    // NaN; the result must stay infinite.
    EXPECT_EQ((Vector{INFINITY, 1}).Length(), INFINITY);
}

TEST(VectorEquality, ComparesElementsInOrder) {
    EXPECT_EQ((Vector{1, 2}), (Vector{1, 2}));
    EXPECT_NE((Vector{1, 2}), (Vector{2, 1}));
    // Two equal element hashes cancel under XOR, so equality decided by the hash alone would take
    // these vectors for the same.
    EXPECT_NE((Vector{1, 1}), (Vector{2, 2}));  // both hash to 0
    // The dimension counts too: a trailing zero makes a different vector.
    EXPECT_NE((Vector{1, 2}), (Vector{1, 2, 0}));
    EXPECT_TRUE((Vector{1, 2}).IsNotEqual(Vector{2, 1}));
    // The hash is the XOR of the element hashes: it ignores the order.
    EXPECT_EQ((Vector{1, 2}).GetHashCode(), (Vector{2, 1}).GetHashCode());
    EXPECT_EQ(std::hash<Vector>{}(Vector{}), 0u);
}

// Swapping two operands flips the sign of the result. A single vector in the plane is turned by a
// right angle: (3, 4) gives (-4, 3), and 3 · (-4) + 4 · 3 = 0. The four-dimensional case fixes the
// sign as well, which orthogonality alone would leave open.
TEST(VectorCrossProduct, OrthogonalToItsOperands) {
    const Vector x{1, 0, 0}, y{0, 1, 0};
    EXPECT_EQ(Vector::CrossProduct(std::vector{x, y}), (Vector{0, 0, 1}));
    EXPECT_EQ(Vector::CrossProduct(std::vector{y, x}), (Vector{0, 0, -1}));
    EXPECT_EQ(Vector::CrossProduct(std::vector{Vector{3, 4}}), (Vector{-4, 3}));
    EXPECT_EQ(Vector::CrossProduct(std::vector{Vector{1, 0, 0, 0}, Vector{0, 1, 0, 0}, Vector{0, 0, 1, 0}}),
              (Vector{0, 0, 0, -1}));

    const std::vector<std::vector<Vector>> operands = {
        {{1, 2, 3, 4}, {-2, 0.5, 1, 3}, {0, 1, -1, 2}},
        {{1, 2, 3, 4, 5}, {2, -1, 0, 3, 1}, {0, 0, 1, -1, 2}, {3, 1, 4, 1, 5}},
    };
    for (const auto& vectors : operands) {
        const Vector normal = Vector::CrossProduct(vectors);
        // The null vector is orthogonal to everything, so without this check a result of zeros
        // would pass the loop below.
        EXPECT_GT(normal.Length(), 0);
        for (const auto& v : vectors) EXPECT_NEAR(Vector::ScalarProduct(normal, v), 0, 1e-10) << v;
    }
}

// The first component is the difference of these two products, 2. As a double, 2^53 + 1 rounds to
// 2^53, so multiplying and subtracting in plain doubles would give 1.
TEST(VectorCrossProduct, ExactForWholeNumberVectors) {
    // 321 · 28059810762433 = 2^53 + 1 and 441650591 · 20394401 = 2^53 − 1.
    EXPECT_EQ(Vector::CrossProduct(std::vector{Vector{0, 321, 441650591}, Vector{0, 20394401, 28059810762433.0}}),
              (Vector{2, 0, 0}));

    // Whole components, so their scalar products with the operands are exact: exactly zero.
    std::mt19937 random(5);
    // Small elements keep the check itself exact. In dimension 8 a component is, up to its sign, a
    // 7 × 7 determinant, at most (9 · √7)^7 ≈ 4.3e9, so a scalar product stays under 8 · 9 · 4.3e9
    // ≈ 3.1e11, far below 2^53.
    std::uniform_int_distribution<int> element(-9, 9);
    for (int dimension = 4; dimension <= 8; ++dimension) {
        for (int trial = 0; trial < 10; ++trial) {
            std::vector<Vector> vectors;
            for (int k = 0; k < dimension - 1; ++k) {
                std::vector<double> values;
                for (int i = 0; i < dimension; ++i) values.push_back(element(random));
                vectors.emplace_back(std::move(values));
            }
            // The random operands may be linearly dependent, which gives the null vector. That
            // still satisfies both loops below, so the length isn't checked here.
            const Vector normal = Vector::CrossProduct(vectors);
            SCOPED_TRACE(normal.ToString("", Base::Culture::Invariant()));
            for (const double component : normal) EXPECT_EQ(component, std::trunc(component));
            for (const auto& v : vectors) EXPECT_EQ(Vector::ScalarProduct(normal, v), 0.0);
        }
    }
}

TEST(VectorCrossProduct, NeedsKVectorsOfDimensionKPlusOne) {
    try {
        (void)Vector::CrossProduct(std::vector<Vector>{});
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.Message(), ResourceManager::GetMessage("ArgNull_Param", "vectors"));
        EXPECT_EQ(error.ParamName(), "vectors");
    }
    // One vector needs dimension 2, not 3. In the next line the first vector fits a pair, but the
    // second is too short.
    EXPECT_THROW((void)Vector::CrossProduct(std::vector{Vector{1, 0, 0}}), ArgumentDifferentException);
    EXPECT_THROW((void)Vector::CrossProduct(std::vector{Vector{1, 0, 0}, Vector{1, 0}}), ArgumentDifferentException);
}

TEST(VectorMatrix, RowVectorTimesMatrixUsesRealParts) {
    // "&" separates columns and "@" rows, so m has 2 rows and 3 columns. The product is (1·1 +
    // 2·4, 1·2 + 2·5, 1·3 + 2·6) = (9, 12, 15): the parts 5i and -1i leave no trace.
    Matrix m = Matrix::ParseMSWord("1&2+5i&3@4&5&6-1i", Base::Culture::Invariant());
    EXPECT_EQ((Vector{1, 2}) * m, (Vector{9, 12, 15}));
    EXPECT_EQ((Vector{1, 0, 0}) * Matrix::CreateIdentityMatrix(3), (Vector{1, 0, 0}));
    try {
        (void)((Vector{1, 2, 3}) * m);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentDifferentException& error) {
        EXPECT_EQ(error.Message(), ResourceManager::GetMessage("ArgDiff_VectorMatrixProductParams"));
        EXPECT_EQ(error.Parameter1(), "matrix.SizeY");
        EXPECT_EQ(error.Parameter2(), "vector.Dimension");
        EXPECT_EQ(std::any_cast<int>(error.Value1()), 2);
        EXPECT_EQ(std::any_cast<int>(error.Value2()), 3);
    }
}

TEST(VectorMatrix, ColumnAndRowMatrices) {
    const Vector v{1, -2, 3};
    const Matrix column = v;
    EXPECT_EQ(column.SizeX(), 1);
    EXPECT_EQ(column.SizeY(), 3);
    // Item takes the column first and the row second, so (0, 1) is the second entry of the only
    // column.
    EXPECT_EQ(column.Item(0, 1), Complex(-2));
    const Matrix row = v.HorizontalMatrix();
    EXPECT_EQ(row.SizeX(), 3);
    EXPECT_EQ(row.SizeY(), 1);
    EXPECT_EQ(row.Item(2, 0), Complex(3));
    // Column times row is a 3 × 3 matrix; its entry in column 2, row 1 is v[1] · v[2] = -2 · 3 =
    // -6.
    EXPECT_EQ((column * row).Item(2, 1), Complex(-6));
    EXPECT_THROW((void)(row * column), Base::ArgumentException) << "a 1 × 1 product cannot exist";
}

TEST(VectorText, ElementsInTheCultureOrFormat) {
    const Vector v{1.5, 2};
    {
        Base::ScopedCulture invariant(Base::Culture::Invariant());
        EXPECT_EQ(v.ToString(), "(1.5, 2)");
        EXPECT_EQ(fmt::format("{}", Vector{}), "()");
    }
    {
        Base::ScopedCulture german("de-DE");
        // Only the decimal separator follows the culture; the ", " between elements stays, so a
        // comma has two roles in this text.
        EXPECT_EQ(v.ToString(), "(1,5, 2)");
    }
    EXPECT_EQ(v.ToString(".2f", Base::Culture::Get("de-DE")), "(1,50, 2,00)");
    EXPECT_EQ((Vector{-0.25}).ToString("", Base::Culture::Invariant()), "(-0.25)");
}

TEST(VectorAccess, ItemsAndEnumeration) {
    Vector v{1, 2, 3};
    v.SetItem(1, 5);
    EXPECT_EQ(v.Item(1), 5);
    EXPECT_EQ(v.Dimension(), 3);
    EXPECT_EQ(std::vector<double>(v.begin(), v.end()), (std::vector<double>{1, 5, 3}));
    // Indices run from 0 to Dimension() - 1; this is the first one past the end, and the next line
    // tries the one before the start.
    EXPECT_THROW((void)v.Item(3), Base::IndexOutOfRangeException);
    EXPECT_THROW(v.SetItem(-1, 0), Base::IndexOutOfRangeException);
}

}  // namespace
}  // namespace Mervane::Numerics
