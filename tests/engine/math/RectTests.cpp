/*
 * Checks the edge rules and derived points of a rectangle covering x from 10 to 40 and y from 20
 * to 60. The first test builds that area in three ways and runs the same points against each; the
 * second reads edges, centre, overlap and normalized points from one instance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Rect.h"

namespace Engine {
namespace {

struct ContainsCase {
    Vector2 point;
    bool inside;
};

TEST(RectContains, IncludesMinimumEdgesAndExcludesMaximumEdges) {
    // Negative sizes count back from the given corner, 40 - 30 = 10 and 60 - 40 = 20, so all three
    // must behave alike.
    const std::vector<Rect> sameArea = {Rect(10, 20, 30, 40), Rect(40, 60, -30, -40), Rect::MinMaxRect(10, 20, 40, 60)};
    const std::vector<ContainsCase> cases = {
        {{25, 40}, true},  {{10, 20}, true},    {{40, 40}, false},
        {{25, 60}, false}, {{9.9f, 40}, false}, {{39.9f, 59.9f}, true},
    };
    for (const Rect& rect : sameArea) {
        for (const ContainsCase& c : cases) {
            EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
        }
    }
}

TEST(RectGeometry, EdgesCentreOverlapAndNormalizedPoints) {
    const Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.xMin(), 10);
    EXPECT_EQ(rect.xMax(), 40);
    EXPECT_EQ(rect.yMax(), 60);
    EXPECT_EQ(rect.center(), Vector2(25, 40));
    EXPECT_EQ(rect.size(), Vector2(30, 40));
    EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 10, 10)));
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 10, 10))) << "touching edges do not overlap";
    EXPECT_EQ(rect.NormalizedToPoint({0.5f, 1}), Vector2(25, 60));
    // The y value lies past the edge, (100 - 20) / 40 = 2, and must be clamped to 1.
    EXPECT_EQ(rect.PointToNormalized({25, 100}), Vector2(0.5f, 1));
}

}  // namespace
}  // namespace Engine
