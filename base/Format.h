#pragma once
// Composite formatting of message texts with numbered placeholders: "{0} / {1}".
// Placeholders follow fmt's replacement-field syntax ("{0}", "{1:>5}", "{{" for a brace).
// A text that names more placeholders than there are arguments, or is malformed, raises
// Base::FormatException. Floating-point arguments take the current culture's default text.
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/NumberText.h"

namespace Base {

std::string FormatList(std::string_view composite, std::span<const std::string> args);

template <class T>
std::string ArgumentText(const T& arg) {
    if constexpr (std::floating_point<T>)
        return ToString(arg, Culture::Current());
    else
        return fmt::to_string(arg);
}

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    const std::string texts[] = {std::string(), ArgumentText(args)...};
    return FormatList(composite, std::span<const std::string>(texts).subspan(1));
}

}  // namespace Base
