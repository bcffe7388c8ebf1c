#pragma once
// Printers and a tolerance matcher for the math value types in test failures.
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

inline void PrintTo(Vector2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector4 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Color c, std::ostream* out) {
    *out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Matrix4x4& matrix, std::ostream* out) {
    for (int row = 0; row < 4; ++row) PrintTo(matrix.GetRow(row), out);
}
inline void PrintTo(Quaternion q, std::ostream* out) {
    *out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace Engine

// Matches a value within eps of `expected` by the type's ApproxEqual.
MATCHER_P2(IsNear, expected, eps,
           "is within " + testing::PrintToString(eps) + " of " + testing::PrintToString(expected)) {
    return Engine::ApproxEqual(arg, expected, eps);
}

// Matches Euler angles in degrees that name the same angles modulo 360.
MATCHER_P2(IsSameAngles, expected, eps, "names the angles " + testing::PrintToString(expected)) {
    return std::fabs(Engine::Mathf::DeltaAngle(arg.x, expected.x)) <= eps &&
           std::fabs(Engine::Mathf::DeltaAngle(arg.y, expected.y)) <= eps &&
           std::fabs(Engine::Mathf::DeltaAngle(arg.z, expected.z)) <= eps;
}
