/*
 * Checks the complex Matrix: construction, text in both notations, arithmetic, powers,
 * determinant, inverse, symmetry, parts and comparison. Cells are addressed column first, as (x,
 * y), while the tests write matrices row by row and let FromRows swap the two. Results that
 * involve no rounding are compared exactly, the rest through ExpectNear or a bound. Determinants
 * are checked against fixed values, against the independent Expansion helper, and on singular
 * matrices whose result must be exactly zero. ExpectError checks an exception's type together with
 * its message.
 */
#include "numerics/Matrix.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "numerics/IMathEqualComparison.h"
#include "numerics/INumber.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Resources::ResourceManager;
using Rows = std::vector<std::vector<Complex>>;

// Fails the build, not a test, if Matrix stops meeting either concept.
static_assert(NumberValue<Matrix> && IMathEqualComparison<Matrix>);

// The first row sets the width. There must be at least one row, and no row may be shorter than the
// first, since the vectors are indexed without a bounds check. A single cell cannot be built this
// way because Matrix refuses 1 x 1.
Matrix FromRows(const Rows& rows) {
    Matrix m(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < m.SizeY(); ++y) {
        for (int x = 0; x < m.SizeX(); ++x) m.SetItem(x, y, rows[y][x]);
    }
    return m;
}

// The exception type is given explicitly and the action's type is deduced. Classes derived from
// Exception are accepted too. An exception of another type escapes to the test framework and fails
// the test there.
template <class Exception, class Action>
void ExpectError(Action action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

void ExpectNear(const Matrix& actual, const Matrix& expected, double tolerance) {
    // ASSERT leaves this helper when the sizes differ, because the loops would otherwise read
    // cells that one of the matrices lacks. The calling test still carries on.
    ASSERT_EQ(actual.SizeX(), expected.SizeX());
    ASSERT_EQ(actual.SizeY(), expected.SizeY());
    for (int y = 0; y < actual.SizeY(); ++y) {
        for (int x = 0; x < actual.SizeX(); ++x) {
            EXPECT_NEAR(actual.Item(x, y).Real(), expected.Item(x, y).Real(), tolerance) << x << "," << y;
            EXPECT_NEAR(actual.Item(x, y).Imaginary(), expected.Item(x, y).Imaginary(), tolerance) << x << "," << y;
        }
    }
}

TEST(MatrixConstruction, OneCellMatricesCannotExist) {
    // 1 x 1 is the one small size that is refused: 0 x 0 is the empty matrix, and a single column
    // or row is fine.
    ExpectError<Base::ArgumentException>([] { Matrix(1, 1); },
                                         ResourceManager::GetMessage("ArgOutRang_ArrayMinSize2DMatrixEmpty"));
    EXPECT_THROW(Matrix(-1, 2), Base::ArgumentOutOfRangeException);
    EXPECT_TRUE(Matrix(0, 0).IsEmpty());
    EXPECT_EQ(Matrix(0, 0), Matrix::Empty());
    // The width comes first: one column, two rows. New cells start at zero.
    const Matrix column(1, 2);
    EXPECT_EQ(column.SizeX(), 1);
    EXPECT_EQ(column.SizeY(), 2);
    EXPECT_FALSE(column.IsEmpty());
    EXPECT_EQ(column.Item(0, 1), Complex::Zero());
    // Each index is checked against its own dimension, so x = 1 fails although y = 1 would be
    // valid.
    EXPECT_THROW((void)column.Item(1, 0), Base::IndexOutOfRangeException);
    EXPECT_THROW((void)column.Item(0, -1), Base::IndexOutOfRangeException);
}

TEST(MatrixConstruction, CopiesAreIndependent) {
    Matrix original(2, 2);
    Matrix copy = original;
    // Writing to the copy must not reach the original, so the cells cannot be shared between them.
    copy.SetItem(1, 1, Complex(5));
    EXPECT_EQ(original.Item(1, 1), Complex::Zero());
    EXPECT_NE(original, copy);
}

TEST(MatrixText, BracketNotationReadsRowsOfCells) {
    // The outer pair holds the matrix, the next level the rows and the innermost the cells, so 1
    // and 2 form the top row.
    const Matrix m = Matrix::Parse("[[[1][2]][[3][4]]]", Base::Culture::Invariant());
    EXPECT_EQ(m, FromRows({{1, 2}, {3, 4}}));
    // A cell may be complex, purely imaginary or fractional.
    EXPECT_EQ(Matrix::Parse("[[[1+2i][-3i]][[0][4.5]]]", Base::Culture::Invariant()),
              FromRows({{{1, 2}, {0, -3}}, {0, 4.5}}));
    EXPECT_EQ(Matrix::Parse("[]", Base::Culture::Invariant()), Matrix::Empty());
}

TEST(MatrixText, BadBracketTextIsRejected) {
    const auto& invariant = Base::Culture::Invariant();
    const std::string notAMatrix = ResourceManager::GetMessage("Arg_ValIsntMatrix");
    // The first two texts have unbalanced brackets. The other two are balanced, but their rows
    // differ in length, once with the short row last and once with it first.
    for (const char* text : {"[[1]", "[[[1][2]][[3][4]]", "[[[1][2]][[3]]]", "[[[1]][[2][3]]]"}) {
        SCOPED_TRACE(text);
        ExpectError<Base::ArgumentException>([&] { Matrix::Parse(text, invariant); }, notAMatrix);
    }
    // The brackets are right here, so this fails on the size rule and carries that message
    // instead.
    ExpectError<Base::ArgumentException>([&] { Matrix::Parse("[[[5]]]", invariant); },
                                         ResourceManager::GetMessage("ArgOutRang_ArrayMinSize2DMatrixEmpty"));
    EXPECT_THROW(Matrix::Parse("", invariant), Base::ArgumentNullException);
    // The layout is valid, and only the cell text is no number, hence the format error.
    EXPECT_THROW(Matrix::Parse("[[[x][1]]]", invariant), Base::FormatException);
}

TEST(MatrixText, LinearNotationReadsLikeBrackets) {
    const auto& invariant = Base::Culture::Invariant();
    // In linear notation & separates cells and @ separates rows.
    EXPECT_EQ(Matrix::ParseMSWord("1&2@3&4", invariant), Matrix::Parse("[[[1][2]][[3][4]]]", invariant));
    EXPECT_EQ(Matrix::ParseMSWord("1+1i&2@-3&4i@5&6", invariant), FromRows({{{1, 1}, 2}, {-3, {0, 4}}, {5, 6}}));
    ExpectError<Base::ArgumentException>([&] { Matrix::ParseMSWord("1&2@3", invariant); },
                                         ResourceManager::GetMessage("Arg_ValIsntMatrix"));
    ExpectError<Base::ArgumentNullException>([&] { Matrix::ParseMSWord("", invariant); },
                                             ResourceManager::GetMessage("ArgNull_ParamCantNull", "word"));
}

TEST(MatrixText, RoundTripsThroughBothNotations) {
    // Covers real and complex cells, a wide matrix, a single column, one with a height but no
    // cells, and the empty matrix.
    const std::vector<Matrix> matrices = {
        FromRows({{1, 2}, {3, 4}}),
        FromRows({{{1.5, -2}, {0, 0.25}, 7}, {-1, {0, -1}, {3, 3}}}),
        FromRows({{1}, {2}, {3}}),
        Matrix(0, 2),
        Matrix::Empty(),
    };
    // Without a culture argument both directions use the current one, so writing and reading must
    // agree on the decimal comma as well as the dot.
    for (const char* culture : {"en-US", "de-DE"}) {
        Base::ScopedCulture scoped(culture);
        for (const auto& m : matrices) {
            SCOPED_TRACE(std::string(culture) + " " + m.ToString());
            EXPECT_EQ(Matrix::Parse(m.ToString()), m);
        }
    }
    const auto& invariant = Base::Culture::Invariant();
    const Matrix linear = Matrix::ParseMSWord("1.5&-2i@3+4i&0", invariant);
    // A zero real part is left out of the text, and a zero cell is written as 0.
    EXPECT_EQ(linear.ToString("", invariant), "[[[1.5][-2i]][[3+4i][0]]]");
    EXPECT_EQ(Matrix::Parse(linear.ToString("", invariant), invariant), linear);
}

TEST(MatrixText, BracketTextUsesTheFormatAndCulture) {
    const Matrix m = FromRows({{0.5, 1}, {2, {0, -1.25}}});
    // The format applies to each part of a cell: 1 becomes 1,0, and -1.25, which lies exactly
    // halfway, becomes -1,2 because ties go to the even digit.
    EXPECT_EQ(m.ToString(".1f", Base::Culture::Get("de-DE")), "[[[0,5][1,0]][[2,0][-1,2i]]]");
    Base::ScopedCulture german("de-DE");
    EXPECT_EQ(m.ToString(), "[[[0,5][1]][[2][-1,25i]]]");
    // Formatting through fmt must follow the current culture as ToString() does, here with decimal
    // commas.
    EXPECT_EQ(fmt::format("{}", m), m.ToString());
}

TEST(MatrixText, BoxedLayoutPadsEachColumnAndDrawsCorners) {
    // Each column is right-aligned to its widest cell: in the second case 10 is two wide, so 1
    // gets a leading space. The first row gets upper corners, the last row lower ones, and rows
    // between get bars. A single row counts as the first and has only upper corners. Every line,
    // the last included, ends with CR LF.
    const struct {
        Matrix matrix;
        std::string layout;
    } cases[] = {
        {FromRows({{1, 2}, {3, 4}, {5, 6}}), "┌1 2┐\r\n│3 4│\r\n└5 6┘\r\n"},
        {FromRows({{1, 2}, {10, 3}}), "┌ 1 2┐\r\n└10 3┘\r\n"},
        {FromRows({{1, 22, 3}}), "┌1 22 3┐\r\n"},
        {FromRows({{{1, 2}, 5}, {3, {0, -1}}, {-7, 100}, {0, 0}}),
         "┌1+2i   5┐\r\n│   3 -1i│\r\n│  -7 100│\r\n└   0   0┘\r\n"},
        {Matrix::Empty(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.matrix.CreateTextMatrix("", Base::Culture::Invariant()), c.layout);
    Base::ScopedCulture german("de-DE");
    // Padding counts the text as the culture writes it: 0,5 is three wide, so 2 gets two spaces.
    EXPECT_EQ(FromRows({{0.5, 1}, {2, 3}}).CreateTextMatrix(), "┌0,5 1┐\r\n└  2 3┘\r\n");
}

TEST(MatrixArithmetic, CellWiseOperationsNeedTheSameSize) {
    const Matrix a = FromRows({{1, 2}, {3, 4}});
    const Matrix b = FromRows({{{0, 1}, 1}, {-1, 0.5}});
    EXPECT_EQ(a + b, FromRows({{{1, 1}, 3}, {2, 4.5}}));
    EXPECT_EQ(a - b, FromRows({{{1, -1}, 1}, {4, 3.5}}));
    // A complex factor scales each cell, and the next check puts it on the left side.
    EXPECT_EQ(a * Complex(0, 1), FromRows({{{0, 1}, {0, 2}}, {{0, 3}, {0, 4}}}));
    EXPECT_EQ(Complex(2) * a, FromRows({{2, 4}, {6, 8}}));
    EXPECT_EQ(-a, FromRows({{-1, -2}, {-3, -4}}));
    const std::string message = ResourceManager::GetMessage("Arg_MatrixSameSize", "m1", "m2");
    // Only one dimension differs in each of these calls, so both have to be checked.
    ExpectError<Base::ArgumentException>([&] { (void)(a + Matrix(2, 3)); }, message);
    ExpectError<Base::ArgumentException>([&] { (void)(a - Matrix(3, 2)); }, message);
}

TEST(MatrixArithmetic, ProductsOfNonSquareMatrices) {
    // The left width must equal the right height. The result takes its height from the left and
    // its width from the right, so one order gives 3 x 3 and the other 2 x 2. Its first cells are
    // 1 · 1 + 2 · 4 = 9 and 1 · 1 + 2 · 3 + 3 · 5 = 22.
    const Matrix twoColumnsThreeRows = FromRows({{1, 2}, {3, 4}, {5, 6}});
    const Matrix threeColumnsTwoRows = FromRows({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(twoColumnsThreeRows * threeColumnsTwoRows, FromRows({{9, 12, 15}, {19, 26, 33}, {29, 40, 51}}));
    EXPECT_EQ(threeColumnsTwoRows * twoColumnsThreeRows, FromRows({{22, 28}, {49, 64}}));
    // Complex cells multiply as such: i · i + 1 · 2 = 1 in the top cell and 1 · i + 0 · 2 = i
    // below.
    EXPECT_EQ(FromRows({{{0, 1}, 1}, {1, 0}}) * FromRows({{{0, 1}}, {2}}), FromRows({{1}, {{0, 1}}}));
    ExpectError<Base::ArgumentException>(
        [&] { (void)(twoColumnsThreeRows * twoColumnsThreeRows); },
        ResourceManager::GetMessage("ArgOutRang_ParamMustSmaller", "m1.SizeX (2)", "m2.SizeY (3)"));
}

TEST(MatrixPow, ExponentRules) {
    // All cells are whole and the determinant is 2 · 1 - 1 · 1 = 1, so powers and inverse are
    // whole as well and can be compared exactly.
    const Matrix m = FromRows({{2, 1}, {1, 1}});
    EXPECT_EQ(Matrix::Pow(m, 1), m);
    EXPECT_EQ(Matrix::Pow(m, 2), m * m);
    EXPECT_EQ(Matrix::Pow(m, 3), m * m * m);
    // The exponent 0 gives the identity and -1 the inverse, while anything below -1 is refused.
    EXPECT_EQ(Matrix::Pow(m, 0), Matrix::CreateIdentityMatrix(2));
    EXPECT_EQ(Matrix::Pow(m, -1), Matrix::Reciprocal(m));
    ExpectError<Base::ArgumentOutOfRangeException>(
        [&] { Matrix::Pow(m, -2); },
        ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "exponent (-2)", "-1"));
    ExpectError<Base::ArgumentException>(
        [] { Matrix::Pow(Matrix(2, 3), 2); },
        ResourceManager::GetMessage("Arg_XMustEqualWithY", "matrix.SizeX (2)", "matrix.SizeY (3)"));
}

TEST(MatrixIdentity, DiagonalOfOnes) {
    const Matrix identity = Matrix::CreateIdentityMatrix(4);
    EXPECT_EQ(identity.Determinant(), Complex::One());
    EXPECT_EQ(identity.Item(2, 2), Complex::One());
    EXPECT_EQ(identity.Item(2, 1), Complex::Zero());
    EXPECT_TRUE(identity.IsSymmetric());
    EXPECT_EQ(Matrix::CreateIdentityMatrix(7).Determinant(), Complex::One());
    // Although an empty matrix can exist, an identity of size 0 is refused.
    ExpectError<Base::ArgumentException>([] { Matrix::CreateIdentityMatrix(0); },
                                         ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "size (0)", "0"));
}

TEST(MatrixDeterminant, ClosedFormsAndExpansion) {
    // Worked examples: 1 · 4 - 2 · 3 = -2 for the first, and i · i = -1 for the second. The first
    // 5 x 5 is an identity with two pairs of rows swapped, and two swaps cancel to +1. The last
    // has only zeros above its diagonal, so the diagonal product 2 · 3 · i · 1 · 5 = 30i is the
    // result.
    const struct {
        Rows rows;
        Complex determinant;
    } cases[] = {
        {{{1, 2}, {3, 4}}, -2},
        {{{{0, 1}, 0}, {0, {0, 1}}}, -1},
        {{{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 6},
        {{{6, 1, 1}, {4, -2, 5}, {2, 8, 7}}, -306},
        {{{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}}, 30},
        {{{0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}}, 1},
        {{{2, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, {0, 1}, 0, 0}, {0, 0, 0, 1, 0}, {1, 2, 3, 4, 5}}, {0, 30}},
    };
    for (const auto& c : cases) {
        const Matrix m = FromRows(c.rows);
        SCOPED_TRACE(m.ToString("", Base::Culture::Invariant()));
        const Complex d = Matrix::CalcDeterminant(m);
        EXPECT_NEAR(d.Real(), c.determinant.Real(), 1e-12);
        EXPECT_NEAR(d.Imaginary(), c.determinant.Imaginary(), 1e-12);
    }
}

TEST(MatrixDeterminant, NonSquareAndEmptyAreRejected) {
    try {
        Matrix::CalcDeterminant(Matrix(2, 3));
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.Message(), ResourceManager::GetMessage("Arg_XMustEqualWithY", "m.SizeX (2)", "m.SizeY (3)"));
        EXPECT_EQ(error.ParamName(), "matrix");
    }
    // An empty matrix passes as square, so it needs its own check and message.
    ExpectError<Base::ArgumentOutOfRangeException>(
        [] { Matrix::CalcDeterminant(Matrix::Empty()); },
        ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "m.SizeX (0)", "0"));
}

// Reference: Laplace expansion along the first column, for any size.
Complex Expansion(const Matrix& m) {
    const int n = m.SizeX();
    // Only a direct call could get here, and Matrix refuses 1 x 1, so the recursion ends at n = 2
    // instead.
    if (n == 1) return m.Item(0, 0);
    Complex sum = Complex::Zero();
    for (int y = 0; y < n; ++y) {
        // For n = 2 the minor would be a single cell, which Matrix cannot hold. That cell is kept
        // in single, and minor stays empty and unused.
        Matrix minor = n - 1 == 1 ? Matrix() : Matrix(n - 1, n - 1);
        Complex single;
        // r walks the source rows and target the rows of the minor. Once row y is skipped, target
        // trails r by one: for n = 3 and y = 1, rows 0 and 2 land in rows 0 and 1.
        for (int r = 0, target = 0; r < n; ++r) {
            if (r == y) continue;
            // Starts at 1 because column 0 is the one being expanded, hence also the x - 1 when
            // storing.
            for (int x = 1; x < n; ++x) {
                if (n - 1 == 1) {
                    single = m.Item(x, r);
                } else {
                    minor.SetItem(x - 1, target, m.Item(x, r));
                }
            }
            ++target;
        }
        const Complex term = m.Item(0, y) * (n - 1 == 1 ? single : Expansion(minor));
        // Signs alternate down the column, starting with plus. The work grows with the factorial
        // of n, so this suits only small sizes.
        sum = y % 2 == 0 ? sum + term : sum - term;
    }
    return sum;
}

// Elimination from size 5 on is compared with the expansion on seeded random complex matrices.
// Both are the same value up to rounding: the difference must stay below 1e-12 times Hadamard's
// bound (the product of the row lengths), the largest magnitude the determinant can have.
TEST(MatrixDeterminant, EliminationAgreesWithExpansion) {
    // The fixed seed fixes the engine's sequence, though standard libraries may turn it into
    // different doubles.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> cell(-10.0, 10.0);
    for (int n = 5; n <= 7; ++n) {
        for (int trial = 0; trial < 5; ++trial) {
            Matrix m(n, n);
            double bound = 1.0;
            for (int y = 0; y < n; ++y) {
                double rowSquares = 0.0;
                for (int x = 0; x < n; ++x) {
                    // Even trials use complex cells and odd ones real cells, so both kinds are
                    // compared at each size.
                    const Complex value(cell(random), trial % 2 == 0 ? cell(random) : 0.0);
                    m.SetItem(x, y, value);
                    rowSquares += Complex::Abs(value) * Complex::Abs(value);
                }
                // rowSquares holds the sum of the squared magnitudes, so its root is the length of
                // this row. The bound grows with the cells, and the tolerance with it.
                bound *= std::sqrt(rowSquares);
            }
            const Complex expected = Expansion(m);
            const Complex actual = m.Determinant();
            SCOPED_TRACE("n=" + std::to_string(n) + " trial=" + std::to_string(trial));
            EXPECT_LE(Complex::Abs(actual - expected), 1e-12 * bound);
        }
    }
}

TEST(MatrixDeterminant, RepeatedRowsGiveExactlyZero) {
    // Rows 0 and 2 are equal. The result must be exactly zero, not merely close, and Reciprocal
    // must refuse the matrix for that very reason.
    Matrix m = FromRows({{1, 2, 3, 4, 5}, {2, 3, 5, 7, 11}, {1, 2, 3, 4, 5}, {0, 1, 0, 1, 0}, {9, 8, 7, 6, 5}});
    EXPECT_EQ(m.Determinant(), Complex::Zero());
    ExpectError<Base::ArgumentException>([&] { Matrix::Reciprocal(m); },
                                         ResourceManager::GetMessage("Arg_DeterminantCantZero"));
}

// Matrices of whole numbers get the exact determinant, rounded once, at every size and whatever
// the size of their cells and of the values on the way.
TEST(MatrixWholeNumberDeterminant, IsExactAtEverySize) {
    // Plain double arithmetic already fails the first case: 2^53 + 1 is not a double and rounds to
    // 2^53, so the difference would come out as 1 instead of 2. The last case has the exact value
    // -10^400, which lies beyond the double range and must become negative infinity.
    const struct {
        const char* name;
        Rows rows;
        Complex determinant;
    } cases[] = {
        // 321 · 28059810762433 = 2^53 + 1 and 441650591 · 20394401 = 2^53 − 1.
        {"2 x 2 with products beyond 2^53", {{321, 441650591}, {20394401, 28059810762433.0}}, 2},
        {"5 x 5",
         {{1, -5, 3, -8, -7}, {8, -6, 2, 9, -8}, {7, -3, -8, -7, 4}, {4, -7, -2, -7, 8}, {4, -8, 9, -6, -2}},
         -78303},
        {"6 x 6",
         {{6, 6, 0, -7, -5, -6},
          {1, -1, 6, -4, 7, -9},
          {-3, 7, 2, -5, 8, -9},
          {7, 0, -7, -1, 7, 2},
          {-4, 2, -2, 8, 8, 7},
          {1, -2, -3, -2, 3, -2}},
         -78432},
        {"5 x 5 Gaussian",
         {{{-4, 4}, {-4, 1}, {-4, -1}, {1, -4}, {-5, 5}},
          {{-5, -2}, {-2, -5}, {2, 1}, {1, 1}, {-4, 4}},
          {{5, -2}, {5, -1}, {0, -4}, {-1, 0}, {-5, 1}},
          {{-4, -3}, {-2, -4}, {-5, -5}, {2, 2}, {-3, 5}},
          {{3, -2}, {2, 3}, {-2, -3}, {1, 5}, {1, -4}}},
         {-4053, -1885}},
        // Exactly 77001059113667288275225573948092903.
        {"6 x 6 whose minors outgrow 64 bits",
         {{-51292, 815593, 173927, 796971, 938210, 638333},
          {-23462, -52439, 65020, 793160, 231835, -601747},
          {-612740, 685901, 73550, -2253, 320959, 287564},
          {662993, -609566, -802609, -63427, -363722, -702635},
          {-809851, 129722, 697947, 867263, 454245, 330543},
          {-912171, 248720, -169193, -50001, 371374, 549618}},
         7.700105911366728e+34},
        {"4 x 4 of cells beyond 2^63",
         {{-223665618972223706497024.0, -71024216081830011469824.0, -1723251380073791488.0, -63264175027998687232.0},
          {-19480914663341893353472.0, -16616499199544691523584.0, 5764553479838706434048.0,
           -16525616559064354914304.0},
          {-79085803530011275165696.0, 6671992775956842414080.0, -4526948856297947136.0, 1002585152092132557717504.0},
          {1063957397567770198016.0, -196918767806868094976.0, 38532798411781963776.0, 180039531490181120.0}},
         6.05720765813826e+89},
        {"4 x 4 Gaussian beyond 64 bits",
         {{{-152058848, -96434193}, {-542874442, -998988729}, {-420619708, 856143003}, {725313059, 272900801}},
          {{-346853276, 900233366}, {-957843361, -547503239}, {-597760509, -153301665}, {834760426, 292824871}},
          {{378331573, 239011820}, {-784537042, -909574150}, {-685697290, -542063347}, {-51796463, -445353168}},
          {{-979437340, 659338476}, {310680490, -293573616}, {783033081, -363647416}, {-170706325, -842377800}}},
         {2.3010691648614093e+36, -1.992222110103489e+36}},
        {"beyond the double range", {{1e200, 0, 0}, {0, 1e200, 0}, {0, 0, -1}}, -HUGE_VAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Complex d = FromRows(c.rows).Determinant();
        // No tolerance: each part must be the exact result rounded once. NaN equals nothing, so an
        // overflow that produced one would fail here.
        EXPECT_EQ(d.Real(), c.determinant.Real());
        EXPECT_EQ(d.Imaginary(), c.determinant.Imaginary());
    }
}

// Seeded products of an n × (n − 1) and an (n − 1) × n matrix of small whole numbers, real or
// Gaussian, have rank below n: every one has the determinant 0 and no inverse.
TEST(MatrixWholeNumberDeterminant, SingularMatricesGiveZeroAndHaveNoInverse) {
    std::mt19937 random(20261224);
    // With n at most 12, a real product cell sums at most 11 terms of size 36 or less, so it stays
    // within 396 and is exact. Gaussian cells are at most twice that in each part.
    std::uniform_int_distribution<int> small(-6, 6);
    for (int n = 5; n <= 12; ++n) {
        for (int trial = 0; trial < 25; ++trial) {
            // Every fifth trial, so five of the 25 at each size.
            const bool gaussian = trial % 5 == 4;
            const auto cell = [&] { return gaussian ? Complex(small(random), small(random)) : Complex(small(random)); };
            Matrix left(n - 1, n), right(n, n - 1);
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n - 1; ++x) {
                    // One pass fills both factors. The indices are swapped for right because its
                    // width and height are the reverse of left's.
                    left.SetItem(x, y, cell());
                    right.SetItem(y, x, cell());
                }
            }
            const Matrix m = left * right;
            SCOPED_TRACE("n=" + std::to_string(n) + " trial=" + std::to_string(trial));
            // The rounding error of an elimination would leave a small remainder here instead of
            // zero, and the matrix would then seem to have an inverse.
            EXPECT_EQ(m.Determinant(), Complex::Zero());
            ExpectError<Base::ArgumentException>([&] { Matrix::Reciprocal(m); },
                                                 ResourceManager::GetMessage("Arg_DeterminantCantZero"));
        }
    }
}

TEST(MatrixWholeNumberDeterminant, OneFractionalCellKeepsElimination) {
    Matrix m =
        FromRows({{1, -5, 3, -8, -7}, {8, -6, 2, 9, -8}, {7, -3, -8, -7, 4}, {4, -7, -2, -7, 8}, {4, -8, 9, -6, -2}});
    // This is the bottom right cell, -2 before. One fraction is enough to take the whole matrix
    // out of the whole-number rule, so the result is only required to be close.
    m.SetItem(4, 4, -2.5);
    // The determinant is linear in that cell: −78303 − 0.5 · (its cofactor −2923).
    EXPECT_NEAR(m.Determinant().Real(), -76841.5, 1e-9);
}

TEST(MatrixInverse, ZeroPivotsSwapInALowerRow) {
    // The first three have a zero in the top left corner from the start. In the last, the zero
    // appears on the way: subtracting row 0 from row 1 leaves 0, 0, 1, so the middle pivot
    // vanishes and row 2 has to move up.
    const struct {
        Rows rows, inverse;
    } cases[] = {
        {{{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}},
        {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 2}, {4, 0}}, {{0, 0.25}, {0.5, 0}}},
        {{{1, 1, 0}, {1, 1, 1}, {0, 1, 1}}, {{0, 1, -1}, {1, -1, 1}, {-1, 1, 0}}},
    };
    for (const auto& c : cases) {
        const Matrix inverse = Matrix::Reciprocal(FromRows(c.rows));
        SCOPED_TRACE(inverse.ToString("", Base::Culture::Invariant()));
        for (int y = 0; y < inverse.SizeY(); ++y) {
            // Dividing by a zero pivot would leave NaN cells, which this reports by name before
            // the values are compared.
            for (int x = 0; x < inverse.SizeX(); ++x) EXPECT_FALSE(inverse.Item(x, y).IsNaN());
        }
        ExpectNear(inverse, FromRows(c.inverse), 1e-15);
    }
}

TEST(MatrixInverse, WithoutZeroPivotsPlainElimination) {
    // The determinant is 1, so the inverse has whole cells and is compared exactly.
    EXPECT_EQ(Matrix::Reciprocal(FromRows({{2, 1}, {1, 1}})), FromRows({{1, -1}, {-1, 2}}));
    const Matrix m = FromRows({{4, {1, 1}, 2}, {1, 3, {0, -1}}, {2, 1, 5}});
    // Multiplying back checks the inverse without having to spell it out.
    ExpectNear(m * Matrix::Reciprocal(m), Matrix::CreateIdentityMatrix(3), 1e-15);
    // The determinant is 4 · 6 - 7 · 2 = 10, so the cells are 6, -7, -2 and 4 divided by 10, which
    // binary fractions cannot hold exactly.
    ExpectNear(Matrix::Reciprocal(FromRows({{4, 7}, {2, 6}})), FromRows({{0.6, -0.7}, {-0.2, 0.4}}), 1e-15);
}

TEST(MatrixStructure, SymmetryComparesMirroredCells) {
    EXPECT_TRUE(FromRows({{1, 2}, {2, 1}}).IsSymmetric());
    // Mirrored cells must be equal, not conjugate: i faces i here.
    EXPECT_TRUE(Matrix::IsMatrixSymmetric(FromRows({{1, {0, 1}, 3}, {{0, 1}, 2, 4}, {3, 4, 5}})));
    EXPECT_FALSE(FromRows({{1, 2}, {3, 1}}).IsSymmetric());
    // A matrix that is not square is reported as not symmetric instead of throwing, and an empty
    // one counts as symmetric.
    EXPECT_FALSE(FromRows({{1, 2, 3}, {2, 1, 3}}).IsSymmetric());
    EXPECT_TRUE(Matrix::Empty().IsSymmetric());
}

TEST(MatrixStructure, GetPartTakesInclusiveBounds) {
    const Matrix m = FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // The bounds are first and last column, then first and last row. Columns 1 to 2 of rows 0 to 1
    // give 2, 3 and 5, 6.
    EXPECT_EQ(m.GetPart(1, 2, 0, 1), FromRows({{2, 3}, {5, 6}}));
    EXPECT_EQ(m.GetPart(0, 0, 0, 2), FromRows({{1}, {4}, {7}}));
    EXPECT_EQ(m.GetPart(0, 2, 0, 2), m);
    // Refused in turn: a last column before the first, a column past the edge, and a negative row.
    EXPECT_THROW((void)m.GetPart(2, 1, 0, 1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW((void)m.GetPart(0, 3, 0, 1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW((void)m.GetPart(0, 1, -1, 1), Base::ArgumentOutOfRangeException);
    // These bounds are valid, but they select one cell, which cannot form a matrix.
    EXPECT_THROW((void)m.GetPart(1, 1, 1, 1), Base::ArgumentException);
}

TEST(MatrixComparison, CompareToAndHash) {
    const Matrix m = FromRows({{1, 2}, {3, 4}});
    EXPECT_EQ(m.CompareTo(m), 0);
    EXPECT_EQ(m.CompareTo(FromRows({{1, 2}, {3, 5}})), -1);
    // The first differing cell decides: 3 against 2 gives 1, although 4 is less than the 9 that
    // follows.
    EXPECT_EQ(m.CompareTo(FromRows({{1, 2}, {2, 9}})), 1);
    EXPECT_EQ(m.CompareTo(FromRows({{1, 2}})), -1);
    // The wider matrix has the same leading cells and compares as 0, so 0 does not imply equal
    // sizes.
    EXPECT_EQ(m.CompareTo(FromRows({{1, 2, 0}, {3, 4, 0}})), 0);
    EXPECT_EQ(std::hash<Matrix>{}(m), std::hash<Matrix>{}(FromRows({{1, 2}, {3, 4}})));
    // The cells are complex numbers, but the matrix as a whole does not count as a member of that
    // domain.
    EXPECT_FALSE(m.IsInDomain(DomainSets::Complex));
    EXPECT_EQ(m.SpecialValue(), SpecialValues::None);
}

}  // namespace
}  // namespace Mervane::Numerics
