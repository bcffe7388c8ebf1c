/*
 * Lets a parameterised test repeat under several cultures: the macro instantiates a suite with
 * culture names, and the fixture makes the named culture current for as long as the test object
 * lives. A suite derives from the fixture, defines its cases with TEST_P and then passes its own
 * name to the macro.
 */
#pragma once
// Runs a test under the invariant culture and under a decimal-comma culture.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/Culture.h"

namespace Vesk::Helper::Testing {

inline const Base::Culture& CultureNamed(std::string_view name) {
    return name.empty() ? Base::Culture::Invariant() : Base::Culture::Get(name);
}

class CultureTest : public ::testing::TestWithParam<std::string_view> {
protected:
    // The text with its '.' written as the current decimal separator.
    static std::string Localized(std::string_view text) {
        std::string result;
        for (char c : text) {
            if (c == '.')
                result += Base::Culture::Current().DecimalSeparator();
            else
                result += c;
        }
        return result;
    }

private:
    // Built before a derived fixture's members and SetUp, so those already run under the chosen
    // culture.
    Base::ScopedCulture culture_{CultureNamed(GetParam())};
};

// Googletest rejects a hyphen in a case name, so "de-DE" cannot be used directly. Two non-empty
// cultures in one suite would get the same name.
inline std::string CultureCaseName(const ::testing::TestParamInfo<std::string_view>& info) {
    return info.param.empty() ? "Invariant" : "DecimalComma";
}

#define AC_CULTURE_CASES(Fixture)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(Cultures, Fixture, ::testing::Values(std::string_view(), std::string_view("de-DE")), \
                             ::Vesk::Helper::Testing::CultureCaseName)

}  // namespace Vesk::Helper::Testing
