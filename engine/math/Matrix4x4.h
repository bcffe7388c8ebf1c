#pragma once
// A 4x4 float matrix stored column-major (m[column * 4 + row]), as GL uploads it. Transforms act
// on column vectors: (A * B) * v applies B first.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 identity;
        identity.m[0] = identity.m[5] = identity.m[10] = identity.m[15] = 1.0f;
        return identity;
    }
    // Builds a matrix from its four columns.
    static constexpr Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
        Matrix4x4 result;
        result.SetColumn(0, c0);
        result.SetColumn(1, c1);
        result.SetColumn(2, c2);
        result.SetColumn(3, c3);
        return result;
    }

    static Matrix4x4 Translate(Vector3 translation);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // GL projection (right-handed eye space looking along -Z, clip depth -1..1) for a vertical
    // field of view in degrees.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    // GL orthographic projection of the eye-space box left..right, bottom..top, -zNear..-zFar.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The object-to-world matrix of an object at `from` whose +Z faces `to` (with +Y towards up).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int column) const {
        return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int column, Vector4 v) {
        m[column * 4] = v.x;
        m[column * 4 + 1] = v.y;
        m[column * 4 + 2] = v.z;
        m[column * 4 + 3] = v.w;
    }
    constexpr void SetRow(int row, Vector4 v) {
        m[row] = v.x;
        m[4 + row] = v.y;
        m[8 + row] = v.z;
        m[12 + row] = v.w;
    }
    // The 16 floats, column by column, for glUniformMatrix4fv(..., GL_FALSE, Data()).
    const float* Data() const { return m; }

    float Determinant() const;
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    // Transforms a point with the full matrix, dividing by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Transforms a point by the affine part only (rotation, scale, translation), faster.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Transforms a direction: no translation.
    Vector3 MultiplyVector(Vector3 vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

// True when every entry differs by at most eps.
bool ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-5f);

}  // namespace Engine
