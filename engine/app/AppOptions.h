#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
    double fps = 60.0;
    std::optional<std::uint32_t> seed;
    // A file for the JSON-lines trace, or "-" for standard output.
    std::optional<std::string> trace;
    // A JSON timeline of scripted input.
    std::optional<std::string> input;
    // The name of the build list's scene to start from instead of index 0.
    std::optional<std::string> scene;

    // Parses the arguments after the program name; "--name value" and "--name=value" both
    // work. Throws Base::ArgumentException naming the offending option.
    static AppOptions Parse(std::span<const std::string_view> arguments);
    // Every option, one per line.
    static std::string Usage(std::string_view program);
};

}  // namespace Engine
