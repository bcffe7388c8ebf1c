#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

struct AppOptions {
    // Ranges of the numeric options.
    static constexpr double MinFps = 1.0;
    static constexpr double MaxFps = 1000.0;
    static constexpr double MaxSeconds = 1e7;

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
    // A file to write the session's recording to (SessionRecording), or one to replay.
    std::optional<std::string> record;
    std::optional<std::string> replay;
    // Reload the running scene when its files change on disk.
    bool watch = false;

    // Parses the arguments after the program name; "--name value" and "--name=value" both
    // work. Throws Base::ArgumentException naming the offending option: for a value out of
    // range, for options that exclude each other, and for an output file that is also an input
    // or another output.
    static AppOptions Parse(std::span<const std::string_view> arguments);
    // Every option, one per line.
    static std::string Usage(std::string_view program);
};

}  // namespace Engine
