/*
 * Pins the 2D vector arithmetic to hand-computed results: angles, length operations, smoothing and
 * indexing. Results that go through a division or square root are compared within a tolerance,
 * while those that must land exactly on a known vector use plain equality.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "engine/math/Vector2.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

constexpr float kVector2Eps = 1e-4f;

TEST(Vector2Angle, SignedAngleIsPositiveCounterClockwise) {
    struct Case {
        Vector2 from, to;
        float expected;
    };
    // Opposite directions must give +180 rather than -180, and a zero vector, which has no
    // direction, gives 0.
    const std::vector<Case> cases = {
        {Vector2::Right(), Vector2::Up(), 90}, {Vector2::Right(), Vector2::Down(), -90},
        {Vector2::Up(), {-1, 1}, 45},          {Vector2::Right(), Vector2::Left(), 180},
        {Vector2::Zero(), Vector2::Up(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-3f);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::fabs(c.expected), 1e-3f);
    }
}

TEST(Vector2Length, NormalizesClampsMovesAndReflects) {
    EXPECT_THAT(Vector2(3, 4).Normalized(), IsNear(Vector2(0.6f, 0.8f), kVector2Eps));
    // A vector this short is treated as having no direction and becomes exactly zero.
    EXPECT_EQ(Vector2(0, 1e-7f).Normalized(), Vector2::Zero());
    EXPECT_THAT(Vector2::ClampMagnitude({3, 4}, 1), IsNear(Vector2(0.6f, 0.8f), kVector2Eps));
    // The distance is 5, so a step of 2.5 goes half way; the step of 5 below must hit the target
    // exactly.
    EXPECT_THAT(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), IsNear(Vector2(1.5f, 2), kVector2Eps));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 5), Vector2(3, 4));
    EXPECT_THAT(Vector2::Reflect({1, -1}, Vector2::Up()), IsNear(Vector2(1, 1), kVector2Eps));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
    // The factor 3 is clamped to 1, giving the end point.
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 3), Vector2(2, 4));
}

TEST(Vector2SmoothDamp, SettlesOnTheTarget) {
    Vector2 position(5, -5);
    Vector2 velocity;
    // The frames cover 300 / 60 = 5 seconds, 25 times the smoothing time. The velocity is passed
    // back in each time because the function keeps its motion there between calls.
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector2::SmoothDamp(position, {0, 0}, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
    }
    EXPECT_THAT(position, IsNear(Vector2::Zero(), 1e-3f));
}

TEST(Vector2Access, RejectsIndicesOutsideTheAxes) {
    const Vector2 v(1, 2);
    EXPECT_EQ(v[1], 2);
    EXPECT_THROW(v[2], Base::IndexOutOfRangeException);
}

}  // namespace
}  // namespace Engine
