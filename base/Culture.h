#pragma once
// Cultures: the number symbols of a language and region, and its case rules. The invariant
// culture plus a built-in table of named cultures; the current culture starts from the
// system locale (LC_ALL, LC_NUMERIC, LANG) and can be replaced, e.g. by tests.
#include <string>
#include <string_view>

#include "base/CaseMapping.h"

namespace Base {

struct CultureData {
    std::string_view name;  // "de-DE"; "" for the invariant culture
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
    std::string_view negativeSign;
    std::string_view positiveSign;
    std::string_view nanSymbol;
    std::string_view positiveInfinitySymbol;
    std::string_view negativeInfinitySymbol;
};

class Culture {
public:
    static const Culture& Invariant();
    // A named culture, e.g. "tr-TR", "tr_TR" or "tr" (a bare language picks its main region).
    // Case-insensitive. Throws ArgumentException for a name not in the table.
    static const Culture& Get(std::string_view name);
    // The culture of a POSIX locale name such as "tr_TR.UTF-8"; "C", "POSIX", "" and
    // unknown names give the invariant culture, an unknown region its language's culture.
    static const Culture& FromLocaleName(std::string_view localeName);
    // The culture of the first of LC_ALL, LC_NUMERIC, LANG that is set and non-empty.
    static const Culture& FromEnvironment();

    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    explicit constexpr Culture(const CultureData& data) : data_(data) {}
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

    std::string_view Name() const { return data_.name; }
    // "tr" for "tr-TR", "iv" for the invariant culture.
    std::string_view TwoLetterLanguageName() const;
    std::string_view DecimalSeparator() const { return data_.decimalSeparator; }
    std::string_view GroupSeparator() const { return data_.groupSeparator; }
    std::string_view NegativeSign() const { return data_.negativeSign; }
    std::string_view PositiveSign() const { return data_.positiveSign; }
    std::string_view NaNSymbol() const { return data_.nanSymbol; }
    std::string_view PositiveInfinitySymbol() const { return data_.positiveInfinitySymbol; }
    std::string_view NegativeInfinitySymbol() const { return data_.negativeInfinitySymbol; }

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

private:
    CaseRules Rules() const;

    CultureData data_;
};

// Sets the current culture for its lifetime and restores the previous one afterwards.
class ScopedCulture {
public:
    explicit ScopedCulture(const Culture& culture) : previous_(Culture::Current()) { Culture::SetCurrent(culture); }
    explicit ScopedCulture(std::string_view name) : ScopedCulture(Culture::Get(name)) {}
    ~ScopedCulture() { Culture::SetCurrent(previous_); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    const Culture& previous_;
};

}  // namespace Base
