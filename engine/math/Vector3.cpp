/*
 * Implements the 3D vector operations that go beyond inline component arithmetic. RotateTowards
 * ties most of them together: it measures the turn with Angle, finds the turning direction with
 * ProjectOnPlane and falls back on MoveTowards for vectors without a direction. Angles are
 * returned in degrees but RotateTowards takes its limit in radians, so it converts. SmoothDamp
 * passes its work to the template shared with Vector2.
 */
#include "engine/math/Vector3.h"

#include "base/Exceptions.h"
#include "engine/math/VectorSmoothDamp.h"

namespace Engine {

namespace {

// Member pointers select a component by index without treating the struct as an array; the order
// must stay x, y, z.
constexpr float Vector3::*kAxes[] = {&Vector3::x, &Vector3::y, &Vector3::z};

int CheckedAxis(int index) {
    if (index < 0 || index > 2) throw Base::IndexOutOfRangeException("Invalid Vector3 index.", "index");
    return index;
}

}  // namespace

float& Vector3::operator[](int index) { return this->*kAxes[CheckedAxis(index)]; }
float Vector3::operator[](int index) const { return this->*kAxes[CheckedAxis(index)]; }

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= 1e-5f || targetLength <= 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    // Length and direction are stepped separately, so either may reach the target before the
    // other.
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    const float angle = Angle(from, to) * Mathf::Deg2Rad;
    if (angle <= maxRadiansDelta) return to * length;

    // Turn within the plane of the two directions; opposite directions span no plane, so any
    // direction square to `from` serves.
    Vector3 side = ProjectOnPlane(to, from).Normalized();
    // Normalized returns exactly zero for very short vectors, so this exact comparison catches
    // directions that are opposite or nearly so.
    if (side == Zero()) {
        // Up is replaced by Right when from is close to vertical, since projecting a nearly
        // parallel vector would leave almost nothing to normalise.
        side = ProjectOnPlane(std::fabs(from.y) < 0.9f ? Up() : Right(), from).Normalized();
    }
    // For a limit of zero or more this is just the limit, as angle - PI is not positive. A
    // negative limit turns away from the target and stops at the opposite direction: with angle 2
    // and limit -3 the step is about -1.14.
    const float step = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    // from and side are perpendicular unit vectors, so this is a point on their circle;
    // normalising again removes rounding error before the length is applied.
    return (from * std::cos(step) + side * std::sin(step)).Normalized() * length;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (from.SqrMagnitude() == 0.0f || to.SqrMagnitude() == 0.0f) return 0.0f;
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product is the axis of the turn, so its side relative to axis gives the sign; a
    // zero dot product counts as positive.
    return Angle(from, to) * (Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon * 8.0f) return Zero();
    // Dividing by the squared length means onNormal needs no unit length: (2, 3, 0) onto (4, 0, 0)
    // scales by 8 / 16 and gives (2, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

// With a zero planeNormal the projection is zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    maxLength = Mathf::Max(0.0f, maxLength);
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrLength));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return VectorSmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool ApproxEqual(Vector3 a, Vector3 b, float eps) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

}  // namespace Engine
