/*
 * Pins the 3D vector arithmetic to hand-computed results, with most weight on turning one vector
 * towards another. Tables drive the rotation and angle cases, and loops feed results back in to
 * show that repeated small steps arrive at the target. Zero vectors, opposite directions and steps
 * larger than the remaining distance are included because plain formulas divide by zero or
 * overshoot there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

constexpr float kVector3Eps = 1e-4f;

// The order of the operands matters: swapping them negates the result, so these three products fix
// the handedness of the axes.
TEST(Vector3Cross, FollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
}

// One rotation call and its result. The angle step and the length step are separate limits, so a
// case can turn without changing length or the reverse.
struct RotateCase {
    const char* name;
    Vector3 current;
    Vector3 target;
    float maxRadians;
    float maxMagnitude;
    Vector3 expected;
};

TEST(Vector3RotateTowards, TurnsByAtMostTheStepAndStopsAtTheTarget) {
    const float quarter = Mathf::PI / 2;
    // In the first case quarter / 3 is 30 degrees, so (0, 0, 2) turns to about (1, 0, 1.732). The
    // target's length of 5 has no effect there because the length step is 0. In the fourth case
    // the directions already agree, so only the length moves, from 2 to 3. A zero current vector
    // has no direction to turn, so it moves straight towards the target by the length step.
    const std::vector<RotateCase> cases = {
        {"partial turn keeps the length",
         {0, 0, 2},
         {5, 0, 0},
         quarter / 3,
         0,
         {2 * std::sin(quarter / 3), 0, 2 * std::cos(quarter / 3)}},
        {"large step stops at the target's direction", {0, 0, 2}, {5, 0, 0}, 10, 0, {2, 0, 0}},
        {"exact step lands on the direction", {0, 0, 3}, {0, 4, 0}, quarter, 0, {0, 3, 0}},
        {"length moves by at most the magnitude step", {0, 0, 2}, {0, 0, 5}, 1, 1, {0, 0, 3}},
        {"length stops at the target's", {0, 0, 2}, {0, 0, 5}, 1, 10, {0, 0, 5}},
        {"zero step stays", {1, 0, 0}, {0, 1, 0}, 0, 0, {1, 0, 0}},
        {"zero current moves in a straight line", {0, 0, 0}, {0, 4, 0}, 1, 1, {0, 1, 0}},
    };
    for (const RotateCase& c : cases) {
        EXPECT_THAT(Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude),
                    IsNear(c.expected, kVector3Eps))
            << c.name;
    }
}

// Opposite vectors do not define a single plane to turn in, so the test leaves the direction open
// and checks only that the length stays 3 and the turn is 0.5 radians, about 28.65 degrees.
TEST(Vector3RotateTowards, TurnsAwayFromAnOppositeTargetWithoutLosingLength) {
    const Vector3 current(0, 0, 3);
    const Vector3 result = Vector3::RotateTowards(current, {0, 0, -1}, 0.5f, 0);
    EXPECT_NEAR(result.Magnitude(), 3.0f, kVector3Eps);
    EXPECT_NEAR(Vector3::Angle(current, result), 0.5f * Mathf::Rad2Deg, 1e-2f);
}

TEST(Vector3RotateTowards, RepeatedStepsReachTheTarget) {
    Vector3 v(0, 0, 1);
    const Vector3 target(-1, 1, -1);
    int steps = 0;
    // The starting angle is about 125.3 degrees or 2.19 radians, so steps of 0.1 need about 22
    // rounds. The cap of 100 ends the loop if the angle never becomes exactly zero, and the last
    // check then fails.
    while (Vector3::Angle(v, target) > 0.0f && steps < 100) {
        const Vector3 next = Vector3::RotateTowards(v, target, 0.1f, 0);
        // The extra hundredth of a degree absorbs rounding in the measured angle.
        EXPECT_LE(Vector3::Angle(v, next), 0.1f * Mathf::Rad2Deg + 1e-2f);
        v = next;
        ++steps;
    }
    // With a length step of 0 the vector keeps its length of 1, so it ends at the target's
    // direction and not at the target itself.
    EXPECT_THAT(v, IsNear(target.Normalized(), kVector3Eps));
    EXPECT_LT(steps, 100);
}

// One pair of vectors with its plain angle and its signed angle about the up axis, both in
// degrees.
struct AngleCase {
    Vector3 from;
    Vector3 to;
    float unsignedDegrees;
    float signedAboutUp;
};

TEST(Vector3Angle, MeasuresUnsignedAndSignedAngles) {
    // Right of forward counts as positive about the up axis and left as negative. Exactly opposite
    // vectors give +180, and different lengths along the same direction give 0.
    const std::vector<AngleCase> cases = {
        {Vector3::Forward(), Vector3::Right(), 90, 90},
        {Vector3::Forward(), Vector3::Left(), 90, -90},
        {Vector3::Forward(), {1, 0, 1}, 45, 45},
        {Vector3::Forward(), Vector3::Back(), 180, 180},
        {{0, 0, 3}, {0, 0, 5}, 0, 0},
        {Vector3::Zero(), Vector3::Right(), 0, 0},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.unsignedDegrees, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAboutUp, 1e-3f);
    }
    // The angle is about 0.0057 degrees. Its cosine differs from 1 by only 5e-9, which a float
    // cannot hold, so a result taken from a float cosine would be 0 and fail here.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * Mathf::Rad2Deg, 1e-5f);
}

TEST(Vector3Projection, ProjectsReflectsAndFlattens) {
    const Vector3 v(3, 4, 5);
    // The axis is deliberately not of unit length: 8 / 4 = 2 times (0, 2, 0) gives (0, 4, 0).
    // Leaving out the division by the squared length would give 16.
    EXPECT_THAT(Vector3::Project(v, {0, 2, 0}), IsNear(Vector3(0, 4, 0), kVector3Eps));
    EXPECT_THAT(Vector3::ProjectOnPlane(v, {0, 2, 0}), IsNear(Vector3(3, 0, 5), kVector3Eps));
    // A zero axis would mean dividing by zero; the result must be the zero vector instead.
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_THAT(Vector3::Reflect({1, -1, 0}, Vector3::Up()), IsNear(Vector3(1, 1, 0), kVector3Eps));
}

TEST(Vector3Length, NormalizesClampsAndMoves) {
    EXPECT_THAT(Vector3(0, 3, 4).Normalized(), IsNear(Vector3(0, 0.6f, 0.8f), kVector3Eps));
    EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());
    Vector3 inPlace(0, 0, -7);
    inPlace.Normalize();
    EXPECT_EQ(inPlace, Vector3::Back());
    EXPECT_THAT(Vector3::ClampMagnitude({0, 3, 4}, 2), IsNear(Vector3(0, 1.2f, 1.6f), kVector3Eps));
    // A length of 5 is under the limit of 6, so the vector must come back unchanged, hence the
    // exact comparison.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 6), Vector3(0, 3, 4));
    EXPECT_THAT(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), IsNear(Vector3(0, 0, 3), kVector3Eps));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), Vector3(0, 0, 10));
    EXPECT_NEAR(Vector3::Distance({1, 2, 3}, {1, 5, 7}), 5.0f, kVector3Eps);
}

// With a factor of 2 the clamped form stops at the end point, while the unclamped form goes on to
// twice the distance.
TEST(Vector3Interpolation, LerpClampsAndUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(10, 20, 30);
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, 40, 60));
}

TEST(Vector3SmoothDamp, ApproachesWithoutOvershootAndRespectsTheSpeedLimit) {
    const Vector3 target(10, 0, 0);
    Vector3 position;
    Vector3 velocity;
    for (int frame = 0; frame < 300; ++frame) {
        const Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.3f, 20, 1.0f / 60);
        // At a limit of 20 units per second a frame of 1/60 second may cover at most about 0.333
        // units.
        EXPECT_LE(Vector3::Distance(position, next), 20.0f / 60 + kVector3Eps);
        // This is checked in every frame, since an overshoot that later swings back would not show
        // in the final position.
        EXPECT_LE(next.x, target.x);
        position = next;
    }
    EXPECT_THAT(position, IsNear(target, 1e-3f));
}

TEST(Vector3Access, IndexesAxesAndRejectsOthers) {
    Vector3 v(1, 2, 3);
    // Writing through the index must change the vector itself, which the later read of z confirms.
    v[2] = 9;
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v.z, 9);
    EXPECT_THROW(v[3], Base::IndexOutOfRangeException);
    EXPECT_THROW(v[-1], Base::IndexOutOfRangeException);
}

TEST(Vector3Conversion, WidensFrom2DWithZeroZAndNarrowsExplicitly) {
    // Initialising with = compiles only while the conversion from 2D is implicit. The narrowing
    // below drops z and is written as a cast.
    const Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), Vector3(2, 5, 4));
}

}  // namespace
}  // namespace Engine
