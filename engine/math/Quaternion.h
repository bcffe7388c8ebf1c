#pragma once
// A rotation as a unit quaternion. Euler angles are in degrees and apply Z first, then X, then Y
// (rotation = Ry * Rx * Rz); a positive angle turns clockwise as seen from the tip of its axis
// looking back at the origin, so that Euler(0, 90, 0) turns Forward into Right.
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Turns by `degrees` about `axis`; the identity when the axis is zero.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation whose +Z points along forward and whose +Y lies in the plane of forward and
    // up. The identity for a zero forward; when up is parallel to forward, the shortest turn of
    // +Z onto forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The rotation whose +X, +Y and +Z turn into the given orthonormal axes.
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);
    // The shortest rotation turning the direction `from` onto `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion rotation);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees, 0..180, of the turn between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Normalised linear interpolation the short way round; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Spherical interpolation the short way round; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q) { return q.Normalized(); }

    // Unit length; the identity for a quaternion too short to normalise.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    // The Euler angles in degrees, each in [0, 360). At X = 90 or 270 (gimbal lock) Z reads 0.
    Vector3 EulerAngles() const;
    // Angle in degrees (0..360) and unit axis of this rotation.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
};

// Applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
// Rotates a vector.
Vector3 operator*(Quaternion rotation, Vector3 point);
// Exact comparison; use ApproxEqual for computed values.
constexpr bool operator==(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// True when a and b are the same rotation within eps per component: q and -q are the same
// rotation.
bool ApproxEqual(Quaternion a, Quaternion b, float eps = 1e-5f);

}  // namespace Engine
