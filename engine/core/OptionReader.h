#pragma once
// Walks a command line of "--name value" and "--name=value" options, one argument at a time.
// Errors are Base::ArgumentException with the option as parameter name and a message
// "error: --name ...".
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class OptionReader {
public:
    explicit OptionReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    // Moves to the next argument; false past the last one.
    bool Next();
    // The option's name, without an inline "=value".
    std::string_view Name() const { return name_; }
    // The argument as written.
    std::string_view Argument() const { return arguments_[index_]; }
    // The inline value, or else the next argument (which is then consumed).
    std::string_view Value();
    // Refuses an inline value on a flag.
    void NoValue() const;

    [[noreturn]] void Fail(const std::string& why) const;

    // The whole text as a number of type N, or Fail("needs a number").
    template <class N>
    N Number(std::string_view text) const {
        N value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || stop != end) {
            Fail("needs a number, not \"" + std::string(text) + "\"");
        }
        return value;
    }

private:
    std::span<const std::string_view> arguments_;
    std::size_t index_ = 0;
    bool started_ = false;
    std::string_view name_;
    std::optional<std::string_view> inlineValue_;
};

}  // namespace Engine
