/*
 * Checks Triangle over 2D and 3D points, first its measures and then its change notifications.
 * Sides, heights, angles, circles and centres all follow from the three points, and angles also
 * from the unit. A setter that gets a new, valid value reports the changed field first and then
 * each value that depends on it. Repeated or rejected values report nothing.
 */
#include "numerics/Triangle.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "numerics/IDrawable.h"
#include "numerics/Point2D.h"
#include "numerics/Point3D.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

static_assert(IDrawable<Triangle<Point2D>, Point2D> && IDrawable<Triangle<Point3D>, Point3D>);

// The order matters: the names are compared as a sequence, so a moved or missing entry fails the
// test.
const std::vector<std::string> PointDependents = {"HeightA",
                                                  "HeightB",
                                                  "HeightC",
                                                  "AngleA",
                                                  "AngleB",
                                                  "AngleC",
                                                  "SideA",
                                                  "SideB",
                                                  "SideC",
                                                  "Perimeter",
                                                  "Area",
                                                  "IsRightTriangle",
                                                  "IsEquilateralTriangle",
                                                  "IsIsosceles",
                                                  "RadiusOfInnerCircle",
                                                  "RadiusOfOuterCircle",
                                                  "CenterOfInnerCircle",
                                                  "CenterOfOuterCircle"};

TEST(TriangleMeasures, ThreeFourFiveTriangle) {
    // The right angle is at A. Each side is named after the point opposite it, so SideA is the
    // hypotenuse from B to C.
    Triangle<Point2D> t(Point2D(0, 0), Point2D(3, 0), Point2D(0, 4));
    t.SetAngleUnit(AngleUnits::Degree);
    EXPECT_EQ(t.SideA(), 5);
    EXPECT_EQ(t.SideB(), 4);
    EXPECT_EQ(t.SideC(), 3);
    EXPECT_EQ(t.Perimeter(), 12);
    EXPECT_NEAR(t.AngleA(), 90, 1e-12);
    EXPECT_NEAR(t.AngleB() + t.AngleC(), 90, 1e-12);
    EXPECT_TRUE(t.IsRightTriangle());
    EXPECT_FALSE(t.IsIsosceles());
    EXPECT_FALSE(t.IsEquilateralTriangle());
    EXPECT_DOUBLE_EQ(t.Area(), 6);
    // A height is twice the area divided by its side: 12/5, 12/4 and 12/3.
    EXPECT_DOUBLE_EQ(t.HeightA(), 2.4);
    EXPECT_DOUBLE_EQ(t.HeightB(), 3);
    EXPECT_DOUBLE_EQ(t.HeightC(), 4);
    EXPECT_DOUBLE_EQ(t.MedianA(), 2.5);
    // The median formula takes the other two sides: half the root of 2 · (25 + 9) - 16, about
    // 3.606.
    EXPECT_DOUBLE_EQ(t.MedianB(), 0.5 * std::sqrt(2 * (25 + 9) - 16.0));
    EXPECT_EQ(t.Dimension(), 2);

    // The centroid averages the corners: (0 + 3 + 0) / 3 and (0 + 0 + 4) / 3.
    const Point2D centroid = t.Centroid();
    EXPECT_DOUBLE_EQ(centroid.X(), 1);
    EXPECT_DOUBLE_EQ(centroid.Y(), 4.0 / 3);
    // The circumcentre of a right triangle is the middle of its hypotenuse.
    EXPECT_NEAR(t.RadiusOfCircumscribedCircle(), 2.5, 1e-12);
    const Point2D outer = t.CenterOfCircumscribedCircle();
    EXPECT_NEAR(outer.X(), 1.5, 1e-12);
    EXPECT_NEAR(outer.Y(), 2, 1e-12);
    // The inner radius is the area over half the perimeter, 6/6, so the centre lies 1 away from
    // both legs.
    EXPECT_DOUBLE_EQ(t.RadiusOfInCircle(), 1);
    EXPECT_EQ(t.CenterOfInCircle(), Point2D(1, 1));
}

TEST(TriangleMeasures, RightAngleInEveryUnit) {
    Triangle<Point2D> t(Point2D(0, 0), Point2D(3, 0), Point2D(0, 4));
    for (const auto unit : {AngleUnits::Radian, AngleUnits::Degree, AngleUnits::Gradian}) {
        t.SetAngleUnit(unit);
        EXPECT_TRUE(t.IsRightTriangle());
        // A right angle is a quarter turn in the current unit, so a fixed 90 would fail for
        // radians and gradians.
        EXPECT_NEAR(t.AngleA(), Calculator::Circle(unit) / 4, 1e-12);
    }
    // Both slanted sides measure the root of 26, and no angle reaches 90 degrees.
    Triangle<Point2D> acute(Point2D(0, 0), Point2D(2, 0), Point2D(1, 5));
    EXPECT_FALSE(acute.IsRightTriangle());
    EXPECT_TRUE(acute.IsIsosceles());
}

TEST(TriangleMeasures, CircumcentreIsEquidistantFromTheVertices) {
    Triangle<Point3D> t(Point3D(1, 0, 2), Point3D(4, 1, 0), Point3D(0, 3, 1));
    const Point3D centre = t.CenterOfCircumscribedCircle();
    const double radius = t.RadiusOfCircumscribedCircle();
    // In space a whole line of points is equally far from the three corners. Matching the circle's
    // radius as well singles out the one in the triangle's plane.
    for (const auto& vertex : t.Points()) EXPECT_NEAR(centre.Distance(vertex), radius, 1e-12) << vertex;
    const Point3D inner = t.CenterOfInCircle();
    EXPECT_NEAR(t.RadiusOfInCircle() * t.Perimeter() / 2, t.Area(), 1e-12);
    EXPECT_EQ(t.Dimension(), 3);
    // The two centres coincide only in an equilateral triangle, which this is not.
    EXPECT_GT(inner.Distance(centre), 0);
}

TEST(TriangleNotification, PointChangesRaiseTheFieldThenTheDependentsInOrder) {
    Triangle<Point2D> t(Point2D(0, 0), Point2D(3, 0), Point2D(0, 4));
    std::vector<std::string> names;
    t.AddPropertyChanged([&names, &t](const Triangle<Point2D>& sender, std::string_view name) {
        // Compares addresses: the sender must be the triangle itself, not a copy.
        EXPECT_EQ(&sender, &t);
        // Stored as a string, because the view need not stay valid after the handler returns.
        names.emplace_back(name);
    });
    t.SetPointB(Point2D(6, 0));
    std::vector<std::string> expected = {"_PointB"};
    expected.insert(expected.end(), PointDependents.begin(), PointDependents.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(t.SideC(), 6);

    names.clear();
    // B is already (6, 0) and the unit is already radian, so both calls are no-ops.
    t.SetPointB(Point2D(6, 0));
    t.SetAngleUnit(AngleUnits::Radian);
    EXPECT_TRUE(names.empty()) << "unchanged values notify nothing";

    // A new unit changes only the angles, so sides, area and centres must not be reported.
    t.SetAngleUnit(AngleUnits::Gradian);
    EXPECT_EQ(names, (std::vector<std::string>{"AngleUnit", "AngleA", "AngleB", "AngleC"}));
}

TEST(TriangleNotification, APointEqualToAnotherIsRejected) {
    using Resources::ResourceManager;
    Triangle<Point2D> t(Point2D(0, 0), Point2D(3, 0), Point2D(0, 4));
    int notifications = 0;
    t.AddPropertyChanged([&notifications](const auto&, std::string_view) { ++notifications; });
    const struct {
        // A pointer to member lets one table drive all three setters. The message names both other
        // points, whichever of them the value equals.
        void (Triangle<Point2D>::*setter)(const Point2D&);
        Point2D value;
        const char* others;
    } cases[] = {
        {&Triangle<Point2D>::SetPointB, {0, 0}, "PointA / PointC"},
        {&Triangle<Point2D>::SetPointA, {0, 4}, "PointB / PointC"},
        {&Triangle<Point2D>::SetPointC, {3, 0}, "PointA / PointB"},
    };
    for (const auto& c : cases) {
        try {
            (t.*c.setter)(c.value);
            ADD_FAILURE() << "no error for " << c.others;
        } catch (const Base::ArgumentException& error) {
            EXPECT_EQ(error.Message(), ResourceManager::GetMessage("Arg_CantSame", "value", c.others));
        }
    }
    // A refused value must neither be stored nor announced, so the check has to come before both.
    EXPECT_EQ(t.PointA(), Point2D(0, 0));
    EXPECT_EQ(t.PointB(), Point2D(3, 0));
    EXPECT_EQ(t.PointC(), Point2D(0, 4));
    EXPECT_EQ(notifications, 0);
}

TEST(TriangleNotification, HandlersCanBeRemovedEvenWhileNotified) {
    Triangle<Point2D> t(Point2D(0, 0), Point2D(3, 0), Point2D(0, 4));
    int first = 0, second = 0;
    // Captured by reference, because the id is known only after registration, when the handler
    // already exists.
    Triangle<Point2D>::HandlerId firstId = 0;
    firstId = t.AddPropertyChanged([&](const auto& sender, std::string_view) {
        ++first;
        // Removing a handler from within its own call must not disturb the notification under way.
        // The const_cast is valid since t itself is not const.
        const_cast<Triangle<Point2D>&>(sender).RemovePropertyChanged(firstId);
    });
    const auto secondId = t.AddPropertyChanged([&](const auto&, std::string_view) { ++second; });
    t.SetAngleUnit(AngleUnits::Degree);
    EXPECT_EQ(first, 1);
    // The unit change raises four names. The first handler leaves after one, while the second must
    // still get all four.
    EXPECT_EQ(second, 4);
    EXPECT_TRUE(t.RemovePropertyChanged(secondId));
    // A second removal of the same id reports that nothing was found.
    EXPECT_FALSE(t.RemovePropertyChanged(secondId));
    t.SetAngleUnit(AngleUnits::Radian);
    EXPECT_EQ(second, 4);
}

}  // namespace
}  // namespace Mervane::Numerics
