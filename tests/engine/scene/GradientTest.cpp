/*
 * Evaluates a gradient with separate colour and alpha keys at times on, between and outside those
 * keys, and compares each channel within 1e-5. The parameterised cases share one gradient, and a
 * separate test covers a gradient built without keys.
 */
#include <gtest/gtest.h>

#include "engine/core/Gradient.h"

namespace Engine {
namespace {

struct GradientCase {
    float time;
    Color expected;
};

// Keys given out of order: red at 0, green at 0.5, blue at 1; alpha 1 until 0.5, 0 at 1.
const Gradient kGradient({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}},
                         {{0.0f, 1.0f}, {1.0f, 0.5f}});

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, BlendsNeighbouringKeysAndHoldsTheEnds) {
    const auto [time, expected] = GetParam();
    const Color actual = kGradient.Evaluate(time);
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// At 0.25 the colour is halfway from red to green, (0.5, 0.5, 0), and alpha is still 1. At 0.75 it
// is halfway from green to blue, while alpha is halfway from 1 to 0, giving 0.5.
INSTANTIATE_TEST_SUITE_P(Times, GradientTest,
                         ::testing::Values(GradientCase{-1.0f, {1, 0, 0, 1}}, GradientCase{0.0f, {1, 0, 0, 1}},
                                           GradientCase{0.25f, {0.5f, 0.5f, 0, 1}}, GradientCase{0.5f, {0, 1, 0, 1}},
                                           GradientCase{0.75f, {0, 0.5f, 0.5f, 0.5f}},
                                           GradientCase{2.0f, {0, 0, 1, 0}}));

TEST(GradientDefaultTest, IsOpaqueWhite) {
    const Color white = Gradient().Evaluate(0.3f);
    EXPECT_EQ(white.r, 1.0f);
    EXPECT_EQ(white.g, 1.0f);
    EXPECT_EQ(white.b, 1.0f);
    EXPECT_EQ(white.a, 1.0f);
}

}  // namespace
}  // namespace Engine
