/*
 * Builds transform and projection matrices and applies, multiplies, compares and inverts them.
 * Most of it works on whole columns: a product is a sum of columns weighted by the vector, and a
 * matrix product repeats that for each column of the right operand. Determinant and Inverse share
 * one cofactor computation in double, and Inverse divides its entries by the determinant.
 */
#include "engine/math/Matrix4x4.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::Translate(Vector3 translation) {
    Matrix4x4 result = Identity();
    result.SetColumn(3, {translation, 1.0f});
    return result;
}

// Each column is where the rotation sends one axis. The quaternion must have unit length, because
// it is not normalised here. For q = (0, 0.7071, 0, 0.7071), yy and wy are 0.5, so the first
// column is (0, 0, -1) and the third (1, 0, 0): +X turns to -Z and +Z to +X.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return FromColumns({1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
                       {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
                       {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result;
    result(0, 0) = scale.x;
    result(1, 1) = scale.y;
    result(2, 2) = scale.z;
    result(3, 3) = 1.0f;
    return result;
}

// Equals Translate * Rotate * Scale without the two products: scaling on the right multiplies the
// rotation's columns, and the translation fills the last one. Scaling the rows instead would apply
// the scale after the rotation.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    result.SetColumn(0, result.GetColumn(0) * scale.x);
    result.SetColumn(1, result.GetColumn(1) * scale.y);
    result.SetColumn(2, result.GetColumn(2) * scale.z);
    result.SetColumn(3, {position, 1.0f});
    return result;
}

// The -1 in the bottom row makes clip w equal to -z, so the later division by w shrinks distant
// points. With zNear 1 and zFar 3 the depth entries are -2 and -3: z = -1 gives -1 / 1 = -1, and z
// = -3 gives 3 / 3 = 1. zNear must differ from zFar, and aspect must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    const float focal = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 result;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    result(2, 2) = (zFar + zNear) / (zNear - zFar);
    result(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    result(3, 2) = -1.0f;
    return result;
}

// Each axis is scaled to a width of 2 and shifted to be centred on 0. With left 0 and right 10, x
// is multiplied by 0.2 and moved by -1, so 0 maps to -1 and 10 to 1. Opposite sides must differ,
// or the divisions fail.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = Identity();
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = -2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When from equals to, the forward vector is zero and LookRotation returns the identity,
    // leaving a plain translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

namespace {

// The 16 cofactors (adjugate, transposed into place) and the determinant, in double.
struct Adjugate {
    double entries[16];
    double determinant;
};

Adjugate ComputeAdjugate(const float* m) {
    double a[16];
    // Widened first, because the sums below subtract products of similar size and would lose
    // digits in float.
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    Adjugate r{};
    double* inv = r.entries;
    // Each entry is a signed 3x3 minor written out as six products. The indices are already
    // transposed: inv[4], at row 0 and column 1, uses nothing from column 0 or row 1 of the input.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Expansion along the first column, reusing the four cofactors that belong to it.
    r.determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return r;
}

}  // namespace

float Matrix4x4::Determinant() const { return static_cast<float>(ComputeAdjugate(m).determinant); }

Matrix4x4 Matrix4x4::Inverse() const {
    const Adjugate adjugate = ComputeAdjugate(m);
    double largest = 0.0;
    for (float entry : m) largest = std::max(largest, static_cast<double>(std::fabs(entry)));
    // Singular, relative to the matrix's own scale.
    const double scale = largest * largest * largest * largest;
    // Written as a negated "greater than" so that a NaN determinant also returns Zero, as does the
    // zero matrix, where both sides are 0.
    if (!(std::fabs(adjugate.determinant) > 1e-12 * scale)) return Zero();
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.m[i] = static_cast<float>(adjugate.entries[i] / adjugate.determinant);
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) result.SetColumn(row, GetRow(row));
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 p = *this * Vector4(point, 1.0f);
    // An affine matrix leaves w at 1, so this matters only for projections. A point whose w
    // becomes 0 has no finite image.
    return Vector3(p) / p.w;
}

// Ignores the bottom row, so it agrees with MultiplyPoint only when that row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + Vector3(GetColumn(3)); }

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return Vector3(GetColumn(0)) * vector.x + Vector3(GetColumn(1)) * vector.y + Vector3(GetColumn(2)) * vector.z;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    // Column i of the product is a applied to column i of b, which is why b acts first on a
    // vector.
    for (int column = 0; column < 4; ++column) result.SetColumn(column, a * b.GetColumn(column));
    return result;
}

Vector4 operator*(const Matrix4x4& matrix, Vector4 v) {
    return matrix.GetColumn(0) * v.x + matrix.GetColumn(1) * v.y + matrix.GetColumn(2) * v.z +
           matrix.GetColumn(3) * v.w;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return std::equal(a.m, a.m + 16, b.m); }

bool ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float eps) {
    for (int i = 0; i < 16; ++i) {
        // The negated test makes a NaN difference count as unequal, including infinity minus
        // infinity.
        if (!(std::fabs(a.m[i] - b.m[i]) <= eps)) return false;
    }
    return true;
}

}  // namespace Engine
