/*
 * Pins down the scalar math helpers at the inputs where implementations tend to differ: wrap
 * points, half values, equal ends, negative numbers and infinity. Most tests are independent input
 * and output checks. The damping test instead feeds its own output back over many frames, and the
 * noise test samples a grid for general properties rather than fixed values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// The meaning of a and b depends on the test: two angles, or a value and the length it wraps at.
struct BinaryCase {
    float a;
    float b;
    float expected;
};

TEST(MathfAngles, DeltaAngleIsTheShortSignedDifference) {
    // Differences wrap to a half turn either way: 0 to 540 is 540 - 360 = 180. An exact half turn
    // reads as +180, not -180.
    const std::vector<BinaryCase> cases = {
        {0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-720, 30, 30}, {90, 90, 0},
    };
    for (const BinaryCase& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

TEST(MathfAngles, LerpAngleAndMoveTowardsAngleGoTheShortWay) {
    // The result is not wrapped back: 350 plus half of the 20 degree difference is 360, and with t
    // clamped to 1 it is 370.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2), 370.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // When the step covers the remaining 20 degrees, the target is returned as given, 10 rather
    // than 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(MathfWrapping, RepeatAndPingPong) {
    // Results lie from 0 up to but not including the length, so 5 gives 0 and -1 gives 4.
    const std::vector<BinaryCase> repeat = {{7, 5, 2}, {-1, 5, 4}, {5, 5, 0}, {2.5f, 5, 2.5f}, {-10, 5, 0}};
    for (const BinaryCase& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a;
    // The value rises to the length and falls back over a period of twice the length: 4 is one
    // past the peak at 3, giving 2.
    const std::vector<BinaryCase> pingPong = {{0, 3, 0}, {2, 3, 2}, {4, 3, 2}, {6, 3, 0}, {7.5f, 3, 1.5f}, {-1, 3, 1}};
    for (const BinaryCase& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a;
}

TEST(MathfInterpolation, ClampedAndUnclampedVariants) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    // The ends may be in descending order: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
    // Linear interpolation would give 1 here, so a smaller result shows the slow start.
    EXPECT_LT(Mathf::SmoothStep(0, 10, 0.1f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // The step is a magnitude, and the target decides the direction.
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(MathfRounding, HalvesRoundToEvenAndFloorCeilGoDown) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2.
    const std::vector<std::pair<float, int>> round = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},
                                                      {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (const auto& [value, expected] : round) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
}

TEST(MathfBasics, SignClampAndApproximately) {
    // Zero counts as positive, so the result is never 0 for it.
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the values: a gap of 0.0005 passes near 1000, while 0.001 near 1
    // fails below.
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0005f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershootAndLimitsSpeed) {
    float value = 0;
    // Declared outside the loop because the damping carries its speed from one frame to the next.
    float velocity = 0;
    // 240 frames are 4 seconds. At the speed limit of 5, covering 10 units takes at least 2, which
    // leaves time to settle.
    for (int frame = 0; frame < 240; ++frame) {
        const float next = Mathf::SmoothDamp(value, 10, velocity, 0.5f, 5, 1.0f / 60);
        EXPECT_LE(next - value, 5.0f / 60 + 1e-4f);
        EXPECT_LE(next, 10.0f);
        value = next;
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);
}

TEST(MathfPerlinNoise, IsDeterministicSmoothAndInRange) {
    EXPECT_EQ(Mathf::PerlinNoise(3, 7), 0.5f) << "lattice points have no gradient contribution";
    EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
    // Guards against a constant 0.5, which would pass the range and smoothness checks.
    bool varies = false;
    for (float x = -20; x < 20; x += 0.37f) {
        for (float y = -5; y < 5; y += 0.53f) {
            const float n = Mathf::PerlinNoise(x, y);
            EXPECT_GE(n, 0.0f);
            EXPECT_LE(n, 1.0f);
            EXPECT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), n, 0.01f);
            varies = varies || std::fabs(n - 0.5f) > 0.1f;
        }
    }
    EXPECT_TRUE(varies);
    // An infinite coordinate has no lattice cell, so the neutral middle value is expected.
    EXPECT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 1), 0.5f);
}

}  // namespace
}  // namespace Engine
