#pragma once
// A triangle over any point type: sides, angles (in the triangle's angle unit), area, heights,
// medians, the in- and circumscribed circles, and notification of changed properties.
// Side a lies opposite A (between B and C), b opposite B, c opposite C. Degenerate triangles
// give infinities or NaN.
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "numerics/AngleUnits.h"
#include "numerics/Calculator.h"
#include "numerics/IPoint.h"
#include "numerics/Point2D.h"
#include "numerics/Point3D.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

template <class T>
requires IPoint<T> && std::default_initializable<T>
class Triangle {
public:
    using PropertyChangedHandler = std::function<void(const Triangle& sender, std::string_view propertyName)>;
    using HandlerId = std::size_t;

    // Stores the points without any check.
    Triangle(T pointA, T pointB, T pointC)
        : pointA_(std::move(pointA)), pointB_(std::move(pointB)), pointC_(std::move(pointC)) {}
    // Subscribers belong to one triangle: a triangle is neither copied nor moved.
    Triangle(const Triangle&) = delete;
    Triangle& operator=(const Triangle&) = delete;

    const T& PointA() const { return pointA_; }
    const T& PointB() const { return pointB_; }
    const T& PointC() const { return pointC_; }
    // A value equal to one of the other two points raises ArgumentException and changes nothing;
    // an unchanged value does nothing; otherwise "_PointA" (…) and every dependent property are
    // notified.
    void SetPointA(const T& value) { SetPoint(pointA_, value, pointB_, pointC_, "PointB / PointC", "_PointA"); }
    void SetPointB(const T& value) { SetPoint(pointB_, value, pointA_, pointC_, "PointA / PointC", "_PointB"); }
    void SetPointC(const T& value) { SetPoint(pointC_, value, pointA_, pointB_, "PointA / PointB", "_PointC"); }

    AngleUnits AngleUnit() const { return angleUnit_; }
    // A different unit notifies "AngleUnit" and the three angles.
    void SetAngleUnit(AngleUnits angleUnit) {
        if (angleUnit == angleUnit_) return;
        angleUnit_ = angleUnit;
        for (const char* name : {"AngleUnit", "AngleA", "AngleB", "AngleC"}) RaisePropertyChanged(name);
    }

    // Subscribes to property changes; the id removes the subscription again.
    HandlerId AddPropertyChanged(PropertyChangedHandler handler) {
        handlers_.emplace_back(++lastHandlerId_, std::move(handler));
        return lastHandlerId_;
    }
    bool RemovePropertyChanged(HandlerId id) {
        return std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; }) > 0;
    }

    double SideA() const { return pointB_.Distance(pointC_); }
    double SideB() const { return pointC_.Distance(pointA_); }
    double SideC() const { return pointA_.Distance(pointB_); }
    double Perimeter() const {
        return pointA_.Distance(pointB_) + pointB_.Distance(pointC_) + pointC_.Distance(pointA_);
    }

    double AngleA() const { return AngleOpposite(SideA(), SideB(), SideC()); }
    double AngleB() const { return AngleOpposite(SideB(), SideA(), SideC()); }
    double AngleC() const { return AngleOpposite(SideC(), SideA(), SideB()); }

    // Heron's formula.
    double Area() const {
        const double a = SideA(), b = SideB(), c = SideC();
        const double s = Perimeter() * 0.5;
        return Calculator::Sqrt(s * (s - a) * (s - b) * (s - c));
    }
    double HeightA() const { return 2 * Area() / SideA(); }
    double HeightB() const { return 2 * Area() / SideB(); }
    double HeightC() const { return 2 * Area() / SideC(); }
    double MedianA() const { return Median(SideA(), SideB(), SideC()); }
    double MedianB() const { return Median(SideB(), SideA(), SideC()); }
    double MedianC() const { return Median(SideC(), SideA(), SideB()); }

    // Some angle lies within 1e-9 of a right angle in the triangle's unit.
    bool IsRightTriangle() const {
        const double right = Calculator::Circle(angleUnit_) / 4;
        for (const double angle : {AngleA(), AngleB(), AngleC()}) {
            if (std::abs(angle - right) < 1e-9) return true;
        }
        return false;
    }
    bool IsEquilateralTriangle() const { return SideA() == SideB() && SideB() == SideC(); }
    bool IsIsosceles() const { return SideA() == SideB() || SideB() == SideC() || SideC() == SideA(); }

    int Dimension() const { return pointA_.Dimension(); }

    double RadiusOfCircumscribedCircle() const { return SideA() / (2 * Calculator::Sin(AngleA(), angleUnit_)); }
    // Area divided by the half perimeter.
    double RadiusOfInCircle() const { return Area() / (Perimeter() * 0.5); }
    // The vertices weighted by their opposite sides.
    T CenterOfInCircle() const { return Weighted({SideA(), SideB(), SideC()}); }
    // The vertices weighted by the sines of their doubled angles (barycentric circumcentre).
    T CenterOfCircumscribedCircle() const {
        const auto doubledSine = [this](double angle) {
            return Calculator::Sin(2 * Calculator::ToRadians(angle, angleUnit_));
        };
        return Weighted({doubledSine(AngleA()), doubledSine(AngleB()), doubledSine(AngleC())});
    }
    T Centroid() const { return Weighted({1, 1, 1}); }

    // A, B and C in that order.
    std::array<T, 3> Points() const { return {pointA_, pointB_, pointC_}; }

private:
    double AngleOpposite(double opposite, double side1, double side2) const {
        return Calculator::Acos((side1 * side1 + side2 * side2 - opposite * opposite) / (2 * side1 * side2),
                                angleUnit_);
    }

    static double Median(double opposite, double side1, double side2) {
        return 0.5 * Calculator::Sqrt(2 * (side1 * side1 + side2 * side2) - opposite * opposite);
    }

    // Σ wᵢ·Pᵢ / Σ wᵢ per coordinate, as a new point.
    T Weighted(const std::array<double, 3>& weights) const {
        const std::array<std::vector<double>, 3> vertices = {pointA_.Coordinates(), pointB_.Coordinates(),
                                                             pointC_.Coordinates()};
        const double total = weights[0] + weights[1] + weights[2];
        std::vector<double> coordinates(vertices[0].size());
        for (std::size_t i = 0; i < coordinates.size(); ++i) {
            coordinates[i] =
                (weights[0] * vertices[0][i] + weights[1] * vertices[1][i] + weights[2] * vertices[2][i]) / total;
        }
        T point;
        point.SetCoordinates(coordinates);
        return point;
    }

    void SetPoint(T& point, const T& value, const T& other1, const T& other2, const char* othersName,
                  const char* fieldName) {
        if (value.Equals(other1) || value.Equals(other2)) {
            throw Base::ArgumentException(Resources::ResourceManager::GetMessage("Arg_CantSame", "value", othersName),
                                          "value");
        }
        if (value.Equals(point)) return;
        point = value;
        RaisePropertyChanged(fieldName);
        for (const char* name :
             {"HeightA", "HeightB", "HeightC", "AngleA", "AngleB", "AngleC", "SideA", "SideB", "SideC", "Perimeter",
              "Area", "IsRightTriangle", "IsEquilateralTriangle", "IsIsosceles", "RadiusOfInnerCircle",
              "RadiusOfOuterCircle", "CenterOfInnerCircle", "CenterOfOuterCircle"}) {
            RaisePropertyChanged(name);
        }
    }

    // Handlers may subscribe or unsubscribe while being called: they are called from a snapshot.
    void RaisePropertyChanged(std::string_view name) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) entry.second(*this, name);
    }

    T pointA_;
    T pointB_;
    T pointC_;
    AngleUnits angleUnit_ = AngleUnits::Radian;
    std::vector<std::pair<HandlerId, PropertyChangedHandler>> handlers_;
    HandlerId lastHandlerId_ = 0;
};

}  // namespace Mervane::Numerics

namespace Mervane::Numerics {

// Triangles of the library's own point types are compiled once, in Triangle.cpp.
extern template class Triangle<Point2D>;
extern template class Triangle<Point3D>;

}  // namespace Mervane::Numerics
