/*
 * Checks the default text of float and double values against tables of expected strings. The
 * tables cover the number of digits, the switch to exponent form, rounding, special values and the
 * symbols of several cultures. A last test leaves the culture out and relies on the current one,
 * which a scope sets to German.
 */
#include "base/NumberText.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using Base::Culture;

// Shared by the float and the double table. Keeping the value in type T matters, since it selects
// the ToString overload and with it the number of digits.
template <class T>
struct TextCase {
    T value;
    std::string_view culture;
    std::string_view text;
};

constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kDoubleInf = std::numeric_limits<double>::infinity();

// At most 7 significant digits are written, without trailing zeros: 16777216 becomes 1.677722E+07.
// Plain form runs from 0.0001 up to 9999999; beyond that an exponent with a sign and at least two
// digits is used. The form is chosen after rounding, so 99999999 gives 1E+08. The midpoint
// 1234568.5 gives 1234569, where rounding to even would give 1234568. Negative zero loses its
// sign, and no group separators are written.
TEST(NumberText, FloatDefaultText) {
    const TextCase<float> cases[] = {
        {0.1f, "", "0.1"},
        {1E-06f, "", "1E-06"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {0.000012345f, "", "1.2345E-05"},
        {0.00012345f, "", "0.00012345"},
        {100000.0f, "", "100000"},
        {1e7f, "", "1E+07"},
        {9999999.0f, "", "9999999"},
        {16777216.0f, "", "1.677722E+07"},
        {1.15f, "", "1.15"},
        {123.456f, "", "123.456"},
        {-0.5f, "", "-0.5"},
        {-1e-10f, "", "-1E-10"},
        {0.0f, "", "0"},
        {-0.0f, "", "0"},
        // Rounding to 7 digits carries into the next digit or the exponent.
        {9.9999999f, "", "10"},
        {1.9999999f, "", "2"},
        {999999.94f, "", "999999.9"},
        {99999999.0f, "", "1E+08"},
        // Exact midpoints round away from zero.
        {1234567.5f, "", "1234568"},
        {1234568.5f, "", "1234569"},
        {-1234568.5f, "", "-1234569"},
        {FLT_MAX, "", "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "", "1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
        {kFloatInf, "", "Infinity"},
        {-kFloatInf, "", "-Infinity"},
        // Decimal comma.
        {0.5f, "de-DE", "0,5"},
        {-1.25f, "de-DE", "-1,25"},
        {16777216.0f, "de-DE", "1,677722E+07"},
        {1E-06f, "de-DE", "1E-06"},
        {1234567.0f, "de-DE", "1234567"},
        {std::numeric_limits<float>::quiet_NaN(), "de-DE", "NaN"},
        {kFloatInf, "de-DE", "\u221E"},
        {-kFloatInf, "de-DE", "-\u221E"},
        // A minus sign that is not ASCII.
        {-0.5f, "sv-SE", "\u22120,5"},
        {1.5e-6f, "sv-SE", "1,5E\u221206"},
        {-kFloatInf, "sv-SE", "\u2212\u221E"},
        {std::numeric_limits<float>::quiet_NaN(), "ru-RU", "\u043D\u0435 \u0447\u0438\u0441\u043B\u043E"},
    };
    for (const auto& c : cases) {
        // The streamed value only labels the failure and may be shown with fewer digits than the
        // value has.
        SCOPED_TRACE(testing::Message() << c.value << " in \"" << c.culture << "\"");
        EXPECT_EQ(Base::ToString(c.value, Culture::Get(c.culture)), c.text);
    }
}

// The same rules with 15 digits. 0.1 + 0.2 reads "0.3" because the error lies beyond the 15th
// digit, and 999999999999999.9 carries into a 16th place and so switches to 1E+15. The midpoint
// 100000000000000.5 again rounds away from zero.
TEST(NumberText, DoubleDefaultText) {
    const TextCase<double> cases[] = {
        {1.0 / 3, "", "0.333333333333333"},
        {1.5e15, "", "1.5E+15"},
        {0.1 + 0.2, "", "0.3"},
        {999999999999999.0, "", "999999999999999"},
        {999999999999999.9, "", "1E+15"},
        {123456789012345678.0, "", "1.23456789012346E+17"},
        {100000000000000.5, "", "100000000000001"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-2.5, "", "-2.5"},
        {-0.0, "", "0"},
        {DBL_MAX, "", "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "", "4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
        {-kDoubleInf, "", "-Infinity"},
        {1.0 / 3, "de-DE", "0,333333333333333"},
        {-1.5e15, "fr-FR", "-1,5E+15"},
        {1234.5, "fr-FR", "1234,5"},
        {kDoubleInf, "ja-JP", "\u221E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in \"" << c.culture << "\"");
        EXPECT_EQ(Base::ToString(c.value, Culture::Get(c.culture)), c.text);
    }
}

TEST(NumberText, DefaultCultureIsTheCurrentOne) {
    // The scope has to outlive the calls below, as they look up the culture when they run. Without
    // it the result would depend on the environment.
    Base::ScopedCulture german("de-DE");
    EXPECT_EQ(Base::ToString(0.5f), "0,5");
    EXPECT_EQ(Base::ToString(2.25), "2,25");
    EXPECT_DOUBLE_EQ(Base::ParseDouble("2,25"), 2.25);
}

}  // namespace
