/*
 * Checks Polygon2D: regular polygons built from a centre, a size and a start angle, containment
 * with and without the border, mirroring, perimeter, and equality that ignores point order.
 * Regular polygons are compared with computed vertices or with GetRegularPoint, which yields one
 * vertex at a time, while explicit corner lists drive the other tests. Angles run clockwise from
 * straight up.
 */
#include "numerics/Polygon2D.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "numerics/IDrawable.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Mode = Polygon2D::TouchTestMode;

static_assert(IDrawable<Polygon2D, Point2D>);

Polygon2D Square() { return Polygon2D(std::vector<Point2D>{{0, 0}, {4, 0}, {4, 4}, {0, 4}}); }

// Rounds to float and widens again, to match vertex offsets that pass through single precision.
double Single(double value) { return static_cast<float>(value); }

TEST(PolygonRegular, SquareIsAxisAlignedAboutItsCentre) {
    // The step is 90 and the first vertex sits half a step from up, at 45, which puts the sides
    // parallel to the axes.
    const Polygon2D square(4, Point2D(0, 0), 10, 0);
    // Vertices at 45°, 135°, 225° and 315° clockwise from up, Y growing downwards.
    const double offset = Single(0.7071067811865476 * 10);
    const std::vector<Point2D> expected = {{offset, -offset}, {offset, offset}, {-offset, offset}, {-offset, -offset}};
    ASSERT_EQ(square.Points().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(square.Points()[i].X(), expected[i].X(), 1e-6) << i;
        EXPECT_NEAR(square.Points()[i].Y(), expected[i].Y(), 1e-6) << i;
    }
    // Each side is twice the offset, so the four add up to eight offsets.
    EXPECT_NEAR(square.Perimeter(), 8 * offset, 1e-5);
    EXPECT_TRUE(square.IsPointInPolygon(Point2D(0, 0), Mode::WithoutBorder));
    EXPECT_EQ(square.ToString(), "Points: 4");
}

TEST(PolygonRegular, StartAngleIsReducedByWholeSteps) {
    // Triangle: step 120, offset 60; a start of 130° is reduced to 10°.
    const Polygon2D triangle(3, Point2D(100, 100), 20, 130);
    // The first angle is 60 + 10, and each further one adds the step of 120.
    const std::vector<double> angles = {70, 190, 310};
    ASSERT_EQ(triangle.Points().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(triangle.Points()[i], Polygon2D::GetRegularPoint(Point2D(100, 100), angles[i], 20)) << i;
    }
}

TEST(PolygonRegular, RegularPointsOnTheAxesAndBetween) {
    const Point2D center(10, 20);
    // The quarter turns move 5 up, right, down and left. 360 and -5 lie outside the accepted range
    // and give (0, 0) instead of wrapping round. At 30 degrees the Y offset, about 4.33, must
    // match to 1e-12, although rounding to float can shift it by up to 2.4e-7, so the expected
    // value is rounded as well.
    const struct {
        double degrees;
        Point2D point;
    } cases[] = {
        {0, {10, 15}},
        {90, {15, 20}},
        {180, {10, 25}},
        {270, {5, 20}},
        {30, {10 + Single(0.5 * 5), 20 - Single(std::sin(60.0 / 180 * 3.141592653589793) * 5)}},
        {360, {0, 0}},
        {-5, {0, 0}},
    };
    for (const auto& c : cases) {
        const Point2D point = Polygon2D::GetRegularPoint(center, c.degrees, 5);
        EXPECT_NEAR(point.X(), c.point.X(), 1e-12) << c.degrees;
        EXPECT_NEAR(point.Y(), c.point.Y(), 1e-12) << c.degrees;
    }
}

TEST(PolygonRegular, InvalidArgumentsAreRejected) {
    using Resources::ResourceManager;
    // Each row breaks just one argument, so the message shows which check fired. A count of 3 and
    // a size of 1 are the smallest allowed, and 359 is the largest degree.
    const struct {
        int count;
        double size;
        int degree;
        std::string message;
    } cases[] = {
        {2, 10, 0, ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "count", "3")},
        {4, 10, 360, ResourceManager::GetMessage("ArgOutRang_ParamMustInRangeWithoutRight", "degree", "0", "360")},
        {4, 10, -1, ResourceManager::GetMessage("ArgOutRang_ParamMustInRangeWithoutRight", "degree", "0", "360")},
        {4, 0.5, 0, ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "size", "1")},
    };
    for (const auto& c : cases) {
        try {
            Polygon2D(c.count, Point2D(), c.size, c.degree);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Base::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(PolygonContainment, WithAndWithoutBorder) {
    // Edges and corners belong to the polygon only when the border is included; (3.999, 0.001)
    // lies just inside a corner.
    const struct {
        Point2D point;
        bool withBorder, withoutBorder;
    } cases[] = {
        {{2, 2}, true, true},  {{5, 2}, false, false}, {{-0.5, 2}, false, false},
        {{2, 0}, true, false}, {{4, 2}, true, false},  {{0, 3}, true, false},
        {{0, 0}, true, false}, {{4, 4}, true, false},  {{3.999, 0.001}, true, true},
    };
    const Polygon2D square = Square();
    for (const auto& c : cases) {
        EXPECT_EQ(square.IsPointInPolygon(c.point, Mode::IncludeBorder), c.withBorder) << c.point;
        EXPECT_EQ(square.IsPointInPolygon(c.point, Mode::WithoutBorder), c.withoutBorder) << c.point;
        // A point is affected exactly when it lies on the border, where the two modes disagree.
        EXPECT_EQ(square.IsPointAffected(c.point), c.withBorder && !c.withoutBorder) << c.point;
    }
    // With no points there is no border either, so nothing is contained.
    EXPECT_FALSE(Polygon2D().IsPointInPolygon(Point2D(), Mode::IncludeBorder));
}

TEST(PolygonContainment, ConcaveNotchIsOutside) {
    // An L whose notch covers X and Y above 1. (3, 3) is within the bounding box yet outside, and
    // (2.5, 1) lies on the notch's edge. The perimeter includes the closing side: 4 + 1 + 3 + 3 +
    // 1 + 4 = 16.
    const Polygon2D l(std::vector<Point2D>{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    EXPECT_TRUE(l.IsPointInPolygon(Point2D(0.5, 3), Mode::WithoutBorder));
    EXPECT_TRUE(l.IsPointInPolygon(Point2D(3, 0.5), Mode::WithoutBorder));
    EXPECT_FALSE(l.IsPointInPolygon(Point2D(3, 3), Mode::IncludeBorder));
    EXPECT_TRUE(l.IsPointInPolygon(Point2D(2.5, 1), Mode::IncludeBorder));
    EXPECT_NEAR(l.Perimeter(), 16, 1e-12);
}

TEST(PolygonTransform, FlipsMirrorEveryPoint) {
    Polygon2D p(std::vector<Point2D>{{1, 2}, {3, -4}});
    p.FlipX();
    EXPECT_EQ(p.Points(), (std::vector<Point2D>{{-1, 2}, {-3, -4}}));
    p.FlipY();
    EXPECT_EQ(p.Points(), (std::vector<Point2D>{{-1, -2}, {-3, 4}}));
    // The flips work in place and add up, so negating both coordinates once more restores the
    // start.
    p.FlipXY();
    EXPECT_EQ(p.Points(), (std::vector<Point2D>{{1, 2}, {3, -4}}));
}

TEST(PolygonIdentity, SamePointsInAnyOrderAreEqual) {
    const Polygon2D square = Square();
    // Joined in this order the outline would cross itself, yet equality looks only at which points
    // are present.
    const Polygon2D reordered(std::vector<Point2D>{{4, 4}, {0, 0}, {0, 4}, {4, 0}});
    EXPECT_EQ(square, reordered);
    EXPECT_EQ(square.GetHashCode(), reordered.GetHashCode());
    EXPECT_NE(square, Polygon2D(std::vector<Point2D>{{0, 0}, {4, 0}, {4, 4}}));
    // Points whose hashes cancel out do not make a polygon equal to the empty one.
    const Polygon2D cancelling(std::vector<Point2D>{{1, 1}, {2, 2}});
    EXPECT_EQ(cancelling.GetHashCode(), Polygon2D().GetHashCode());
    EXPECT_NE(cancelling, Polygon2D());
    EXPECT_EQ(std::hash<Polygon2D>{}(Polygon2D()), 0u);
}

}  // namespace
}  // namespace Mervane::Numerics
