/*
 * Checks the Calculator's trigonometric and hyperbolic functions for real numbers, then its
 * handling of expression text and variables. The function tables hold function pointers and
 * compare each result with a known value within a tolerance. The later tests drive Calculate,
 * which returns a normalised text and looks up variables marked with °, and the store behind it,
 * which SetVar fills and GetVar and Vars read.
 */
#include "numerics/Calculator.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "numerics/Complex.h"
#include "numerics/VariableNullException.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

TEST(CalculatorUnits, FullTurnPerUnit) {
    EXPECT_DOUBLE_EQ(Calculator::Circle(AngleUnits::Radian), 2 * 3.141592653589793);
    EXPECT_EQ(Calculator::Circle(AngleUnits::Degree), 360);
    EXPECT_EQ(Calculator::Circle(AngleUnits::Gradian), 400);
}

// The unit applies to the argument, for the hyperbolic functions too: 200 gradians are half a
// turn, so the cosine is -1, and 180 degrees reach Sinh as π.
TEST(CalculatorUnits, DirectFunctionsConvertTheArgument) {
    const struct {
        const char* name;
        double (*function)(double, AngleUnits);
        double argument;
        AngleUnits unit;
        double expected;
    } cases[] = {
        {"Sin", Calculator::Sin, 90, AngleUnits::Degree, 1},
        {"Cos", Calculator::Cos, 200, AngleUnits::Gradian, -1},
        {"Tan", Calculator::Tan, 45, AngleUnits::Degree, 1},
        {"Cot", Calculator::Cot, 50, AngleUnits::Gradian, 1},
        {"Sec", Calculator::Sec, 60, AngleUnits::Degree, 2},
        {"Csc", Calculator::Csc, 30, AngleUnits::Degree, 2},
        {"Sinh", Calculator::Sinh, 180, AngleUnits::Degree, std::sinh(3.141592653589793)},
        {"Cosh", Calculator::Cosh, 1, AngleUnits::Radian, std::cosh(1.0)},
        {"Tanh", Calculator::Tanh, 100, AngleUnits::Gradian, std::tanh(3.141592653589793 / 2)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.function(c.argument, c.unit), c.expected, 1e-12) << c.name;
}

// Here the result is converted: Acot(1) is π/4 and gives 45 degrees, and Asec(2) is the arc cosine
// of 1/2 and gives 60.
TEST(CalculatorUnits, InverseFunctionsConvertTheResult) {
    const struct {
        const char* name;
        // The pointer type selects the overload with a unit; Atanh and Acoth also have one
        // without.
        double (*function)(double, AngleUnits);
        double argument;
        AngleUnits unit;
        double expected;
    } cases[] = {
        {"Asin", Calculator::Asin, 1, AngleUnits::Degree, 90},
        {"Acos", Calculator::Acos, 0, AngleUnits::Gradian, 100},
        {"Atan", Calculator::Atan, 1, AngleUnits::Gradian, 50},
        {"Acot", Calculator::Acot, 1, AngleUnits::Degree, 45},
        {"Asec", Calculator::Asec, 2, AngleUnits::Degree, 60},
        {"Acsc", Calculator::Acsc, 2, AngleUnits::Degree, 30},
        {"Atanh", Calculator::Atanh, 0.5, AngleUnits::Degree, std::atanh(0.5) / 3.141592653589793 * 180},
        {"Acoth", Calculator::Acoth, 2, AngleUnits::Radian, std::atanh(0.5)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.function(c.argument, c.unit), c.expected, 1e-12) << c.name;
}

// Acoth, Asech and Acsch are checked through reciprocals, for example asech(0.5) = acosh(2).
TEST(CalculatorFunctions, InverseHyperbolicFormulas) {
    const struct {
        const char* name;
        double (*function)(double);
        double argument;
        double expected;
    } cases[] = {
        {"Asinh", Calculator::Asinh, 1, std::asinh(1.0)},   {"Acosh", Calculator::Acosh, 2, std::acosh(2.0)},
        {"Atanh", Calculator::Atanh, 0.5, std::atanh(0.5)}, {"Acoth", Calculator::Acoth, 2, std::atanh(0.5)},
        {"Asech", Calculator::Asech, 0.5, std::acosh(2.0)}, {"Acsch", Calculator::Acsch, 2, std::asinh(0.5)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.function(c.argument), c.expected, 1e-14) << c.name;
}

// Input without a real result gives NaN instead of an exception, and Sgn passes NaN on.
TEST(CalculatorFunctions, SignRootAndLogarithm) {
    EXPECT_EQ(Calculator::Sgn(5), 1);
    EXPECT_EQ(Calculator::Sgn(-0.5), -1);
    EXPECT_EQ(Calculator::Sgn(0), 0);
    EXPECT_TRUE(std::isnan(Calculator::Sgn(std::nan(""))));
    EXPECT_TRUE(std::isnan(Calculator::Sqrt(-1)));
    EXPECT_EQ(Calculator::Sqrt(9), 3);
    EXPECT_DOUBLE_EQ(Calculator::Log(std::exp(2.0)), 2);
}

// Letters become lower case and a run of blanks shrinks to one, but each semicolon turns into its
// own bar, so ;; gives ||.
TEST(CalculatorCalculate, NormalisesCaseBlanksAndSeparators) {
    const Calculator calculator;
    EXPECT_EQ(calculator.Calculate("A;;B  c"), "a||b c");
    EXPECT_EQ(calculator.Calculate("°X=12;  Y"), "°x=12| y");
}

TEST(CalculatorCalculate, EmptyTextIsRejected) {
    try {
        Calculator().Calculate("");
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.Message(), Resources::ResourceManager::GetMessage("ArgNull_ParamEmpty", "calc"));
        EXPECT_EQ(error.ParamName(), "calc");
    }
}

// No variable is set, so a lookup must fail. A marked name counts as an assignment when at least
// two characters follow the equals sign: °x=12 passes, while °x=1 is taken as a lookup of x and
// throws. A blank before the equals sign doesn't change this.
TEST(CalculatorCalculate, AssignmentsNeedRoomForAValue) {
    const Calculator calculator;
    for (const char* assignment : {"°x=12", "°x =12", "1+°y=345"}) {
        EXPECT_NO_THROW((void)calculator.Calculate(assignment)) << assignment;
    }
    // A mark on the last character is never scanned.
    EXPECT_NO_THROW((void)calculator.Calculate("1+°x"));
    for (const char* lookup : {"°x+1", "°x=1", "°x =1", "2*°x-1"}) {
        SCOPED_TRACE(lookup);
        try {
            (void)calculator.Calculate(lookup);
            ADD_FAILURE() << "no error";
        } catch (const VariableNullException& error) {
            EXPECT_EQ(error.Name(), "x");
            EXPECT_EQ(error.Message(), Resources::ResourceManager::GetMessage("VarNull_DontExists", "x"));
            EXPECT_TRUE(error.InnerException());
        }
    }
}

// The variable c is unset in both texts. As the third reference it goes unnoticed; as the second
// it throws.
TEST(CalculatorCalculate, OnlyTheFirstTwoReferencesAreLookedUp) {
    Calculator calculator;
    const auto one = std::make_shared<BoxedNumber<Complex>>(Complex::One());
    calculator.SetVar(U'a', one);
    calculator.SetVar(U'b', one);
    EXPECT_NO_THROW((void)calculator.Calculate("°a+°b+°c+1"));
    EXPECT_THROW((void)calculator.Calculate("°a+°c+1"), VariableNullException);
}

TEST(CalculatorVariables, SetAddsReplacesAndRemoves) {
    Calculator calculator;
    EXPECT_TRUE(calculator.Vars().empty());
    // Null for a name without a variable is kept, so GetVar returns null instead of throwing. Null
    // for a variable that holds a value removes it, as the last SetVar shows.
    calculator.SetVar(U'x', nullptr);
    EXPECT_EQ(calculator.GetVar(U'x'), nullptr);
    const auto two = std::make_shared<BoxedNumber<Complex>>(Complex(2));
    calculator.SetVar(U'x', two);
    // Compares pointers, so GetVar must return the same object and not a copy.
    EXPECT_EQ(calculator.GetVar(U'x'), two);
    calculator.SetVar(U'x', nullptr);
    EXPECT_TRUE(calculator.Vars().empty());
    EXPECT_THROW((void)calculator.GetVar(U'ß'), VariableNullException);
}

}  // namespace
}  // namespace Mervane::Numerics
