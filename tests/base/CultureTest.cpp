/*
 * Checks culture lookup, number symbols, choice by locale name or environment, and case mapping.
 * Cultures are compared by name where only the choice matters, and by address where the same
 * shared object must come back. Two pieces of process-wide state are touched: the locale
 * variables, which a fixture clears and restores around its tests, and the current culture, which
 * ScopedCulture puts back at the end of its scope.
 */
#include "base/Culture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

using Base::Culture;

// One row of expected symbols in UTF-8. The separators and signs are text rather than single
// characters because some take several bytes, such as U+202F as the French group separator or
// U+2212 as the Swedish minus.
struct SymbolCase {
    std::string_view name;
    std::string_view decimal;
    std::string_view group;
    std::string_view negative;
    std::string_view nan;
    std::string_view positiveInfinity;
    std::string_view negativeInfinity;
};

TEST(Culture, NumberSymbols) {
    const SymbolCase cases[] = {
        {"", ".", ",", "-", "NaN", "Infinity", "-Infinity"},
        {"en-US", ".", ",", "-", "NaN", "\u221E", "-\u221E"},
        {"en-GB", ".", ",", "-", "NaN", "\u221E", "-\u221E"},
        {"tr-TR", ",", ".", "-", "NaN", "\u221E", "-\u221E"},
        {"de-DE", ",", ".", "-", "NaN", "\u221E", "-\u221E"},
        {"fr-FR", ",", "\u202F", "-", "NaN", "\u221E", "-\u221E"},
        {"es-ES", ",", ".", "-", "NaN", "\u221E", "-\u221E"},
        {"it-IT", ",", ".", "-", "NaN", "\u221E", "-\u221E"},
        {"pt-BR", ",", ".", "-", "NaN", "\u221E", "-\u221E"},
        {"ru-RU", ",", "\u00A0", "-", "\u043D\u0435 \u0447\u0438\u0441\u043B\u043E", "\u221E", "-\u221E"},
        {"ja-JP", ".", ",", "-", "NaN", "\u221E", "-\u221E"},
        {"sv-SE", ",", "\u00A0", "\u2212", "NaN", "\u221E", "\u2212\u221E"},
    };
    for (const auto& c : cases) {
        // Names the culture in a failure message, as the loop shares the same expectations for all
        // rows.
        SCOPED_TRACE(c.name);
        const Culture& culture = Culture::Get(c.name);
        EXPECT_EQ(culture.Name(), c.name);
        EXPECT_EQ(culture.DecimalSeparator(), c.decimal);
        EXPECT_EQ(culture.GroupSeparator(), c.group);
        EXPECT_EQ(culture.NegativeSign(), c.negative);
        EXPECT_EQ(culture.PositiveSign(), "+");
        EXPECT_EQ(culture.NaNSymbol(), c.nan);
        EXPECT_EQ(culture.PositiveInfinitySymbol(), c.positiveInfinity);
        EXPECT_EQ(culture.NegativeInfinitySymbol(), c.negativeInfinity);
    }
}

// Lookup ignores case, takes an underscore for a hyphen and completes a bare language with a
// default region: "pt" gives pt-BR, while "pt_PT" keeps its own region. "az-AZ" gains the script
// part.
TEST(Culture, LookupForms) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"de-DE", "de-DE"},      {"de_DE", "de-DE"},   {"DE-de", "de-DE"}, {"de", "de-DE"},
        {"en", "en-US"},         {"pt", "pt-BR"},      {"pt_PT", "pt-PT"}, {"TR", "tr-TR"},
        {"az-AZ", "az-Latn-AZ"}, {"az", "az-Latn-AZ"}, {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Culture::Get(name).Name(), expected);
    }
    // Equal addresses show that different spellings lead to one shared object, so callers may
    // compare cultures by pointer.
    EXPECT_EQ(&Culture::Get(""), &Culture::Invariant());
    EXPECT_EQ(&Culture::Get("de_DE"), &Culture::Get("de-DE"));
}

// Get is strict: "de-AT" is refused although German is known, and "C" is not taken as the
// invariant culture. FromLocaleName below is lenient with both.
TEST(Culture, UnknownNameRaisesArgumentExceptionNamingIt) {
    for (std::string_view name : {"xx-YY", "de-AT", "klingon", "C"}) {
        SCOPED_TRACE(name);
        try {
            Culture::Get(name);
            // Reached only if Get returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const Base::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_EQ(e.ParamName(), "name");
        }
    }
}

TEST(Culture, TwoLetterLanguageName) {
    // The invariant culture has an empty name but still reports a language code, "iv".
    EXPECT_EQ(Culture::Invariant().TwoLetterLanguageName(), "iv");
    EXPECT_EQ(Culture::Get("tr-TR").TwoLetterLanguageName(), "tr");
    EXPECT_EQ(Culture::Get("az-Latn-AZ").TwoLetterLanguageName(), "az");
    EXPECT_EQ(Culture::Get("pt-BR").TwoLetterLanguageName(), "pt");
}

// The encoding after "." and the modifier after "@" are ignored. An unknown region falls back to
// the language's default, so "de_AT.UTF-8" gives de-DE, and an unknown language gives the
// invariant culture instead of an exception.
TEST(Culture, FromLocaleName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tr_TR.UTF-8", "tr-TR"},
        {"de_DE@euro", "de-DE"},
        {"fr_FR.ISO-8859-1@euro", "fr-FR"},
        {"en_GB", "en-GB"},
        {"ja_JP.eucJP", "ja-JP"},
        {"de_AT.UTF-8", "de-DE"},
        {"fr_CA", "fr-FR"},
        {"ru", "ru-RU"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"xx_XX.UTF-8", ""},
        {"C@x", ""},
    };
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(Culture::FromLocaleName(locale).Name(), expected);
    }
}

// Sets the locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment : public testing::Test {
protected:
    // The order here is also the order of precedence that the tests below expect, strongest first.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    // Clears the variables so that the settings of the machine running the tests cannot decide the
    // outcome. GoogleTest builds a new fixture for each test, so each one starts from this empty
    // state.
    LocaleEnvironment() {
        for (std::size_t i = 0; i < 3; ++i) {
            const char* value = std::getenv(kVariables[i]);
            // The value is copied before unsetenv, since the pointer from getenv need not stay
            // valid once the environment changes.
            if (value != nullptr) saved_[i] = value;
            unsetenv(kVariables[i]);
        }
    }
    ~LocaleEnvironment() override {
        for (std::size_t i = 0; i < 3; ++i) {
            // An empty optional means the variable was not set, which differs from being set to
            // empty text; each state is restored as it was.
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }

private:
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvironment, NothingSetGivesInvariant) { EXPECT_EQ(&Culture::FromEnvironment(), &Culture::Invariant()); }

TEST_F(LocaleEnvironment, LangAlone) {
    setenv("LANG", "tr_TR.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "tr-TR");
}

TEST_F(LocaleEnvironment, NumericOverridesLang) {
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "de-DE");
}

TEST_F(LocaleEnvironment, AllOverridesEverything) {
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    // "C" is a real choice of the invariant culture, so it must win and not fall through to the
    // German or US setting.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(&Culture::FromEnvironment(), &Culture::Invariant());
}

// A variable set to empty text counts as not set, so the search moves on from LC_ALL to LANG.
TEST_F(LocaleEnvironment, EmptyValuesAreSkipped) {
    setenv("LC_ALL", "", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "fr-FR");
}

// The scopes nest: leaving the inner one brings back Turkish and not the culture from before the
// outer one. The last check by address proves that the starting culture itself is current again.
TEST(Culture, ScopedCultureSetsAndRestores) {
    const Culture& before = Culture::Current();
    {
        Base::ScopedCulture turkish("tr-TR");
        EXPECT_EQ(Culture::Current().Name(), "tr-TR");
        {
            Base::ScopedCulture invariant(Culture::Invariant());
            EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
        }
        EXPECT_EQ(Culture::Current().Name(), "tr-TR");
    }
    EXPECT_EQ(&Culture::Current(), &before);
}

struct CaseCase {
    std::string_view culture;
    std::string_view text;
    std::string_view upper;
    std::string_view lower;
};

// Turkish and Azerbaijani pair i with U+0130 and dotless U+0131 with I, while the other cultures
// pair i with I. Mapping goes one code point to one, so U+00DF stays as it is instead of becoming
// SS. In the row of malformed bytes the literals are split because a following "b" would be read
// as part of the hex escape.
TEST(Culture, CaseMapping) {
    const CaseCase cases[] = {
        {"tr-TR", "istanbul", "\u0130STANBUL", "istanbul"},
        {"tr-TR", "ISPARTA", "ISPARTA", "\u0131sparta"},
        {"tr-TR", "\u0131\u0130iI", "I\u0130\u0130I",
         "\u0131i"
         "i\u0131"},
        {"az-Latn-AZ", "iI", "\u0130I", "i\u0131"},
        {"en-US", "iI", "II", "ii"},
        {"en-US", "\u0131\u0130", "I\u0130", "\u0131i"},
        {"", "istanbul", "ISTANBUL", "istanbul"},
        {"de-DE", "Stra\u00DFe", "STRA\u00DFE", "stra\u00DFe"},
        {"", "\u00C7\u011E\u00D6\u015E\u00DC", "\u00C7\u011E\u00D6\u015E\u00DC", "\u00E7\u011F\u00F6\u015F\u00FC"},
        {"ru-RU", "\u041C\u043E\u0441\u043A\u0432\u0430", "\u041C\u041E\u0421\u041A\u0412\u0410",
         "\u043C\u043E\u0441\u043A\u0432\u0430"},
        {"",
         "a\xFF"
         "b\xC3",
         "A\xFF"
         "B\xC3",
         "a\xFF"
         "b\xC3"},  // malformed bytes pass through
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in \"" << c.culture << "\"");
        const Culture& culture = Culture::Get(c.culture);
        EXPECT_EQ(culture.ToUpper(c.text), c.upper);
        EXPECT_EQ(culture.ToLower(c.text), c.lower);
    }
    // The free functions must follow the invariant rules: "ISPARTA" gives a dotted i here, but
    // U+0131 under tr-TR above.
    EXPECT_EQ(Base::ToUpperInvariant("istanbul"), "ISTANBUL");
    EXPECT_EQ(Base::ToLowerInvariant("ISPARTA"), "isparta");
}

}  // namespace
