#pragma once
// Real elementary functions with angle-unit handling, and the normalisation of formula texts
// with their variable references.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "numerics/AngleUnits.h"
#include "numerics/Constants.h"
#include "numerics/INumber.h"

namespace Mervane::Numerics {

class Calculator {
public:
    // The full turn: 2π, 360 or 400.
    static double Circle(AngleUnits unit);
    // An angle in `unit` converted to radians, and a radian angle converted to `unit`.
    static double ToRadians(double angle, AngleUnits unit);
    static double FromRadians(double radians, AngleUnits unit);

    // Direct functions of a radian argument; the overloads with a unit convert the argument first.
    static double Sin(double x);
    static double Cos(double x);
    static double Tan(double x);
    static double Cot(double x);
    static double Sec(double x);
    static double Csc(double x);
    static double Sinh(double x);
    static double Cosh(double x);
    static double Tanh(double x);
    static double Coth(double x);
    static double Sech(double x);
    static double Csch(double x);
    static double Sin(double x, AngleUnits angleUnit);
    static double Cos(double x, AngleUnits angleUnit);
    static double Tan(double x, AngleUnits angleUnit);
    static double Cot(double x, AngleUnits angleUnit);
    static double Sec(double x, AngleUnits angleUnit);
    static double Csc(double x, AngleUnits angleUnit);
    static double Sinh(double x, AngleUnits angleUnit);
    static double Cosh(double x, AngleUnits angleUnit);
    static double Tanh(double x, AngleUnits angleUnit);
    static double Coth(double x, AngleUnits angleUnit);
    static double Sech(double x, AngleUnits angleUnit);
    static double Csch(double x, AngleUnits angleUnit);

    // Inverse functions with a radian result; the overloads with a unit convert the result.
    static double Asin(double x);
    static double Acos(double x);
    static double Atan(double x);
    static double Acot(double x);
    static double Asec(double x);
    static double Acsc(double x);
    static double Asinh(double x);
    static double Acosh(double x);
    static double Atanh(double x);
    static double Acoth(double x);
    static double Asech(double x);
    static double Acsch(double x);
    static double Asin(double x, AngleUnits angleUnit);
    static double Acos(double x, AngleUnits angleUnit);
    static double Atan(double x, AngleUnits angleUnit);
    static double Acot(double x, AngleUnits angleUnit);
    static double Asec(double x, AngleUnits angleUnit);
    static double Acsc(double x, AngleUnits angleUnit);
    static double Asinh(double x, AngleUnits angleUnit);
    static double Acosh(double x, AngleUnits angleUnit);
    static double Atanh(double x, AngleUnits angleUnit);
    static double Acoth(double x, AngleUnits angleUnit);
    static double Asech(double x, AngleUnits angleUnit);
    static double Acsch(double x, AngleUnits angleUnit);

    // Square root (NaN for a negative argument), natural logarithm, sign (−1, 0, +1; NaN for NaN).
    static double Sqrt(double x);
    static double Log(double x);
    static double Sgn(double x);

    using Variables = std::map<char32_t, std::shared_ptr<const INumber>>;

    // The variables a formula may refer to; empty on construction.
    const Variables& Vars() const { return vars_; }

    // Normalises a formula: lower case, runs of blanks collapsed, ";" replaced by "|". A "°"
    // marks the next character as a variable: "°x=..." (or "°x =...") assigns, any other mark
    // looks the variable up (the first two look-ups of the text), which raises
    // VariableNullException for an unknown one. Empty text: ArgumentNullException.
    std::string Calculate(std::string_view calc) const;

    // The variable `c`; VariableNullException when it does not exist.
    const std::shared_ptr<const INumber>& GetVar(char32_t c) const;
    // Adds a new variable (null included); a present one is replaced by a non-null value and
    // removed by null.
    void SetVar(char32_t c, std::shared_ptr<const INumber> value);

private:
    Variables vars_;
};

}  // namespace Mervane::Numerics
