/*
 * Finds the user's language code, with a run-wide override taking precedence over the environment.
 * Current passes std::getenv to FromEnvironment, which picks the deciding variable and leaves its
 * value to FromLocale to cut down and check.
 */
#include "engine/core/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

std::string& OverrideSlot() {
    static std::string code;
    return code;
}

}  // namespace

std::string SystemLanguage::Current() {
    if (!OverrideSlot().empty()) {
        return OverrideSlot();
    }
    return FromEnvironment([](const char* name) { return std::getenv(name); });
}

void SystemLanguage::SetOverride(std::string code) { OverrideSlot() = std::move(code); }

const std::string& SystemLanguage::Override() { return OverrideSlot(); }

std::string SystemLanguage::FromEnvironment(const std::function<const char*(const char* name)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // The first non-empty variable settles it even when its value is unusable: LC_ALL "x"
        // gives an empty result although LANG may be "tr_TR".
        if (value != nullptr && *value != '\0') {
            return FromLocale(value);
        }
    }
    return {};
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // Without a separator the whole name is kept, since substr accepts npos as its length.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "C" || language == "POSIX") {
        return "en";
    }
    if (language.size() < 2 || language.size() > 3) {
        return {};
    }
    std::string code;
    for (const char letter : language) {
        const bool upper = letter >= 'A' && letter <= 'Z';
        // Plain ASCII ranges keep the result independent of the C locale: "TR" becomes "tr", while
        // "e1" is rejected.
        if (!upper && !(letter >= 'a' && letter <= 'z')) {
            return {};
        }
        code += upper ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return code;
}

}  // namespace Engine
