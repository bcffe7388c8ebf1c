/*
 * Checks the point list of a LineRenderer without drawing it: how its length changes, which
 * indexes it accepts, and how its points map to world space.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine::Testing {
namespace {

using LineRendererTest = RenderTest;

TEST_F(LineRendererTest, PositionsGrowShrinkAndAreChecked) {
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(0), Vector3::Zero());
    EXPECT_EQ(line.GetPosition(1), (Vector3{1, 2, 3}));
    line.SetPositionCount(1);
    EXPECT_EQ(line.PositionCount(), 1);
    EXPECT_THROW(line.GetPosition(1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(line.SetPosition(-1, {}), Base::ArgumentOutOfRangeException);
    // A negative count is taken as zero, unlike a negative index, which throws.
    line.SetPositionCount(-4);
    EXPECT_EQ(line.PositionCount(), 0);
}

TEST_F(LineRendererTest, LocalPointsFollowTheTransform) {
    GameObject& object = GameObject::Create("Line");
    object.Transform().SetPosition({10, 0, 0});
    object.Transform().SetEulerAngles({0, 90, 0});
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 1}});
    // World space is the default, so the point comes back as given although the object is moved
    // and turned.
    EXPECT_THAT(line.WorldPosition(0), IsNear(Vector3{0, 0, 1}, 1e-6f));
    line.SetUseWorldSpace(false);
    // The 90 degree yaw turns (0, 0, 1) into (1, 0, 0), and the object's position adds 10 to x.
    EXPECT_THAT(line.WorldPosition(0), IsNear(Vector3{11, 0, 0}, 1e-5f));
}

}  // namespace
}  // namespace Engine::Testing
