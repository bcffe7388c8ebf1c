#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Exceptions.h"

namespace Engine {
namespace {

template <class Number>
Number ParseNumber(std::string_view option, std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        throw Base::ArgumentException("error: " + std::string(option) + " needs a number, not \"" +
                                          std::string(text) + "\"",
                                      std::string(option));
    }
    return value;
}

double ParseNonNegative(std::string_view option, std::string_view text, bool allowZero) {
    const double value = ParseNumber<double>(option, text);
    if (!std::isfinite(value) || value < 0.0 || (!allowZero && value == 0.0)) {
        throw Base::ArgumentException("error: " + std::string(option) + " is out of range: " + std::string(text),
                                      std::string(option));
    }
    return value;
}

}  // namespace

AppOptions AppOptions::Parse(std::span<const std::string_view> arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> inlineValue;
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const auto value = [&]() -> std::string_view {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= arguments.size()) {
                throw Base::ArgumentException("error: " + std::string(name) + " needs a value", std::string(name));
            }
            return arguments[++i];
        };
        const auto flag = [&] {
            if (inlineValue) {
                throw Base::ArgumentException("error: " + std::string(name) + " takes no value", std::string(name));
            }
        };
        if (name == "--help" || name == "-h") {
            flag();
            options.help = true;
        } else if (name == "--headless") {
            flag();
            options.headless = true;
        } else if (name == "--seconds") {
            options.seconds = ParseNonNegative(name, value(), true);
        } else if (name == "--frames") {
            const auto frames = ParseNumber<std::int64_t>(name, value());
            if (frames < 0) {
                throw Base::ArgumentException("error: --frames is out of range", "--frames");
            }
            options.frames = frames;
        } else if (name == "--fps") {
            options.fps = ParseNonNegative(name, value(), false);
        } else if (name == "--seed") {
            options.seed = ParseNumber<std::uint32_t>(name, value());
        } else if (name == "--trace") {
            options.trace = std::string(value());
            if (options.trace->empty()) {
                throw Base::ArgumentException("error: --trace needs a file name or -", "--trace");
            }
        } else if (name == "--input") {
            options.input = std::string(value());
            if (options.input->empty()) {
                throw Base::ArgumentException("error: --input needs a file name", "--input");
            }
        } else {
            throw Base::ArgumentException("error: unknown option " + std::string(name), std::string(name));
        }
    }
    return options;
}

std::string AppOptions::Usage(std::string_view program) {
    std::string usage = "usage: ";
    usage += program;
    usage +=
        " [options]\n"
        "options:\n"
        "  --help                show this text and exit\n"
        "  --headless            run without window or sound device\n"
        "  --seconds S           stop after S seconds of frames\n"
        "  --frames N            stop after N frames (with --seconds: whichever comes first)\n"
        "  --fps F               fixed frame rate (default 60)\n"
        "  --seed N              seed of the random source (0 to 4294967295)\n"
        "  --trace FILE          write a JSON-lines trace to FILE, or to standard output for -\n"
        "  --input FILE          play a JSON timeline of touches, pointer moves and keys\n";
    return usage;
}

}  // namespace Engine
