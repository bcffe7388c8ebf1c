/*
 * Checks plane construction, ray hits and side tests, along with the ray type they use. A plane
 * satisfies dot(normal, point) + distance = 0 with a unit normal, and the side the normal points
 * to counts as positive. Rays normalise their direction, so hit parameters are true distances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

constexpr float kPlaneEps = 1e-4f;

// The enter value is expected on misses too, not just on hits.
struct RaycastCase {
    const char* name;
    Ray ray;
    bool hit;
    float enter;
};

TEST(PlaneRaycast, ReportsTheDistanceToHitsAheadOnly) {
    // The ground plane y = 2, facing up.
    const Plane ground(Vector3::Up(), Vector3(0, 2, 0));
    // The slanted ray drops 3 units at 45 degrees, so it travels 3 * sqrt(2). A plane behind the
    // ray is a miss with a negative distance, and a parallel ray is a miss with 0, even inside the
    // plane.
    const std::vector<RaycastCase> cases = {
        {"straight down from above", Ray({0, 12, 0}, {0, -3, 0}), true, 10},
        {"slanted from above", Ray({0, 5, 0}, {0, -1, 1}), true, 3 * std::sqrt(2.0f)},
        {"from below, upwards", Ray({4, -1, 4}, Vector3::Up()), true, 3},
        {"pointing away", Ray({0, 12, 0}, Vector3::Up()), false, -10},
        {"parallel", Ray({0, 5, 0}, Vector3::Forward()), false, 0},
        {"parallel within the plane", Ray({0, 2, 0}, Vector3::Right()), false, 0},
    };
    for (const RaycastCase& c : cases) {
        // Starts at a value no case expects, so a miss that leaves it unwritten fails.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, kPlaneEps) << c.name;
        if (c.hit) {
            EXPECT_NEAR(ground.GetDistanceToPoint(c.ray.GetPoint(enter)), 0.0f, kPlaneEps) << c.name;
        }
    }
}

TEST(PlaneGeometry, SidesDistancesAndClosestPoints) {
    const Plane wall(Vector3(0, 0, -5), Vector3(0, 0, 3));  // z = 3, facing back
    EXPECT_THAT(wall.normal, IsNear(Vector3::Back(), kPlaneEps));
    // The normal points to smaller z, so z = 0 is 3 units in front of the wall and z = 4 is behind
    // it.
    EXPECT_NEAR(wall.GetDistanceToPoint({9, 9, 0}), 3.0f, kPlaneEps);
    EXPECT_TRUE(wall.GetSide({0, 0, 0}));
    EXPECT_FALSE(wall.GetSide({0, 0, 4}));
    EXPECT_TRUE(wall.SameSide({1, 0, 0}, {0, 7, 2}));
    EXPECT_THAT(wall.ClosestPointOnPlane({1, 2, 10}), IsNear(Vector3(1, 2, 3), kPlaneEps));
    EXPECT_FALSE(wall.Flipped().GetSide({0, 0, 0}));
}

TEST(PlaneGeometry, ThreePointsFaceTheSideTheyTurnClockwiseFrom) {
    // The edges from the first point run along +Z and +X, and their cross product in that order is
    // +Y. Swapping two points would flip the normal.
    const Plane ground(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_THAT(ground.normal, IsNear(Vector3::Up(), kPlaneEps));
    // The distance is minus the dot product of the normal and a point on the plane: height 1 gives
    // -1.
    EXPECT_NEAR(ground.distance, -1.0f, kPlaneEps);
}

TEST(Ray, NormalizesItsDirection) {
    const Ray ray({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(ray.direction, Vector3::Forward());
    // Without normalising, a parameter of 4 would reach z = 43 instead of 7.
    EXPECT_EQ(ray.GetPoint(4), Vector3(1, 2, 7));
}

}  // namespace
}  // namespace Engine
