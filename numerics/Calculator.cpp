/*
 * Computes real elementary functions on doubles and checks the variable references in formula
 * texts. The overloads with an angle unit are thin wrappers: direct functions pass the argument
 * through ToRadians, inverse ones pass the result through FromRadians, and the radian version does
 * the calculation. These functions keep no state and answer arguments outside their domain with
 * NaN or infinity. The variable part works on vars_: SetVar fills it, GetVar reads it or throws,
 * and Calculate calls GetVar for marked names. Calculate returns the normalised text, not a
 * computed value, and changes no variable.
 */
#include "numerics/Calculator.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "numerics/Extensions.h"
#include "numerics/VariableNullException.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace {

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> codePoints;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto codePoint = Base::Utf8::DecodeAt(text, pos);
        // Advancing by the decoded length keeps pos on the start of a sequence; DecodeAt has to
        // report at least one byte or the loop would not end.
        codePoints.push_back(codePoint.value);
        pos += codePoint.length;
    }
    return codePoints;
}

std::string ToText(char32_t codePoint) {
    std::string text;
    Base::Utf8::Append(text, codePoint);
    return text;
}

}  // namespace

// Radian leaves the switch and takes the final return, as would a value outside the enumeration.
double Calculator::Circle(AngleUnits unit) {
    switch (unit) {
        case AngleUnits::Degree: return 360.0;
        case AngleUnits::Gradian: return 400.0;
        case AngleUnits::Radian: break;
    }
    return 2.0 * Constants::PI;
}

// Divides by the half turn before multiplying by π: 90 degrees and 100 gradians both become 0.5·π.
double Calculator::ToRadians(double angle, AngleUnits unit) {
    switch (unit) {
        case AngleUnits::Degree: return angle / 180.0 * Constants::PI;
        case AngleUnits::Gradian: return angle / 200.0 * Constants::PI;
        case AngleUnits::Radian: break;
    }
    return angle;
}

double Calculator::FromRadians(double radians, AngleUnits unit) {
    switch (unit) {
        case AngleUnits::Degree: return radians / Constants::PI * 180.0;
        case AngleUnits::Gradian: return radians / Constants::PI * 200.0;
        case AngleUnits::Radian: break;
    }
    return radians;
}

double Calculator::Sin(double x) { return std::sin(x); }
double Calculator::Cos(double x) { return std::cos(x); }
// The double nearest to π/2 has a tiny cosine that is not zero, so Tan there is huge but finite.
double Calculator::Tan(double x) { return Sin(x) / Cos(x); }
// A zero sine makes the inner quotient 0, so Cot(0.0) is 1.0 / 0.0, which is +infinity.
double Calculator::Cot(double x) { return 1.0 / (Sin(x) / Cos(x)); }
double Calculator::Sec(double x) { return 1.0 / Cos(x); }
double Calculator::Csc(double x) { return 1.0 / Sin(x); }
double Calculator::Sinh(double x) { return std::sinh(x); }
double Calculator::Cosh(double x) { return std::cosh(x); }
double Calculator::Tanh(double x) { return Sinh(x) / Cosh(x); }
double Calculator::Coth(double x) { return Cosh(x) / Sinh(x); }
double Calculator::Sech(double x) { return 1.0 / Cosh(x); }
double Calculator::Csch(double x) { return 1.0 / Sinh(x); }

double Calculator::Sin(double x, AngleUnits angleUnit) { return Sin(ToRadians(x, angleUnit)); }
double Calculator::Cos(double x, AngleUnits angleUnit) { return Cos(ToRadians(x, angleUnit)); }
double Calculator::Tan(double x, AngleUnits angleUnit) { return Tan(ToRadians(x, angleUnit)); }
double Calculator::Cot(double x, AngleUnits angleUnit) { return Cot(ToRadians(x, angleUnit)); }
double Calculator::Sec(double x, AngleUnits angleUnit) { return Sec(ToRadians(x, angleUnit)); }
double Calculator::Csc(double x, AngleUnits angleUnit) { return Csc(ToRadians(x, angleUnit)); }
// Hyperbolic arguments are converted like angles: 180 in degrees gives Sinh(π).
double Calculator::Sinh(double x, AngleUnits angleUnit) { return Sinh(ToRadians(x, angleUnit)); }
double Calculator::Cosh(double x, AngleUnits angleUnit) { return Cosh(ToRadians(x, angleUnit)); }
double Calculator::Tanh(double x, AngleUnits angleUnit) { return Tanh(ToRadians(x, angleUnit)); }
double Calculator::Coth(double x, AngleUnits angleUnit) { return Coth(ToRadians(x, angleUnit)); }
double Calculator::Sech(double x, AngleUnits angleUnit) { return Sech(ToRadians(x, angleUnit)); }
double Calculator::Csch(double x, AngleUnits angleUnit) { return Csch(ToRadians(x, angleUnit)); }

double Calculator::Asin(double x) { return std::asin(x); }
double Calculator::Acos(double x) { return std::acos(x); }
double Calculator::Atan(double x) { return std::atan(x); }
// Takes the sign of x, so negative arguments give results between -π/2 and 0; Acot(0.0) goes
// through Atan(+infinity) and gives π/2.
double Calculator::Acot(double x) { return Atan(1.0 / x); }
// For |x| < 1 the reciprocal exceeds 1 in magnitude and the result is NaN; Asec and Acsc share
// this domain.
double Calculator::Asec(double x) { return Acos(1.0 / x); }
double Calculator::Acsc(double x) { return Asin(1.0 / x); }
double Calculator::Asinh(double x) { return Log(Sqrt(x * x + 1.0) + x); }
// Between -1 and 1 the root's argument is negative, so NaN runs through to the result.
double Calculator::Acosh(double x) { return Log(Sqrt(x * x - 1.0) + x); }
// Atanh(0.5) is ln(1.5 / 0.5) / 2 = ln(3) / 2, about 0.549. The ends 1 and -1 give +infinity and
// -infinity, and values beyond them NaN.
double Calculator::Atanh(double x) { return Log((x + 1.0) / (1.0 - x)) * 0.5; }
double Calculator::Acoth(double x) { return Log((x + 1.0) / (x - 1.0)) * 0.5; }
double Calculator::Asech(double x) { return Log((Sqrt(1.0 - x * x) + 1.0) / x); }
double Calculator::Acsch(double x) { return Log((Sqrt(x * x + 1.0) + 1.0) / x); }

double Calculator::Asin(double x, AngleUnits angleUnit) { return FromRadians(Asin(x), angleUnit); }
double Calculator::Acos(double x, AngleUnits angleUnit) { return FromRadians(Acos(x), angleUnit); }
double Calculator::Atan(double x, AngleUnits angleUnit) { return FromRadians(Atan(x), angleUnit); }
double Calculator::Acot(double x, AngleUnits angleUnit) { return FromRadians(Acot(x), angleUnit); }
double Calculator::Asec(double x, AngleUnits angleUnit) { return FromRadians(Asec(x), angleUnit); }
double Calculator::Acsc(double x, AngleUnits angleUnit) { return FromRadians(Acsc(x), angleUnit); }
double Calculator::Asinh(double x, AngleUnits angleUnit) { return FromRadians(Asinh(x), angleUnit); }
double Calculator::Acosh(double x, AngleUnits angleUnit) { return FromRadians(Acosh(x), angleUnit); }
double Calculator::Atanh(double x, AngleUnits angleUnit) { return FromRadians(Atanh(x), angleUnit); }
double Calculator::Acoth(double x, AngleUnits angleUnit) { return FromRadians(Acoth(x), angleUnit); }
double Calculator::Asech(double x, AngleUnits angleUnit) { return FromRadians(Asech(x), angleUnit); }
double Calculator::Acsch(double x, AngleUnits angleUnit) { return FromRadians(Acsch(x), angleUnit); }

double Calculator::Sqrt(double x) { return std::sqrt(x); }
double Calculator::Log(double x) { return std::log(x); }

double Calculator::Sgn(double x) {
    // NaN fails both comparisons below and would come out as 0 without this test.
    if (std::isnan(x)) return x;
    if (x < 0.0) return -1.0;
    return x > 0.0 ? 1.0 : 0.0;
}

std::string Calculator::Calculate(std::string_view calc) const {
    if (calc.empty()) {
        throw Base::ArgumentNullException(Resources::ResourceManager::GetMessage("ArgNull_ParamEmpty", "calc"), "calc");
    }
    // Lower-casing covers the variable names too, so "°X" looks up the key 'x'; GetVar and SetVar
    // use their key as given.
    std::string text = Extensions::SimplifyChars(Base::Culture::Current().ToLower(calc), ' ');
    for (char& c : text) {
        // Replacing single bytes is possible in UTF-8 because the bytes of a multi-byte character
        // are all above the ASCII range.
        if (c == ';') c = '|';
    }

    // "°" takes two bytes in UTF-8 and vars_ is keyed by code point, so the scan needs whole
    // characters.
    const auto chars = CodePoints(text);
    constexpr int MaxLookups = 2;
    int lookups = 0;
    bool marked = false;
    // Stopping one short of the end keeps chars[i + 1] in range throughout the body.
    for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
        if (!marked) {
            marked = chars[i] == U'°';
            continue;
        }
        // The mark covers one character only, whichever branch follows.
        marked = false;
        const std::size_t following = chars.size() - i - 1;
        // An assignment needs at least two characters after "=". In "°x=12", i is 1 and following
        // is 5 - 1 - 1 = 3, so the index moves on to "=".
        if (chars[i + 1] == U'=' && following >= 3) {
            i += 1;
        } else if (following >= 4 && chars[i + 1] == U' ' && chars[i + 2] == U'=') {
            // One blank is enough to test for, as runs were collapsed above; the extra blank
            // raises the required count to 4.
            i += 2;
        } else if (lookups < MaxLookups) {
            ++lookups;
            // Called only for its exception; the value found is not used.
            GetVar(chars[i]);
        }
    }
    return text;
}

// The reference points into vars_, so a later SetVar can change or remove what it refers to. The
// pointer itself may be null, because SetVar stores null for a new name.
const std::shared_ptr<const INumber>& Calculator::GetVar(char32_t c) const {
    const auto found = vars_.find(c);
    if (found == vars_.end()) {
        const std::string name = ToText(c);
        // Packs the key error into an exception_ptr without throwing it, so that it can travel
        // inside the exception below.
        const auto lookupFailure =
            std::make_exception_ptr(Base::KeyNotFoundException("The variable '" + name + "' is not in Vars."));
        throw VariableNullException(name, Resources::ResourceManager::GetMessage("VarNull_DontExists", name),
                                    lookupFailure);
    }
    return found->second;
}

// The effect of null depends on what is present: a first SetVar('x', null) adds an entry holding
// null, a second one removes it.
void Calculator::SetVar(char32_t c, std::shared_ptr<const INumber> value) {
    const auto found = vars_.find(c);
    if (found == vars_.end()) {
        vars_.emplace(c, std::move(value));
    } else if (value) {
        found->second = std::move(value);
    } else {
        vars_.erase(found);
    }
}

}  // namespace Mervane::Numerics
