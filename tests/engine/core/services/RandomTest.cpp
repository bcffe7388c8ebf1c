/*
 * Tests the static Random functions, which all draw from one shared generator state. Each test
 * seeds that state first, so its draws are the same on every run and the statistical checks cannot
 * fail by chance. Some tests compare exact sequences, others check the range and spread of many
 * samples.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace Engine {
namespace {

// Each call moves the shared generator on by `count` draws, so two calls in a row give different
// values.
std::vector<float> Values(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Value());
    return values;
}

TEST(RandomTest, SeedGivesTheSameSequenceEveryTime) {
    Random::InitState(42);
    const std::vector<float> first = Values(100);
    Random::InitState(42);
    EXPECT_EQ(Values(100), first);
    Random::InitState(43);
    EXPECT_NE(Values(100), first);
}

TEST(RandomTest, KnownFirstValuesArePinned) {
    // Pinned so that a change to the generator or its mappings shows up (and so that every
    // compiler draws in the same order): replays and level tests depend on these sequences.
    Random::InitState(1);
    // Every draw starts from the state the previous one left. Adding, removing or swapping a call
    // here changes the expected values after it, up to the next InitState.
    EXPECT_EQ(Random::Range(0, 1000), 394);
    EXPECT_EQ(Random::Range(-50, 50), -17);
    EXPECT_EQ(Random::Value(), 0.147750095f);
    EXPECT_EQ(Random::Range(-2.0f, 2.0f), -1.00513554f);
    const Vector3 inside = Random::InsideUnitSphere();
    EXPECT_EQ(inside.x, 0.262324452f);
    EXPECT_EQ(inside.y, 0.331074238f);
    EXPECT_EQ(inside.z, 0.252477527f);

    // Seeding again makes this group independent of the draws above.
    Random::InitState(2);
    const Vector2 circle = Random::InsideUnitCircle();
    EXPECT_EQ(circle.x, -0.494261801f);
    EXPECT_EQ(circle.y, 0.0508947372f);
    const Vector3 direction = Random::OnUnitSphere();
    EXPECT_EQ(direction.x, -0.414598763f);
    EXPECT_EQ(direction.y, 0.285457581f);
    EXPECT_EQ(direction.z, -0.864072859f);
    const Quaternion rotation = Random::RotationUniform();
    EXPECT_EQ(rotation.x, -0.795344114f);
    EXPECT_EQ(rotation.y, 0.155122504f);
    EXPECT_EQ(rotation.z, 0.583404243f);
    EXPECT_EQ(rotation.w, -0.0548109785f);
}

TEST(RandomTest, StateRestoresTheSequence) {
    Random::InitState(7);
    Values(5);
    // Taken after five draws, so it is a state in mid-sequence and not just a seed.
    const RandomState saved = Random::State();
    const std::vector<float> next = Values(20);
    Random::SetState(saved);
    EXPECT_EQ(Values(20), next);
    // A default-built RandomState is refused with an exception.
    EXPECT_THROW(Random::SetState(RandomState{}), Base::ArgumentException);
}

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
    struct Case {
        int min;
        int max;
    };
    Random::InitState(3);
    for (const Case c : {Case{0, 2}, Case{-3, 4}, Case{10, 11}, Case{-1000, -990}}) {
        // One counter per possible value: for -3 and 4 there are seven, and value - min maps -3..3
        // to 0..6.
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            // These two checks must come before the counter is touched, since a value out of range
            // would index outside the vector.
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++seen[static_cast<std::size_t>(value - c.min)];
        }
        for (const int count : seen) EXPECT_GT(count, 0) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, IntRangeEdgeCases) {
    Random::InitState(5);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed ends return min, just as equal ends do.
    EXPECT_EQ(Random::Range(9, 2), 9);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so computing max - min in int
        // would overflow. Seeing both signs shows that the wide range works.
        const int value = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float min;
        float max;
    };
    Random::InitState(11);
    // Covers equal ends, reversed ends and a coarse range: near 1e6 neighbouring floats are 0.0625
    // apart, so that range holds only nine values.
    for (const Case c :
         {Case{0.1f, 0.3f}, Case{-5.0f, 5.0f}, Case{2.0f, 2.0f}, Case{3.0f, -1.0f}, Case{1e6f, 1e6f + 0.5f}}) {
        float lowest = INFINITY;
        float highest = -INFINITY;
        for (int i = 0; i < 5000; ++i) {
            const float value = Random::Range(c.min, c.max);
            lowest = std::fmin(lowest, value);
            highest = std::fmax(highest, value);
        }
        EXPECT_GE(lowest, std::fmin(c.min, c.max)) << c.min << ".." << c.max;
        EXPECT_LE(highest, std::fmax(c.min, c.max)) << c.min << ".." << c.max;
        // The small slack lets the case with equal ends pass, where both sides would otherwise be
        // 0.
        EXPECT_LT(highest - lowest, std::fabs(c.max - c.min) + 1e-6f);
        // The draws must also spread out: from -5 to 5 they have to span at least 9.
        EXPECT_GE(highest - lowest, 0.9f * std::fabs(c.max - c.min));
    }
}

TEST(RandomTest, ValueSpansZeroToOne) {
    Random::InitState(13);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (const float value : Values(20000)) {
        ASSERT_GE(value, 0.0f);
        // Unlike the int range, the upper end 1 is allowed here.
        ASSERT_LE(value, 1.0f);
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
    }
    // Of 20000 even draws, about 20 fall below 0.001 and about 20 above 0.999, so both limits are
    // reached with room to spare.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, GeometricSamplesLieWhereTheyShould) {
    Random::InitState(17);
    Vector3 sphereSum;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        const Vector3 onSphere = Random::OnUnitSphere();
        EXPECT_NEAR(onSphere.Magnitude(), 1.0f, 1e-5f);
        // Summed for the mean below. For 5000 even directions its length is typically about 1 /
        // sqrt(5000) = 0.014, well under the limit of 0.05.
        sphereSum = sphereSum + onSphere;
        const Quaternion rotation = Random::RotationUniform();
        const float norm = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                                     rotation.w * rotation.w);
        EXPECT_NEAR(norm, 1.0f, 1e-5f);
    }
    // Directions are spread evenly: their mean is near the centre.
    EXPECT_LT((sphereSum / 5000.0f).Magnitude(), 0.05f);
}

}  // namespace
}  // namespace Engine
