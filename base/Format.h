#pragma once
// Composite formatting of message texts with numbered placeholders: "{0} / {1}".
// Placeholders follow fmt's replacement-field syntax ("{0}", "{1:>5}", "{{" for a brace).
// A text that names more placeholders than there are arguments, or is malformed, raises
// Base::FormatException.
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Base {

std::string FormatList(std::string_view composite, std::span<const std::string> args);

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    const std::string texts[] = {std::string(), fmt::to_string(args)...};
    return FormatList(composite, std::span<const std::string>(texts).subspan(1));
}

}  // namespace Base
