/*
 * Checks storage layout, inversion, object transforms and the projection matrices. Expected values
 * come from hand calculation, from quaternion rotation, or from identities such as a matrix times
 * its inverse. Vectors multiply on the right, so in a product the rightmost matrix acts first.
 * Object transforms face +Z, while the projections expect eye space looking along -Z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

constexpr float kMatrixEps = 1e-4f;

// An invertible matrix without special structure. Its bottom row is (0.5, 0, 1, 2), so shortcuts
// that hold only for affine or orthogonal matrices give wrong results.
Matrix4x4 General() { return Matrix4x4::FromColumns({2, 1, 0, 0.5f}, {-1, 3, 2, 0}, {0, 1, 4, 1}, {5, -2, 1, 2}); }

TEST(Matrix4x4Layout, IsColumnMajorWithTranslationInTheLastColumn) {
    const Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    // Element (row, column) is stored at column * 4 + row, so the translation starts at 3 * 4 =
    // 12.
    EXPECT_EQ(m.Data()[12], 7);
    EXPECT_EQ(m.Data()[13], 8);
    EXPECT_EQ(m.Data()[14], 9);
    EXPECT_EQ(m(0, 3), 7);
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
    // The arguments are row, then column. Swapping them would read 2 instead of 1, so the check
    // tells the two orders apart.
    EXPECT_EQ(General()(1, 2), 1.0f);
    EXPECT_EQ(General().Transpose()(2, 1), 1.0f);
    EXPECT_EQ(General().Transpose().GetColumn(3), General().GetRow(3));
}

TEST(Matrix4x4Inverse, TimesTheOriginalGivesIdentity) {
    const std::vector<Matrix4x4> matrices = {
        Matrix4x4::Identity(),
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3}),
        Matrix4x4::Perspective(60, 0.5625f, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
        General(),
    };
    for (const Matrix4x4& m : matrices) {
        // The inverse is tried on both sides, with a wider tolerance because rounding errors build
        // up through inversion and multiplication.
        EXPECT_THAT(m * m.Inverse(), IsNear(Matrix4x4::Identity(), 1e-3f)) << testing::PrintToString(m);
        EXPECT_THAT(m.Inverse() * m, IsNear(Matrix4x4::Identity(), 1e-3f));
    }
    EXPECT_NEAR(General().Determinant(), General().Transpose().Determinant(), 1e-3f);
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f, kMatrixEps);
}

TEST(Matrix4x4Inverse, SingularMatrixGivesZero) {
    Matrix4x4 rankThree = General();
    // Row 2 becomes a combination of rows 0 and 1, (3, -5, -1, 12), which makes the determinant
    // zero although no row or column is zero.
    rankThree.SetRow(2, rankThree.GetRow(0) * 2 - rankThree.GetRow(1));
    EXPECT_EQ(rankThree.Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    // A uniformly tiny matrix is not singular.
    EXPECT_THAT(Matrix4x4::Scale({1e-3f, 1e-3f, 1e-3f}).Inverse().MultiplyPoint({1e-3f, 0, 0}),
                IsNear(Vector3(1, 0, 0), kMatrixEps));
}

TEST(Matrix4x4Transform, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = Quaternion::Euler(10, 70, -20);
    // The scale differs per axis, so scaling after rotating would give a different result.
    const Vector3 scale(2, 3, 0.5f);
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    EXPECT_THAT(trs, IsNear(Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale),
                            kMatrixEps));
    for (Vector3 p : {Vector3(1, 0, 0), Vector3(-2, 5, 1), Vector3::Zero()}) {
        const Vector3 expected = position + rotation * Vector3::Scale(p, scale);
        EXPECT_THAT(trs.MultiplyPoint(p), IsNear(expected, kMatrixEps));
        // The 3x4 variant agrees with the full one here because the bottom row of such a matrix is
        // (0, 0, 0, 1).
        EXPECT_THAT(trs.MultiplyPoint3x4(p), IsNear(expected, kMatrixEps));
        // Directions are scaled and rotated but ignore the translation.
        EXPECT_THAT(trs.MultiplyVector(p), IsNear(rotation * Vector3::Scale(p, scale), kMatrixEps));
    }
}

TEST(Matrix4x4Transform, RotateMatchesQuaternionRotation) {
    // Turning about three axes at once reveals a transposed matrix or a wrong sign that a single
    // quarter turn could hide.
    const Quaternion q = Quaternion::Euler(33, -120, 75);
    for (Vector3 v : {Vector3::Forward(), Vector3::Up(), Vector3(1, 2, 3)}) {
        EXPECT_THAT(Matrix4x4::Rotate(q).MultiplyVector(v), IsNear(q * v, kMatrixEps));
    }
}

TEST(Matrix4x4Projection, PerspectiveMapsTheFrustumToGlClipSpace) {
    const float tanHalf = std::tan(30.0f * Mathf::Deg2Rad);
    // Field of view 60 degrees, aspect 2, near 1 and far 100. At depth 10 the half height is 10 *
    // tanHalf and the half width is twice that.
    const Matrix4x4 p = Matrix4x4::Perspective(60, 2, 1, 100);
    struct Case {
        Vector3 eye;
        Vector3 ndc;
    };
    // GL eye space looks along -Z.
    const std::vector<Case> cases = {
        {{0, 0, -1}, {0, 0, -1}},
        {{0, 0, -100}, {0, 0, 1}},
        {{0, 10 * tanHalf, -10}, {0, 1, p.MultiplyPoint({0, 0, -10}).z}},
        {{-20 * tanHalf, 0, -10}, {-1, 0, p.MultiplyPoint({0, 0, -10}).z}},
    };
    for (const Case& c : cases) EXPECT_THAT(p.MultiplyPoint(c.eye), IsNear(c.ndc, kMatrixEps));
    // w is the negated eye z, the divisor that makes distant things smaller.
    EXPECT_EQ((p * Vector4(0, 0, -7, 1)).w, 7.0f);
}

TEST(Matrix4x4Projection, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    // Near is 1 and far is 11, so eye z = -1 maps to -1. The right edge maps to 1 and the bottom
    // edge to -1.
    EXPECT_THAT(o.MultiplyPoint({4, -3, -1}), IsNear(Vector3(1, -1, -1), kMatrixEps));
    EXPECT_THAT(o.MultiplyPoint({0, 0, -11}), IsNear(Vector3(0, 0, 1), kMatrixEps));
}

TEST(Matrix4x4LookAt, PlacesAnObjectFacingTheTarget) {
    // The result takes object space to world space, unlike a view matrix: local (0, 0, 10) lands
    // on the target 10 units ahead.
    const Matrix4x4 look = Matrix4x4::LookAt({1, 1, 1}, {1, 1, 11}, Vector3::Up());
    EXPECT_THAT(look.MultiplyPoint({0, 0, 10}), IsNear(Vector3(1, 1, 11), kMatrixEps));
    const Matrix4x4 sideways = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::Up());
    EXPECT_THAT(sideways.MultiplyVector(Vector3::Forward()), IsNear(Vector3::Right(), kMatrixEps));
    EXPECT_THAT(sideways.MultiplyVector(Vector3::Up()), IsNear(Vector3::Up(), kMatrixEps));
}

}  // namespace
}  // namespace Engine
