/*
 * Checks Easing::Evaluate against a table of expected values, one row per curve and five times per
 * row. One test walks the table; the other compares its length with the enum, so that a curve
 * without a row is noticed.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine {
namespace {

struct EaseCase {
    Ease ease;
    // Expected at t = 0, 0.25, 0.5, 0.75 and 1, from the closed forms of the standard curves.
    std::array<float, 5> expected;
};

const EaseCase kCases[] = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, {0.0f, 0.0761204675f, 0.292893219f, 0.617316568f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.382683432f, 0.707106781f, 0.923879533f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.146446609f, 0.5f, 0.853553391f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.31640625f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.68359375f, 0.9375f, 0.99609375f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.00552427173f, 0.03125f, 0.176776695f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.823223305f, 0.96875f, 0.994475728f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InBack, {0.0f, -0.0641365625f, -0.0876975f, 0.182590312f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.817409688f, 1.0876975f, 1.06413656f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.0996818437f, 0.5f, 1.09968184f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.00552427173f, -0.015625f, 0.0883883476f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.911611652f, 1.015625f, 1.00552427f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.0119694444f, 0.5f, 0.988030556f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.52734375f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.47265625f, 0.765625f, 0.97265625f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

TEST(EasingTest, EveryCurveMatchesItsFormula) {
    constexpr std::array<float, 5> kTimes = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseCase& c : kCases) {
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            EXPECT_NEAR(Easing::Evaluate(c.ease, kTimes[i]), c.expected[i], 2e-6f)
                << "ease " << static_cast<int>(c.ease) << " at t = " << kTimes[i];
        }
    }
}

// Holds while InOutBounce is the last enumerator and the values run from 0 without gaps: 25 rows
// against 24 + 1. A curve inserted before it raises the expected count until it gets a row.
TEST(EasingTest, EveryCurveIsCovered) { EXPECT_EQ(std::size(kCases), static_cast<std::size_t>(Ease::InOutBounce) + 1); }

}  // namespace
}  // namespace Engine
