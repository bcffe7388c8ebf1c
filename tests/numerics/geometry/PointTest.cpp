/*
 * Checks 2D and 3D points: polar, spherical and cylindrical values, distance and range, vector
 * arithmetic, equality, hashing, text and line membership. Angles are read and written in the unit
 * held by the point, so a test sets the unit before it touches an angle. Changing one polar value
 * must keep the others, which is checked through the Cartesian coordinates or by reading the
 * values back. Error tests build the expected message from its resource key, so a reworded text
 * does not break them.
 */
#include <any>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "numerics/ArgumentDifferentException.h"
#include "numerics/IPoint.h"
#include "numerics/Point2D.h"
#include "numerics/Point3D.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Resources::ResourceManager;

// Evaluated while compiling, so a point type that stops satisfying IPoint breaks the build before
// a test can run.
static_assert(IPoint<Point2D> && IPoint<Point3D>);

// Takes the point by value, so table entries and temporaries keep their own unit.
Point2D InUnit(Point2D point, AngleUnits unit) {
    point.SetAngleUnit(unit);
    return point;
}

TEST(Point2DPolar, AngleLiesInOneTurnOfThePointsUnit) {
    // Angles run from 0 up to, but not including, a full turn: (0, -1) gives 270 rather than -90.
    // The quadrant counts too, as (-1, -1) has the same Y/X as (1, 1) but must give 225. The
    // origin, which has no direction, gives 0.
    const struct {
        Point2D point;
        AngleUnits unit;
        double angle;
    } cases[] = {
        {{0, 0}, AngleUnits::Degree, 0},
        {{0, -1}, AngleUnits::Degree, 270},
        {{-1, 0}, AngleUnits::Degree, 180},
        {{1, -1}, AngleUnits::Degree, 315},
        {{1, 1}, AngleUnits::Degree, 45},
        {{0, 1}, AngleUnits::Degree, 90},
        {{-1, 1}, AngleUnits::Degree, 135},
        {{-1, -1}, AngleUnits::Degree, 225},
        {{0, 1}, AngleUnits::Radian, 3.141592653589793 / 2},
        {{-1, 0}, AngleUnits::Gradian, 200},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(InUnit(c.point, c.unit).PolarAnglePhi(), c.angle, 1e-12) << c.point;
    }
    EXPECT_EQ(Point2D(3, 4).PolarRadius(), 5);
}

TEST(Point2DPolar, SettersConvertTheWholePoint) {
    Point2D p(3, 4);
    // The radius goes from 5 to 10 at the same angle, so both coordinates double.
    p.SetPolarRadius(10);
    EXPECT_NEAR(p.X(), 6, 1e-12);
    EXPECT_NEAR(p.Y(), 8, 1e-12);

    // The origin's angle counts as 0, so a new radius moves it along the positive X axis.
    Point2D origin;
    origin.SetPolarRadius(2);
    EXPECT_EQ(origin, Point2D(2, 0));

    // The radius of (-3, 4) is 5 and must survive every turn.
    for (const double angle : {0.0, 45.0, 90.0, 200.0, 271.0, 350.0}) {
        Point2D q = InUnit(Point2D(-3, 4), AngleUnits::Degree);
        q.SetPolarAnglePhi(angle);
        EXPECT_NEAR(q.PolarAnglePhi(), angle, 1e-9) << angle;
        EXPECT_NEAR(q.PolarRadius(), 5, 1e-12) << angle;
    }
}

TEST(Point2DMeasures, DistanceAndRange) {
    EXPECT_EQ(Point2D(1, 2).Distance(Point2D(4, 6)), 5);
    // The square option limits each coordinate difference, the circle option the distance, and
    // both include the edge. (1, 1) is within 1 by the square, but its distance of about 1.414
    // fails the circle until the accuracy is 1.5.
    const struct {
        Point2D other;
        double accuracy;
        PointInRangeMatchOptions rangeType;
        bool inRange;
    } cases[] = {
        {{1, 1}, 1, PointInRangeMatchOptions::Sqare, true},       {{-1, 1}, 1, PointInRangeMatchOptions::Sqare, true},
        {{1.0001, 0}, 1, PointInRangeMatchOptions::Sqare, false}, {{1, 1}, 1, PointInRangeMatchOptions::Circle, false},
        {{1, 1}, 1.5, PointInRangeMatchOptions::Circle, true},    {{0, -1}, 1, PointInRangeMatchOptions::Circle, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Point2D(0, 0).IsInRangeOf(c.other, c.accuracy, c.rangeType), c.inRange) << c.other;
    // A value that names no option must throw rather than fall back to one of the shapes.
    EXPECT_THROW((void)Point2D().IsInRangeOf(Point2D(), 1, static_cast<PointInRangeMatchOptions>(7)),
                 Base::ArgumentOutOfRangeException);
}

TEST(Point2DCoordinates, ExactlyTwoValues) {
    Point2D p;
    p.SetCoordinates(std::vector<double>{1.5, -2});
    EXPECT_EQ(p, Point2D(1.5, -2));
    EXPECT_EQ(p.Coordinates(), (std::vector<double>{1.5, -2}));
    EXPECT_EQ(p.ToVector(), (Vector{1.5, -2}));
    try {
        p.SetCoordinates(std::vector<double>{1, 2, 3});
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.Message(), ResourceManager::GetMessage("ArgOutRang_ArraySize", "value", "2"));
        EXPECT_EQ(error.ParamName(), "value");
    }
    // The rejected call must leave the old values, so the count has to be checked before anything
    // is written.
    EXPECT_EQ(p, Point2D(1.5, -2));
}

TEST(Point2DArithmetic, VectorsMovePointsAndLeadFromOneToAnother) {
    // The difference leads from the left point to the right one, (4 - 1, 6 - 2), the reverse of
    // subtracting coordinates in reading order.
    EXPECT_EQ(Point2D(1, 2) - Point2D(4, 6), (Vector{3, 4}));
    const Point2D moved = InUnit(Point2D(1, 2), AngleUnits::Degree) + Vector{0.5, -1};
    EXPECT_EQ(moved, Point2D(1.5, 1));
    // The operand was in degrees, but its unit is not carried over to the moved point.
    EXPECT_EQ(moved.AngleUnit(), AngleUnits::Radian);
    EXPECT_EQ(Point2D::Subtract(Point2D(1, 2), Vector{1, 1}), Point2D(0, 1));
    try {
        (void)(Point2D(1, 2) + Vector{1, 2, 3});
        ADD_FAILURE() << "no error";
    } catch (const ArgumentDifferentException& error) {
        EXPECT_EQ(error.Message(), ResourceManager::GetMessage("ArgDiff_Dimension", "point", "vector"));
        EXPECT_EQ(error.Parameter1(), "vector");
        EXPECT_EQ(error.Parameter2(), "point");
        // any_cast needs the exact stored type: a dimension held as std::size_t would throw
        // std::bad_any_cast here.
        EXPECT_EQ(std::any_cast<int>(error.Value1()), 2);
        EXPECT_EQ(std::any_cast<int>(error.Value2()), 3);
    }
}

TEST(Point2DIdentity, EqualityIgnoresTheUnitAndTextIsInvariant) {
    EXPECT_EQ(InUnit(Point2D(1, 2), AngleUnits::Gradian), Point2D(1, 2));
    EXPECT_NE(Point2D(1, 2), Point2D(2, 1));
    // Equality ignores the unit, so the hash must ignore it too, or equal points would be lost in
    // hashed containers.
    EXPECT_EQ(std::hash<Point2D>{}(Point2D(1, 2)), std::hash<Point2D>{}(InUnit(Point2D(1, 2), AngleUnits::Degree)));
    // German writes 1,5 for this number, but point text must keep the dot.
    Base::ScopedCulture german("de-DE");
    EXPECT_EQ(Point2D(1.5, -2).ToString(), "(1.5|-2)");
    EXPECT_EQ(Point3D(1, 2.25, -3).ToString(), "(1|2.25|-3)");
}

TEST(Point2DLines, CollinearityIncludingAxisParallelLines) {
    // The line is endless, while the segment leaves out its end points. Axis-parallel lines have a
    // zero coordinate difference, which a slope formula would divide by.
    const struct {
        Point2D point, p1, p2;
        bool onLine, onSegment;
    } cases[] = {
        {{1, 1}, {0, 0}, {2, 2}, true, true},   {{3, 3}, {0, 0}, {2, 2}, true, false},  // beyond the end
        {{0, 0}, {0, 0}, {2, 2}, true, false},                                          // an end point
        {{1, 2}, {0, 0}, {2, 2}, false, false}, {{1, 0}, {0, 0}, {2, 0}, true, true},   // horizontal
        {{0, 1}, {0, 0}, {0, 2}, true, true},                                           // vertical
        {{0, 5}, {0, 0}, {0, 2}, true, false},  {{2, 1}, {0, 0}, {4, 2}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point.ToString() + " " + c.p1.ToString() + " " + c.p2.ToString());
        EXPECT_EQ(c.point.IsPointOnLine(c.p1, c.p2), c.onLine);
        EXPECT_EQ(c.point.IsPointOnLineSegment(c.p1, c.p2), c.onSegment);
    }
    try {
        (void)Point2D().IsPointOnLine(Point2D(1, 1), Point2D(1, 1));
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(error.Message(), ResourceManager::GetMessage("Arg_XCantEqualWithY", "p1", "p2"));
    }
}

TEST(Point3DCoordinates, SphericalAndCylindricalGetters) {
    const Point3D p = [] {
        Point3D q(1, 2, 2);
        q.SetAngleUnit(AngleUnits::Degree);
        return q;
    }();
    EXPECT_EQ(p.PolarRadius(), 3);
    // Theta is measured from the Z axis: acos(2/3), about 48.19 degrees.
    EXPECT_NEAR(p.PolarAngleTheta(), std::acos(2.0 / 3) * 180 / 3.141592653589793, 1e-12);
    EXPECT_NEAR(p.PolarAnglePhi(), std::atan(2.0) * 180 / 3.141592653589793, 1e-12);
    EXPECT_DOUBLE_EQ(p.CylindricalRadius(), std::sqrt(5.0));

    // Y/X is 1 here, so the spherical angle reads 45, while the cylindrical one respects the
    // quadrant.
    Point3D left(-1, -1, 0);
    left.SetAngleUnit(AngleUnits::Degree);
    EXPECT_NEAR(left.PolarAnglePhi(), 45, 1e-12) << "atan(Y/X) folds the left half-plane";
    EXPECT_NEAR(left.CylindricalAnglePhi(), 225, 1e-12);
    EXPECT_NEAR(Point3D(1, 0, 0).PolarAngleTheta(), 3.141592653589793 / 2, 1e-15);
}

TEST(Point3DCoordinates, SettersConvertTheWholePoint) {
    const auto expectNear = [](const Point3D& actual, const Point3D& expected) {
        EXPECT_NEAR(actual.X(), expected.X(), 1e-12);
        EXPECT_NEAR(actual.Y(), expected.Y(), 1e-12);
        EXPECT_NEAR(actual.Z(), expected.Z(), 1e-12);
    };
    Point3D p(1, 2, 2);
    p.SetPolarRadius(6);
    expectNear(p, {2, 4, 4});

    // On the Z axis X and Y are both 0, so phi must come out as 0, not NaN, for theta 90 to lay
    // the point on the X axis.
    Point3D up(0, 0, 2);
    up.SetAngleUnit(AngleUnits::Degree);
    up.SetPolarAngleTheta(90);
    expectNear(up, {2, 0, 0});

    // The part of the radius across the Z axis, 3, turns from -X to +Y, and Z stays 4.
    Point3D q(-3, 0, 4);
    q.SetAngleUnit(AngleUnits::Degree);
    q.SetPolarAnglePhi(90);
    expectNear(q, {0, 3, 4});

    Point3D c(3, 4, 7);
    c.SetCylindricalRadius(10);
    expectNear(c, {6, 8, 7});
    // Changing the unit must not move the point. 200 gradians are half a turn.
    c.SetAngleUnit(AngleUnits::Gradian);
    c.SetCylindricalAnglePhi(200);
    expectNear(c, {-10, 0, 7});
}

TEST(Point3DArithmetic, VectorsAndCoordinates) {
    EXPECT_EQ(Point3D(1, 2, 3) - Point3D(2, 4, 6), (Vector{1, 2, 3}));
    EXPECT_EQ(Point3D(1, 2, 3) + (Vector{1, 1, 1}), Point3D(2, 3, 4));
    EXPECT_THROW((void)(Point3D() - Vector{1, 2}), ArgumentDifferentException);
    EXPECT_EQ(Point3D(0, 0, 0).Distance(Point3D(2, 3, 6)), 7);
    EXPECT_TRUE(Point3D().IsInRangeOf(Point3D(1, -1, 1), 1, PointInRangeMatchOptions::Sqare));
    EXPECT_FALSE(Point3D().IsInRangeOf(Point3D(1, -1, 1), 1, PointInRangeMatchOptions::Circle));
    Point3D p;
    EXPECT_THROW(p.SetCoordinates(std::vector<double>{1, 2}), Base::ArgumentOutOfRangeException);
    p.SetCoordinates(std::vector<double>{1, 2, 3});
    EXPECT_EQ(p, Point3D(1, 2, 3));
}

}  // namespace
}  // namespace Mervane::Numerics
