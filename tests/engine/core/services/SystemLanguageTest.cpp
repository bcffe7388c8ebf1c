/*
 * Checks how a two or three letter language code is derived from the locale variables. The table
 * cases pass their own lookup function to FromEnvironment and so never touch the real environment.
 * The last two tests cover Current, which reads the process environment unless an override is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/SystemLanguage.h"

namespace Engine::Testing {
namespace {

struct LocaleCase {
    const char* what;
    std::map<std::string, std::string> environment;
    const char* language;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of LocaleCase. Failures
// then show the description instead of raw bytes.
void PrintTo(const LocaleCase& test, std::ostream* out) { *out << test.what; }

// The first non-empty variable of LC_ALL, LC_MESSAGES and LANG decides alone, even if it yields no
// language. The code is the part before `_`, `-`, `.` or `@`, in lower case: "TR_tr" gives "tr". C
// and POSIX give "en".
const LocaleCase kCases[] = {
    {"LANG alone", {{"LANG", "tr_TR.UTF-8"}}, "tr"},
    {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_DE"}, {"LANG", "tr_TR"}}, "de"},
    {"LC_ALL before both", {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "tr_TR"}}, "fr"},
    {"empty values are skipped", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "tr"}}, "tr"},
    {"nothing set", {}, ""},
    {"all empty", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}}, ""},
    {"modifier", {{"LANG", "en_US@euro"}}, "en"},
    {"codeset without territory", {{"LANG", "tr.UTF-8"}}, "tr"},
    {"modifier without territory", {{"LANG", "ca@valencia"}}, "ca"},
    {"upper case", {{"LANG", "TR_tr"}}, "tr"},
    {"browser form", {{"LANG", "pt-BR"}}, "pt"},
    {"three letters", {{"LANG", "fil_PH"}}, "fil"},
    {"C locale", {{"LC_ALL", "C"}, {"LANG", "tr_TR"}}, "en"},
    {"C with a codeset", {{"LANG", "C.UTF-8"}}, "en"},
    {"POSIX locale", {{"LC_MESSAGES", "POSIX"}}, "en"},
    {"not a language", {{"LANG", "1234"}}, ""},
    {"one letter", {{"LANG", "x_X"}}, ""},
    {"too long", {{"LANG", "english"}}, ""},
    {"a set but unreadable value still decides", {{"LC_ALL", "??"}, {"LANG", "tr_TR"}}, ""},
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, TakesTheLanguageOfTheFirstLocaleVariableSet) {
    const LocaleCase& test = GetParam();
    // Behaves like getenv, with null for an unset variable. The returned pointer stays valid
    // because the parameter owns the string.
    const auto variable = [&](const char* name) -> const char* {
        const auto found = test.environment.find(name);
        return found == test.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(SystemLanguage::FromEnvironment(variable), test.language);
}

INSTANTIATE_TEST_SUITE_P(Environments, SystemLanguageTest, ::testing::ValuesIn(kCases));

TEST(SystemLanguageCurrentTest, ReadsThisProcesssEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer; from then on `saved` is only compared with
    // null.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
    // LC_ALL outranks the other variables, so the machine's own settings cannot change this
    // result.
    EXPECT_EQ(SystemLanguage::Current(), "tr");
    if (saved != nullptr) {
        ::setenv("LC_ALL", previous.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

TEST(SystemLanguageCurrentTest, AnOverrideWinsOverTheEnvironmentUntilRemoved) {
    // Measured rather than fixed, as it depends on the machine running the test.
    const std::string environment = SystemLanguage::Current();
    SystemLanguage::SetOverride("tr");
    EXPECT_EQ(SystemLanguage::Current(), "tr");
    EXPECT_EQ(SystemLanguage::Override(), "tr");
    SystemLanguage::SetOverride("");
    EXPECT_EQ(SystemLanguage::Override(), "");
    EXPECT_EQ(SystemLanguage::Current(), environment);
}

}  // namespace
}  // namespace Engine::Testing
