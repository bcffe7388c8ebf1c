#pragma once
// The library's message catalogue: German message texts by key, formatted with text arguments
// (numbers are written in the invariant culture).
#include <concepts>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Culture.h"
#include "base/NumberText.h"

namespace Mervane::Numerics::Resources {

// A value that can be passed to a message: text, a character, an integer or a floating value.
template <class T>
concept MessageArgument = std::convertible_to<const T&, std::string_view> || std::integral<T> || std::floating_point<T>;

class ResourceManager {
public:
    using Catalogue = std::map<std::string, std::string, std::less<>>;

    // The message of `key` with its placeholders {0}, {1}, ... replaced by `args`.
    // Unknown key: Base::KeyNotFoundException; more placeholders than arguments: Base::FormatException;
    // a catalogue that failed to load: Base::InvalidOperationException "Unknown Error", on every call.
    static std::string GetMessage(std::string_view key, std::span<const std::string> args);

    template <MessageArgument... Args>
    static std::string GetMessage(std::string_view key, const Args&... args) {
        const std::string texts[] = {std::string(), ToArgumentText(args)...};
        return GetMessage(key, std::span<const std::string>(texts).subspan(1));
    }

    // Reads a catalogue text: the "de" entries of `xml` by code. Any fault in the text (a malformed
    // entry, a code given twice) raises Base::InvalidOperationException "Unknown Error" with the cause
    // as inner exception.
    static Catalogue LoadMessages(std::string_view xml);

private:
    static const Catalogue& Messages();

    template <class T>
    static std::string ToArgumentText(const T& value) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::same_as<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::same_as<T, float>) {
            return Base::ToString(value, Base::Culture::Invariant());
        } else if constexpr (std::floating_point<T>) {
            return Base::ToString(static_cast<double>(value), Base::Culture::Invariant());
        } else {
            return std::to_string(value);
        }
    }
};

}  // namespace Mervane::Numerics::Resources
