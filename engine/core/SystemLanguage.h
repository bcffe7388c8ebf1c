#pragma once
// The language the user's system is set to, as a lower-case ISO 639 code ("en", "tr", "de"),
// for choosing a default language. Read from the locale environment: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides, by its language part (the text before
// "_", "-", "." or "@": "tr_TR.UTF-8" is "tr"). The POSIX locale ("C", "POSIX", "C.UTF-8") is
// English. Empty when the language is unknown: none of them set, or a language part that is not
// two or three letters. A run may override it (e.g. from a command-line option). On the web target
// emscripten sets LANG from the browser's first language ("tr-TR" is "tr_TR.UTF-8").
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class SystemLanguage {
public:
    SystemLanguage() = delete;

    // The run's override when one is set, else from this process's environment.
    static std::string Current();
    // Makes Current() report that code for the rest of the run; empty removes the override.
    static void SetOverride(std::string code);
    // The override, or empty when there is none.
    static const std::string& Override();
    // From an environment given as a look-up of a variable's value (null when not set).
    static std::string FromEnvironment(const std::function<const char*(const char* name)>& variable);
    // The language of one locale name, e.g. "en_US@euro" is "en".
    static std::string FromLocale(std::string_view locale);
};

}  // namespace Engine
