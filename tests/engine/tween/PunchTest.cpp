/*
 * Samples the punch curve finely and checks its shape rather than exact values: the number of
 * swings, their extremes and the falling envelope. Sample reduces a curve to a Shape, which the
 * tests compare with limits; the two end points are tested separately for exact zeros.
 */
#include "engine/tween/Punch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Shape {
    int lobes = 0;  // runs of non-zero offsets of one sign
    float lowest = 0.0f;
    float highest = 0.0f;
    bool withinEnvelope = true;  // |offset| <= 1 - t everywhere
};

Shape Sample(int vibrato, float elasticity) {
    constexpr int kSteps = 10000;
    Shape shape;
    int previousSign = 0;
    for (int i = 1; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float offset = Punch::Offset(t, vibrato, elasticity);
        shape.lowest = std::min(shape.lowest, offset);
        shape.highest = std::max(shape.highest, offset);
        shape.withinEnvelope = shape.withinEnvelope && std::abs(offset) <= 1.0f - t + 1e-6f;
        // Offsets within 1e-6 of zero count as zero, so rounding noise at a crossing does not
        // start a lobe. As previousSign also becomes 0 there, two positive runs with a zero
        // between them count as two lobes.
        const int sign = offset > 1e-6f ? 1 : (offset < -1e-6f ? -1 : 0);
        if (sign != 0 && sign != previousSign) {
            ++shape.lobes;
        }
        previousSign = sign;
    }
    return shape;
}

TEST(PunchTest, StartsAndEndsExactlyAtTheStart) {
    for (const int vibrato : {1, 6, 10}) {
        for (const float elasticity : {0.0f, 0.5f, 1.0f}) {
            EXPECT_EQ(Punch::Offset(0.0f, vibrato, elasticity), 0.0f);
            EXPECT_EQ(Punch::Offset(1.0f, vibrato, elasticity), 0.0f);
        }
    }
}

TEST(PunchTest, SwingsVibratoTimesWithLinearlyFallingAmplitude) {
    struct Case {
        int vibrato;
        float elasticity;
        int lobes;
        float highestAbove;  // the first swing towards the strength reaches above this
        float lowestBelow;   // the deepest swing past the start reaches below this
    };
    const Case cases[] = {
        {6, 1.0f, 6, 0.9f, -0.7f},
        {10, 1.0f, 10, 0.9f, -0.8f},
        {6, 0.5f, 6, 0.9f, -0.35f},
        {1, 1.0f, 1, 0.55f, 0.0f},
    };
    for (const Case& c : cases) {
        const Shape shape = Sample(c.vibrato, c.elasticity);
        EXPECT_EQ(shape.lobes, c.lobes) << "vibrato " << c.vibrato;
        EXPECT_TRUE(shape.withinEnvelope) << "vibrato " << c.vibrato;
        EXPECT_GT(shape.highest, c.highestAbove) << "vibrato " << c.vibrato;
        // Not a strict comparison, because a single swing never goes below the start and leaves
        // lowest at its initial 0.
        EXPECT_LE(shape.lowest, c.lowestBelow) << "vibrato " << c.vibrato;
        EXPECT_GE(shape.lowest, -c.elasticity) << "vibrato " << c.vibrato;
    }
}

TEST(PunchTest, NoElasticityOnlySwingsBackToTheStart) {
    const Shape shape = Sample(6, 0.0f);
    EXPECT_EQ(shape.lowest, 0.0f);
    // Of the six swings, the three past the start are flattened to zero, which leaves three
    // positive lobes with zeros between them.
    EXPECT_EQ(shape.lobes, 3);
}

}  // namespace
}  // namespace Engine
