/*
 * Finds cultures in a fixed table and keeps the current one for the whole process. Get and
 * FromLocaleName both search with Find but treat a miss differently: Get throws, while
 * FromLocaleName falls back to the language and then to the invariant culture. Current reads the
 * environment on first use, unless SetCurrent has already stored a culture. Lookups return
 * references to static objects, so callers may keep them.
 */
#include "base/Culture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

#include <fmt/format.h>

#include "base/Exceptions.h"

namespace Base {

namespace {

// Number symbols as CLDR gives them. For each language the first entry is its main region.
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

// Fills in ASCII signs and the infinity sign. A row with another minus, such as sv-SE with U+2212,
// spells out its CultureData instead.
constexpr CultureData Named(std::string_view name, std::string_view decimal, std::string_view group,
                            std::string_view nan = "NaN") {
    return {name, decimal, group, "-", "+", nan, "\u221E", "-\u221E"};
}

constexpr std::array kTable = {
    Culture(Named("en-US", ".", ",")),
    Culture(Named("en-GB", ".", ",")),
    Culture(Named("tr-TR", ",", ".")),
    Culture(Named("az-Latn-AZ", ",", ".")),
    Culture(Named("de-DE", ",", ".")),
    Culture(Named("fr-FR", ",", kNarrowNoBreakSpace)),
    Culture(Named("es-ES", ",", ".")),
    Culture(Named("es-MX", ".", ",")),
    Culture(Named("it-IT", ",", ".")),
    Culture(Named("pt-BR", ",", ".")),
    Culture(Named("pt-PT", ",", kNoBreakSpace)),
    Culture(Named("nl-NL", ",", ".")),
    Culture(Named("pl-PL", ",", kNoBreakSpace)),
    Culture(Named("ru-RU", ",", kNoBreakSpace, "\u043D\u0435 \u0447\u0438\u0441\u043B\u043E")),
    Culture(CultureData{"sv-SE", ",", kNoBreakSpace, "\u2212", "+", "NaN", "\u221E", "\u2212\u221E"}),
    Culture(Named("ja-JP", ".", ",")),
    Culture(Named("ko-KR", ".", ",")),
    Culture(Named("zh-CN", ".", ",")),
};

constexpr Culture kInvariant(CultureData{"", ".", ",", "-", "+", "NaN", "Infinity", "-Infinity"});

// Only A to Z are folded, so the result does not depend on the current culture.
bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string_view LanguageOf(std::string_view name) { return name.substr(0, name.find('-')); }

// The region is the last subtag when it is not the language itself: "AZ" of "az-Latn-AZ".
std::string_view RegionOf(std::string_view name) {
    const std::size_t dash = name.rfind('-');
    return dash == std::string_view::npos ? std::string_view() : name.substr(dash + 1);
}

// "tr_TR" and "tr-tr" both become "tr-tr"-style tags, compared case-insensitively later.
std::string NormalizeTag(std::string_view name) {
    std::string tag(name);
    std::ranges::replace(tag, '_', '-');
    return tag;
}

const Culture* Find(std::string_view name) {
    const std::string tag = NormalizeTag(name);
    if (tag.empty()) return &kInvariant;
    for (const Culture& culture : kTable)
        if (EqualsAsciiIgnoreCase(culture.Name(), tag)) return &culture;
    const std::string_view language = LanguageOf(tag);
    const std::string_view region = RegionOf(tag);
    // The second pass ignores script subtags and takes the first row that fits: "es" gives es-ES,
    // and "az-AZ" gives az-Latn-AZ because language and region both match.
    for (const Culture& culture : kTable) {
        if (!EqualsAsciiIgnoreCase(LanguageOf(culture.Name()), language)) continue;
        if (region.empty() || EqualsAsciiIgnoreCase(RegionOf(culture.Name()), region)) return &culture;
    }
    return nullptr;
}

// The string from NormalizeTag is a temporary that lives until Find returns, so the view into it
// stays valid for the search.
const Culture* FindLanguage(std::string_view name) { return Find(LanguageOf(NormalizeTag(name))); }

// Null means that no culture has been chosen yet. Only the address is stored, so a culture given
// to SetCurrent must outlive its use as the current one.
std::atomic<const Culture*> gCurrent{nullptr};

}  // namespace

const Culture& Culture::Invariant() { return kInvariant; }

const Culture& Culture::Get(std::string_view name) {
    if (const Culture* culture = Find(name)) return *culture;
    throw ArgumentException(fmt::format("Culture is not supported: \"{}\"", name), "name");
}

const Culture& Culture::FromLocaleName(std::string_view localeName) {
    // "language[_territory][.codeset][@modifier]"
    const std::string_view tag = localeName.substr(0, localeName.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") return kInvariant;
    if (const Culture* culture = Find(tag)) return *culture;
    // For "de_AT" the first search fails, since no German row has the region AT; the language
    // alone then gives de-DE.
    if (const Culture* culture = FindLanguage(tag)) return *culture;
    return kInvariant;
}

const Culture& Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even when its name is unknown: the result is
        // then invariant and the later variables are not read.
        if (value != nullptr && *value != '\0') return FromLocaleName(value);
    }
    return kInvariant;
}

const Culture& Culture::Current() {
    const Culture* current = gCurrent.load(std::memory_order_acquire);
    if (current == nullptr) {
        const Culture* fromSystem = &FromEnvironment();
        // If another thread stored a culture in the meantime, the exchange fails and loads that
        // one into current, so a concurrent SetCurrent is not overwritten by the system's culture.
        current =
            gCurrent.compare_exchange_strong(current, fromSystem, std::memory_order_acq_rel) ? fromSystem : current;
    }
    return *current;
}

void Culture::SetCurrent(const Culture& culture) { gCurrent.store(&culture, std::memory_order_release); }

std::string_view Culture::TwoLetterLanguageName() const {
    return data_.name.empty() ? std::string_view("iv") : LanguageOf(data_.name);
}

CaseRules Culture::Rules() const {
    const std::string_view language = LanguageOf(data_.name);
    // An exact comparison is enough for the table, whose language subtags are all in lower case.
    return language == "tr" || language == "az" ? CaseRules::Turkic : CaseRules::Default;
}

std::string Culture::ToUpper(std::string_view text) const { return Base::ToUpper(text, Rules()); }

std::string Culture::ToLower(std::string_view text) const { return Base::ToLower(text, Rules()); }

}  // namespace Base
