/*
 * Builds rotations from angles, axes and directions, combines and interpolates them, and reads
 * angles back. Much of the arithmetic runs in double and is narrowed to float at the end. The
 * direction builders meet in FromBasis or AngleAxis, and the interpolators end in Normalized, so
 * they return unit quaternions. Since q and -q are the same rotation, the interpolators negate one
 * input when needed to go the short way.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr double kDeg2Rad = std::numbers::pi / 180.0;
constexpr double kRad2Deg = 180.0 / std::numbers::pi;
// Below this cosine of the X angle, Y and Z turn about the same axis and are read as one.
constexpr double kGimbalCosine = 5e-4;

// An angle in degrees wrapped into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const auto result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-10 becomes just under 360 in double and rounds to 360 in
    // float, which would break the half-open range.
    return result >= 360.0f ? 0.0f : result;
}

Quaternion Scaled(Quaternion q, double factor) {
    return {static_cast<float>(q.x * factor), static_cast<float>(q.y * factor), static_cast<float>(q.z * factor),
            static_cast<float>(q.w * factor)};
}

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Any unit vector square to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    // The helper must not be nearly parallel to v, or the cross product would shrink towards zero.
    const Vector3 helper = std::fabs(v.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(v, helper).Normalized();
}

}  // namespace

// Works with half angles, as quaternions do. Euler(0, 90, 0) has sy = cy = 0.7071 and the other
// sines 0, giving (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * kDeg2Rad * 0.5;
    const double hy = yDegrees * kDeg2Rad * 0.5;
    const double hz = zDegrees * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Ry * Rx * Rz multiplied out.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    // Without a direction the vector part would be zero and w the cosine of the half angle, which
    // is not a unit quaternion.
    if (unit == Vector3::Zero()) return Identity();
    const double half = degrees * kDeg2Rad * 0.5;
    const double s = std::sin(half);
    return {static_cast<float>(unit.x * s), static_cast<float>(unit.y * s), static_cast<float>(unit.z * s),
            static_cast<float>(std::cos(half))};
}

// Finds one component from the diagonal and the others by dividing by s, four times that
// component. The branches pick a component well away from zero, so the division stays accurate. A
// half turn about Y has diagonal (-1, 1, -1) and trace -1: the third branch gives s = 4, qy = 1
// and the rest 0. The axes must be orthonormal with Cross(right, up) equal to forward, since a
// mirrored basis is not a rotation.
Quaternion Quaternion::FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const double m00 = right.x, m01 = up.x, m02 = forward.x;
    const double m10 = right.y, m11 = up.y, m12 = forward.y;
    const double m20 = right.z, m21 = up.z, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s, qx = (m21 - m12) / s, qy = (m02 - m20) / s, qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s, qx = 0.25 * s, qy = (m01 + m10) / s, qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s, qx = (m01 + m10) / s, qy = 0.25 * s, qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s, qx = (m02 + m20) / s, qy = (m12 + m21) / s, qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw))
        .Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    // Normalised because up need be neither unit length nor square to f. The cross product of f
    // and right below is already unit length.
    const Vector3 right = Vector3::Cross(up, f).Normalized();
    if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), f);
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float cosine = Vector3::Dot(a, b);
    // For opposite directions the cross product vanishes and the turn axis is undefined, so any
    // perpendicular axis serves for the half turn.
    if (cosine < -1.0f + 1e-6f) return AngleAxis(180.0f, AnyPerpendicular(a));
    const Vector3 axis = Vector3::Cross(a, b);
    // The vector part has length sin and w is 1 + cos, which is the half-angle quaternion times a
    // common factor that normalising removes. At 90 degrees, lengths 1 and 1 become 0.7071 and
    // 0.7071.
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).Normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    const double sqrLength = static_cast<double>(Dot(rotation, rotation));
    if (sqrLength == 0.0) return Identity();
    // Dividing by the squared length makes this a true inverse for quaternions that are not unit
    // length as well.
    return Scaled({-rotation.x, -rotation.y, -rotation.z, rotation.w}, 1.0 / sqrLength);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion delta = Inverse(a) * b;
    const double vectorLength = std::hypot(delta.x, delta.y, delta.z);
    // The absolute w picks the shorter turn, keeping the result within 0..180. atan2 stays
    // accurate for tiny angles, where acos of a value near 1 would not, and ignores the length of
    // delta.
    return static_cast<float>(2.0 * std::atan2(vectorLength, std::fabs(delta.w)) * kRad2Deg);
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // A negative dot product means b lies on the far side; its negation is the same rotation,
    // reached the short way.
    if (Dot(a, b) < 0.0f) b = Negated(b);
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    double cosine = Dot(a, b);
    if (cosine < 0.0) {
        b = Negated(b);
        cosine = -cosine;
    }
    // For nearly equal rotations sine approaches 0 and the weights below would divide by it; over
    // so small an arc the linear blend is almost identical.
    if (cosine > 0.9995) return LerpUnclamped(a, b, t);
    const double theta = std::acos(std::min(cosine, 1.0));
    const double sine = std::sin(theta);
    // The weights move at constant angular speed: t = 0 gives 1 and 0, and t = 0.5 with theta at
    // 60 degrees gives 0.577 for both.
    const double wa = std::sin((1.0 - t) * theta) / sine;
    const double wb = std::sin(t * theta) / sine;
    return Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb))
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // An angle of 90 with maxDegreesDelta 30 gives t = 1/3. A negative maxDegreesDelta gives a
    // negative t, which turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
    // Squaring in double keeps very large or very small float components from overflowing or
    // vanishing.
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                    static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (length < 1e-12) return Identity();
    return Scaled(*this, 1.0 / length);
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The entries of the rotation matrix Ry * Rx * Rz that determine the angles.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // m10 and m11 are cos X times the sine and cosine of Z, so this is the absolute cosine. X
    // therefore comes out within -90..90 before wrapping, and Euler(120, 0, 0) reads back as the
    // equal rotation (60, 180, 180).
    const double cosX = std::hypot(m10, m11);
    const double angleX = std::atan2(-m12, cosX);
    double angleY = 0.0;
    double angleZ = 0.0;
    if (cosX > kGimbalCosine) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // With Z taken as 0, Y carries the whole remaining turn: Euler(90, 30, 10) reads back as
        // (90, 20, 0).
        angleY = std::atan2(-m20, m00);
    }
    return {WrapDegrees(angleX * kRad2Deg), WrapDegrees(angleY * kRad2Deg), WrapDegrees(angleZ * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalized();
    const double vectorLength = std::hypot(q.x, q.y, q.z);
    // w keeps its sign here, unlike in Angle, so a negative w gives an angle above 180.
    degrees = static_cast<float>(2.0 * std::atan2(vectorLength, static_cast<double>(q.w)) * kRad2Deg);
    // Without a turn every axis fits, and dividing by the length would not work, so a fixed one is
    // returned.
    axis = vectorLength < 1e-9 ? Vector3::Right()
                               : Vector3(static_cast<float>(q.x / vectorLength), static_cast<float>(q.y / vectorLength),
                                         static_cast<float>(q.z / vectorLength));
}

// The result is not normalised, so rounding errors build up over long chains of products.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates with two cross products instead of a matrix, and needs a unit quaternion. For 90 degrees
// about Y and the point (0, 0, 1), twice is (1.414, 0, 0); the last two terms are (1, 0, 0) and
// (0, 0, -1), which sum with the point to (1, 0, 0).
Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const Vector3 twice = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * twice + Vector3::Cross(axis, twice);
}

bool ApproxEqual(Quaternion a, Quaternion b, float eps) {
    const auto close = [eps](Quaternion p, Quaternion q) {
        return std::fabs(p.x - q.x) <= eps && std::fabs(p.y - q.y) <= eps && std::fabs(p.z - q.z) <= eps &&
               std::fabs(p.w - q.w) <= eps;
    };
    return close(a, b) || close(a, Negated(b));
}

}  // namespace Engine
