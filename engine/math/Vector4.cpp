/*
 * Implements the 4D vector's checked indexing, normalising, distance, stepping, projection and
 * approximate comparison. All four components count equally, w included, so a homogeneous point's
 * w affects its length and distances.
 */
#include "engine/math/Vector4.h"

#include "base/Exceptions.h"

namespace Engine {

namespace {

constexpr float Vector4::*kAxes[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

int CheckedAxis(int index) {
    if (index < 0 || index > 3) throw Base::IndexOutOfRangeException("Invalid Vector4 index.", "index");
    return index;
}

}  // namespace

float& Vector4::operator[](int index) { return this->*kAxes[CheckedAxis(index)]; }
float Vector4::operator[](int index) const { return this->*kAxes[CheckedAxis(index)]; }

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    // Lengths up to 1e-5 give zero instead of a division by almost nothing.
    return length > 1e-5f ? *this / length : Zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // A step that would reach or pass the target returns it exactly, so repeated calls settle
    // without rounding drift.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    // Guards the division below; the threshold is compared with the squared length, not the
    // length.
    if (sqrLength < Mathf::Epsilon * 8.0f) return Zero();
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

bool ApproxEqual(Vector4 a, Vector4 b, float eps) {
    // A NaN component makes its comparison false, so such vectors are never approximately equal,
    // even to themselves.
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps &&
           std::fabs(a.w - b.w) <= eps;
}

}  // namespace Engine
