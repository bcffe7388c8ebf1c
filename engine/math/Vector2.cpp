/*
 * Implements the 2D vector operations that need a square root, trigonometry or a bounds check, on
 * top of the inline Dot and magnitude functions. SignedAngle takes its size from Angle and adds
 * only the sign, while SmoothDamp hands over to the template shared with Vector3. No state is kept
 * here; the velocity SmoothDamp updates belongs to the caller, who passes it back on the next
 * step.
 */
#include "engine/math/Vector2.h"

#include "base/Exceptions.h"
#include "engine/math/VectorSmoothDamp.h"

namespace Engine {

namespace {

constexpr float Vector2::*kAxes[] = {&Vector2::x, &Vector2::y};

int CheckedAxis(int index) {
    if (index < 0 || index > 1) throw Base::IndexOutOfRangeException("Invalid Vector2 index.", "index");
    return index;
}

}  // namespace

float& Vector2::operator[](int index) { return this->*kAxes[CheckedAxis(index)]; }
float Vector2::operator[](int index) const { return this->*kAxes[CheckedAxis(index)]; }

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // The zero test matters for a negative step, which moves away from the target: at distance 0
    // the first test fails and the division below would be 0 / 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    if (from.SqrMagnitude() == 0.0f || to.SqrMagnitude() == 0.0f) return 0.0f;
    const float cross = from.x * to.y - from.y * to.x;
    // atan2 works from the ratio of cross to dot, so neither vector needs unit length.
    return std::fabs(std::atan2(cross, Dot(from, to))) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    // A zero cross product counts as positive, so opposite vectors give +180; (1, 0) to (0, -1)
    // has cross -1 and gives -90.
    return Angle(from, to) * (cross < 0.0f ? -1.0f : 1.0f);
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // Mirrors correctly only for a unit normal: (1, -1) against (0, 1) has dot -1 and becomes (1,
    // 1).
    return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    maxLength = Mathf::Max(0.0f, maxLength);
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrLength));
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return VectorSmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool ApproxEqual(Vector2 a, Vector2 b, float eps) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; }

}  // namespace Engine
