/*
 * Checks quaternion rotations against known axis turns, an independent trigonometric rotation and
 * expected Euler angles. The first tests fix the sign and order of Euler angles, and later ones
 * build on that by using Euler rotations as expected values, so a failure there can spread through
 * the rest. Reading angles back, building rotations from directions, measuring angles and
 * interpolating follow. Degenerate input such as zero vectors, opposite directions, gimbal lock
 * and negated quaternions gets its own cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

using testing::Ge;

constexpr float kQuaternionEps = 1e-4f;

// Rotates by explicit matrices in the documented order: Z first, then X, then Y.
Vector3 RotateZThenXThenY(Vector3 v, Vector3 degrees) {
    // Avoids the quaternion code under test, so an error there cannot cancel itself out in the
    // comparison.
    const float ax = degrees.x * Mathf::Deg2Rad, ay = degrees.y * Mathf::Deg2Rad, az = degrees.z * Mathf::Deg2Rad;
    // The braced value is complete before it is assigned, so both new components use the old x and
    // y. Each following step works on the result of the one before.
    v = {v.x * std::cos(az) - v.y * std::sin(az), v.x * std::sin(az) + v.y * std::cos(az), v.z};
    // A positive pitch turns forward down: (0, 0, 1) at 90 degrees becomes (0, -1, 0).
    v = {v.x, v.y * std::cos(ax) - v.z * std::sin(ax), v.y * std::sin(ax) + v.z * std::cos(ax)};
    // A positive yaw turns forward to the right: (0, 0, 1) at 90 degrees becomes (1, 0, 0).
    return {v.x * std::cos(ay) + v.z * std::sin(ay), v.y, -v.x * std::sin(ay) + v.z * std::cos(ay)};
}

// The input is the vector before rotation, and the angles are in degrees about x, y and z.
struct RotationCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionEuler, TurnsAxesAsTheLeftHandedConventionSays) {
    const std::vector<RotationCase> cases = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        // Z applies before X: the roll keeps Forward, then the pitch turns it down.
        {{90, 0, 90}, Vector3::Forward(), Vector3::Down()},
        // X applies before Y: pitch down, then the yaw leaves Down alone.
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        // Y last: the roll-turned Right (Up) stays Up under the yaw.
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
    };
    for (const RotationCase& c : cases) {
        EXPECT_THAT(Quaternion::Euler(c.euler) * c.input, IsNear(c.expected, kQuaternionEps))
            << "Euler " << testing::PrintToString(c.euler);
    }
}

TEST(QuaternionEuler, MatchesExplicitZxyComposition) {
    // Angles with mixed signs and sizes, where a wrong order or sign changes the result, unlike
    // some quarter turns.
    const std::vector<Vector3> angles = {{30, 45, 60}, {-20, 170, 5}, {80, -35, 120}, {10, 0, 300}};
    // The last probe has no zero component, so it reacts to a mistake about whichever axis.
    const std::vector<Vector3> probes = {Vector3::Forward(), Vector3::Right(), Vector3::Up(), {1, -2, 3}};
    for (Vector3 e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        // The rightmost factor acts first, so the product reads Y, X, Z while the rotation runs Z,
        // X, Y.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_THAT(q, IsNear(composed, kQuaternionEps));
        for (Vector3 p : probes) {
            EXPECT_THAT(q * p, IsNear(RotateZThenXThenY(p, e), kQuaternionEps))
                << "Euler " << testing::PrintToString(e) << " on " << testing::PrintToString(p);
        }
    }
}

// The angles read back can differ from those given, since several triples name one rotation.
struct EulerReadBackCase {
    Vector3 given;
    Vector3 readBack;
};

TEST(QuaternionEuler, ReadsBackEachAngleInZeroTo360) {
    // Negative and large angles wrap, so -10 reads as 350 and 370 as 10. At X = 90 just yaw minus
    // roll matters, 30 - 20 = 10, while at X = 270 it is yaw plus roll, 50.
    const std::vector<EulerReadBackCase> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{370, 720, -360}, {10, 0, 0}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
        // A pitch past the vertical reads back as the equivalent upright angles.
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        // Gimbal lock: at X = 90 the yaw and roll share an axis and Z reads back as 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{270, 30, 20}, {270, 50, 0}},
        {{89.9f, 40, 0}, {89.9f, 40, 0}},
    };
    for (const EulerReadBackCase& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.given).EulerAngles();
        // Comparing modulo 360 accepts a rounding error across the wrap, such as 359.999 for 0.
        // The loop below then checks the range separately.
        EXPECT_THAT(angles, IsSameAngles(c.readBack, 0.01f)) << "Euler " << testing::PrintToString(c.given);
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_THAT(a, Ge(0.0f));
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(QuaternionEuler, ReadBackIsTheSameRotation) {
    // Steps of 22.5 hit -90 and 90 exactly, so the sweep includes gimbal lock in both directions,
    // combined with many yaws and rolls.
    for (float x = -180; x <= 180; x += 22.5f) {
        for (float y = -180; y <= 180; y += 45) {
            for (float z = -180; z <= 180; z += 60) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                // Compares rotations rather than angles, because the triple read back may differ
                // from x, y, z and still be right.
                EXPECT_THAT(Quaternion::Euler(q.EulerAngles()), IsNear(q, 1e-3f)) << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(QuaternionEuler, ExactQuarterTurnReadsBackExactly) {
    // Plain equality instead of a tolerance: rounding residue such as 269.99 is not acceptable for
    // a quarter turn.
    EXPECT_EQ(Quaternion::Euler(-90, 0, 0).EulerAngles(), Vector3(270, 0, 0));
    EXPECT_EQ(Quaternion::Euler(0, 90, 0).EulerAngles(), Vector3(0, 90, 0));
}

// Neither forward nor up has to be unit length or perpendicular to the other.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 expectedEuler;
};

TEST(QuaternionLookRotation, PointsForwardAlongTheGivenDirection) {
    // Forward (0, 1, 1) points 45 degrees upwards, which is a pitch of -45 because positive pitch
    // turns down. With Right as up, the roll is -90, since +90 would turn Up to the left.
    const std::vector<LookCase> cases = {
        {Vector3::Forward(), Vector3::Up(), {0, 0, 0}},
        {Vector3::Right(), Vector3::Up(), {0, 90, 0}},
        {Vector3::Back(), Vector3::Up(), {0, 180, 0}},
        {{0, 1, 1}, Vector3::Up(), {-45, 0, 0}},
        {{3, 0, 3}, Vector3::Up(), {0, 45, 0}},
        {Vector3::Forward(), Vector3::Right(), {0, 0, -90}},
        // Up parallel to forward: the shortest turn of +Z onto forward.
        {Vector3::Down(), Vector3::Up(), {90, 0, 0}},
        {Vector3::Up(), Vector3::Up(), {-90, 0, 0}},
    };
    for (const LookCase& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_THAT(q, IsNear(Quaternion::Euler(c.expectedEuler), kQuaternionEps))
            << "forward " << testing::PrintToString(c.forward);
        // Checks the direction on its own, normalised because rotating a unit vector keeps its
        // length.
        EXPECT_THAT(q * Vector3::Forward(), IsNear(c.forward.Normalized(), kQuaternionEps));
    }
}

TEST(QuaternionLookRotation, KeepsUpInThePlaneOfForwardAndUp) {
    const Vector3 forward(1, 2, 3);
    // Up is deliberately not perpendicular to forward, so the rotation cannot use it unchanged.
    const Vector3 up(0, 1, 0.2f);
    const Quaternion q = Quaternion::LookRotation(forward, up);
    const Vector3 rotatedUp = q * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(rotatedUp, forward.Normalized()), 0.0f, kQuaternionEps);
    // The cross product is the sideways axis. Being perpendicular to it and to forward leaves two
    // opposite directions, and the next check picks the one on the side of up.
    EXPECT_NEAR(Vector3::Dot(rotatedUp, Vector3::Cross(up, forward).Normalized()), 0.0f, kQuaternionEps);
    EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
}

TEST(QuaternionLookRotation, ZeroForwardIsTheIdentity) {
    // A zero vector has no direction to face, so the result falls back to no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionFromToRotation, TurnsFromOntoTo) {
    // Opposite vectors have no unique turning axis. Any half turn that lands on the target passes,
    // so the expected quaternion itself is not fixed.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vector3::Forward(), Vector3::Right()}, {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::Up(), Vector3::Down()},       {{1, 1, 0}, {-2, -2, 0}},
        {Vector3::Right(), Vector3::Right()},
    };
    for (const auto& [from, to] : cases) {
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_THAT(q * from.Normalized(), IsNear(to.Normalized(), kQuaternionEps))
            << testing::PrintToString(from) << " -> " << testing::PrintToString(to);
        // The turn must equal the angle between the vectors, which rules out a longer way round or
        // an added twist about the target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(from, to), 1e-2f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionAngle, MeasuresTheTurnBetweenRotations) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four components gives the same rotation, so the angle between the two must be
    // 0, not 360.
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, kQuaternionEps);
    // The yaws 10 and 350 are 20 degrees apart the short way, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, kQuaternionEps);
    // The cosine of half this angle rounds to 1 in a float, so a result from the arc cosine alone
    // would be 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 0, 0.01f)), 0.01f, 1e-3f);
}

TEST(QuaternionInverse, UndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(30, -70, 200);
    const Vector3 v(1, -2, 5);
    EXPECT_THAT(q * Quaternion::Inverse(q), IsNear(Quaternion::Identity(), kQuaternionEps));
    // Rotating first and then applying the inverse must restore a vector that has no zero
    // component.
    EXPECT_THAT(Quaternion::Inverse(q) * (q * v), IsNear(v, kQuaternionEps));
    // A zero quaternion cannot be inverted by dividing by its squared length, so identity is
    // expected.
    EXPECT_EQ(Quaternion::Inverse(Quaternion(0, 0, 0, 0)), Quaternion::Identity());
}

TEST(QuaternionInterpolation, ClampedVariantsStopAtTheEnds) {
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    using Interpolate = Quaternion (*)(Quaternion, Quaternion, float);
    // Naming the pointer type gives both list entries one type, so the same checks run for either
    // function.
    for (Interpolate interpolate : {Interpolate{&Quaternion::Slerp}, Interpolate{&Quaternion::Lerp}}) {
        EXPECT_THAT(interpolate(a, b, 1.5f), IsNear(b, kQuaternionEps));
        EXPECT_THAT(interpolate(a, b, -0.5f), IsNear(a, kQuaternionEps));
        // Halfway, both methods agree by symmetry. They differ at other fractions, where Lerp does
        // not turn at constant speed.
        EXPECT_THAT(interpolate(a, b, 0.5f), IsNear(Quaternion::Euler(0, 45, 0), kQuaternionEps));
    }
}

TEST(QuaternionInterpolation, UnclampedVariantsExtrapolate) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 60, 0);
    // Slerp turns in proportion to t, also outside 0 to 1: 1.5 * 60 = 90 and -0.5 * 60 = -30.
    EXPECT_THAT(Quaternion::SlerpUnclamped(a, b, 1.5f), IsNear(Quaternion::Euler(0, 90, 0), kQuaternionEps));
    EXPECT_THAT(Quaternion::SlerpUnclamped(a, b, -0.5f), IsNear(Quaternion::Euler(0, -30, 0), kQuaternionEps));
    // Blending components in a straight line and normalising gives about 86 degrees here rather
    // than 90, so just a lower bound above the 60 of the end point is checked.
    EXPECT_THAT(Quaternion::Angle(a, Quaternion::LerpUnclamped(a, b, 1.5f)), Ge(70.0f));
    EXPECT_THAT(Quaternion::SlerpUnclamped(a, b, 0.25f), IsNear(Quaternion::Euler(0, 15, 0), kQuaternionEps));
}

TEST(QuaternionInterpolation, TakesTheShortWayRound) {
    // The short way from 10 to 350 passes through 0, the identity, while the long way passes
    // through 180.
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    const Quaternion bNegated(-b.x, -b.y, -b.z, -b.w);
    // One of these two forms of the same rotation has a negative dot product with a. Interpolating
    // towards it without flipping its sign would go the long way.
    for (Quaternion target : {b, bNegated}) {
        EXPECT_THAT(Quaternion::Slerp(a, target, 0.5f), IsNear(Quaternion::Identity(), kQuaternionEps));
        EXPECT_THAT(Quaternion::Lerp(a, target, 0.5f), IsNear(Quaternion::Identity(), kQuaternionEps));
    }
}

struct TurnCase {
    float maxDegrees;
    float expectedYaw;
};

TEST(QuaternionRotateTowards, StepsByAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    // A step of 0 stays put, and steps of 90 or more stop at the target rather than passing it.
    const std::vector<TurnCase> cases = {{0, 0}, {30, 30}, {89, 89}, {90, 90}, {500, 90}};
    for (const TurnCase& c : cases) {
        EXPECT_THAT(Quaternion::RotateTowards(from, to, c.maxDegrees),
                    IsNear(Quaternion::Euler(0, c.expectedYaw, 0), kQuaternionEps))
            << "max " << c.maxDegrees;
    }
    // Zero angle between the two is where dividing by that angle would break down.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionAngleAxis, ZeroAxisGivesIdentityAndAxisLengthDoesNotMatter) {
    // Without an axis there is nothing to turn about, so the angle is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_THAT(Quaternion::AngleAxis(45, {0, 7, 0}), IsNear(Quaternion::Euler(0, 45, 0), kQuaternionEps));
    float degrees = 0;
    Vector3 axis;
    // Writes both results into its arguments. The axis comes back at unit length although (1, 1,
    // 0) was given.
    Quaternion::AngleAxis(70, {1, 1, 0}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 70.0f, kQuaternionEps);
    EXPECT_THAT(axis, IsNear(Vector3(1, 1, 0).Normalized(), kQuaternionEps));
}

TEST(QuaternionNormalized, MakesUnitLengthAndTreatsZeroAsIdentity) {
    // The length is sqrt(8), so this becomes about (0, 0.707, 0, 0.707), the sine and cosine of 45
    // degrees. Quaternions hold half angles, hence a yaw of 90.
    const Quaternion q = Quaternion(0, 2, 0, 2).Normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, kQuaternionEps);
    EXPECT_THAT(q, IsNear(Quaternion::Euler(0, 90, 0), kQuaternionEps));
    // A zero quaternion has no length to divide by and becomes the identity rather than NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
}

}  // namespace
}  // namespace Engine
