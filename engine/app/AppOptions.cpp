/*
 * Turns the argument list into an AppOptions and refuses contradictory ones. Parse walks the
 * arguments with an OptionReader and checks each value as it is read; rules that involve several
 * options wait until the loop has ended, so the order of options on the command line does not
 * matter to them. Of those, the combination rules come first, then the comparison of file names.
 * Usage is separate, fixed text that has to be kept in step with the parser by hand.
 */
#include "engine/app/AppOptions.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "engine/core/OptionReader.h"

namespace Engine {
namespace {

// Both limits are inclusive when allowLeast is true, so --seconds 0 is accepted. The value is
// returned right after the check, which relies on Fail not returning.
double InRange(const OptionReader& reader, std::string_view text, double least, double most, bool allowLeast) {
    const double value = reader.Number<double>(text);
    // A NaN compares false with both limits and would pass them, so isfinite has to catch it.
    if (!std::isfinite(value) || value < least || (!allowLeast && value == least) || value > most) {
        // The limits are cast to whole numbers for the message, so 1e7 reads 10000000 without
        // decimals; a limit with a fraction would be shown cut off.
        reader.Fail("is out of range: " + std::string(text) + " (" + (allowLeast ? "" : "more than ") +
                    std::to_string(static_cast<std::int64_t>(least)) + " to " +
                    std::to_string(static_cast<std::int64_t>(most)) + ")");
    }
    return value;
}

// The option's value, which must not be empty (a file or scene name).
std::string NonEmptyValue(OptionReader& reader, const char* what) {
    std::string file(reader.Value());
    if (file.empty()) reader.Fail(std::string("needs ") + what);
    return file;
}

[[noreturn]] void Refuse(const std::string& option, const std::string& why) {
    throw Base::ArgumentException("error: " + option + " " + why, option);
}

// Tells whether two names lead to one file. equivalent sees through links and different spellings
// but needs files that exist, and an output often does not yet. The fallback therefore compares
// the absolute, normalised paths: "out.txt" and "./out.txt" come out equal. An error left by
// resolving either path counts as different files.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    std::error_code errorA;
    std::error_code errorB;
    const auto canonicalA = std::filesystem::weakly_canonical(std::filesystem::absolute(a, errorA), errorA);
    const auto canonicalB = std::filesystem::weakly_canonical(std::filesystem::absolute(b, errorB), errorB);
    return !errorA && !errorB && canonicalA.lexically_normal() == canonicalB.lexically_normal();
}

// No output overwrites an input or another output.
void CheckFiles(const AppOptions& options) {
    using Named = std::pair<const char*, const std::optional<std::string>*>;
    // "-" means standard output, which cannot clash with a file. This copy must live as long as
    // outputs, which keeps a pointer to it.
    const std::optional<std::string> trace = options.trace == "-" ? std::nullopt : options.trace;
    const std::vector<Named> outputs{{"--trace", &trace}, {"--record", &options.record}};
    const std::vector<Named> inputs{{"--input", &options.input}, {"--replay", &options.replay}};
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto& [output, file] = outputs[i];
        if (!*file) continue;
        for (const auto& [input, other] : inputs) {
            if (*other && SameFile(**file, **other)) {
                Refuse(output, "would overwrite the file that " + std::string(input) + " reads: " + **file);
            }
        }
        // Starts after i, so each pair of outputs is compared once and the later option gets the
        // blame: with --trace a --record a, the error names --record.
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            const auto& [second, other] = outputs[j];
            if (*other && SameFile(**file, **other)) {
                Refuse(second, "names the same file as " + std::string(output) + ": " + **file);
            }
        }
    }
}

void CheckCombinations(const AppOptions& options) {
    if (options.replay) {
        if (options.record) Refuse("--record", "cannot be combined with --replay");
        if (options.watch) Refuse("--watch", "cannot be combined with --replay");
        // The recording supplies these values, so giving one as well is refused. fps has a default
        // instead of being optional, so it counts as given when it differs from 60.0; this number
        // must follow the default in AppOptions.
        const std::pair<const char*, bool> recorded[] = {
            {"--seed", options.seed.has_value()},       {"--input", options.input.has_value()},
            {"--scene", options.scene.has_value()},     {"--frames", options.frames.has_value()},
            {"--seconds", options.seconds.has_value()}, {"--fps", options.fps != 60.0},
        };
        for (const auto& [option, given] : recorded) {
            if (given) Refuse(option, "cannot be combined with --replay: the recording sets it");
        }
    }
    if (options.watch && options.record) Refuse("--watch", "cannot be combined with --record");
}

}  // namespace

AppOptions AppOptions::Parse(std::span<const std::string_view> arguments) {
    AppOptions options;
    OptionReader reader(arguments);
    // A repeated option overwrites its earlier value, so the last one wins.
    while (reader.Next()) {
        const std::string_view name = reader.Name();
        // Only sets a flag: the rest is still parsed and checked, so a bad option after --help is
        // still an error.
        if (name == "--help" || name == "-h") {
            reader.NoValue();
            options.help = true;
        } else if (name == "--headless") {
            reader.NoValue();
            options.headless = true;
        } else if (name == "--seconds") {
            options.seconds = InRange(reader, reader.Value(), 0.0, MaxSeconds, true);
        } else if (name == "--frames") {
            // Zero is a valid limit; only negative counts are refused.
            const auto frames = reader.Number<std::int64_t>(reader.Value());
            if (frames < 0) reader.Fail("is out of range");
            options.frames = frames;
        } else if (name == "--fps") {
            options.fps = InRange(reader, reader.Value(), MinFps, MaxFps, true);
        } else if (name == "--seed") {
            options.seed = reader.Number<std::uint32_t>(reader.Value());
        } else if (name == "--trace") {
            options.trace = NonEmptyValue(reader, "a file name or -");
        } else if (name == "--input") {
            options.input = NonEmptyValue(reader, "a file name");
        } else if (name == "--scene") {
            options.scene = NonEmptyValue(reader, "a scene name");
        } else if (name == "--record") {
            options.record = NonEmptyValue(reader, "a file name");
        } else if (name == "--replay") {
            options.replay = NonEmptyValue(reader, "a file name");
        } else if (name == "--watch") {
            reader.NoValue();
            options.watch = true;
        } else {
            throw Base::ArgumentException("error: unknown option " + std::string(name), std::string(name));
        }
    }
    // Runs before the file check, so --record with --replay on the same file is reported as a
    // forbidden combination.
    CheckCombinations(options);
    CheckFiles(options);
    return options;
}

std::string AppOptions::Usage(std::string_view program) {
    std::string usage = "usage: ";
    usage += program;
    // The numbers are typed by hand: 10000000 is MaxSeconds, 1 to 1000 are MinFps and MaxFps, 60
    // is the default of fps, and 4294967295 is the largest std::uint32_t.
    usage +=
        " [options]\n"
        "options:\n"
        "  --help                show this text and exit\n"
        "  --headless            run without window or sound device\n"
        "  --seconds S           stop after S seconds of frames (0 to 10000000)\n"
        "  --frames N            stop after N frames (with --seconds: whichever comes first)\n"
        "  --fps F               fixed frame rate, 1 to 1000 (default 60)\n"
        "  --seed N              seed of the random source (0 to 4294967295)\n"
        "  --trace FILE          write a JSON-lines trace to FILE, or to standard output for -\n"
        "  --input FILE          play a JSON timeline of touches, pointer moves and keys\n"
        "  --scene NAME          start from the build list's scene NAME instead of the first\n"
        "  --record FILE         record the session to FILE: the player's input with its frames, the seed,\n"
        "                        the frame rate, the frame times of a window, the build list's hash\n"
        "  --replay FILE         play a recorded session again, frame for frame, headless or in a window;\n"
        "                        warns when the build list is not the recorded one\n"
        "  --watch               when the running scene's file or a template it uses is saved, restart the\n"
        "                        run from its first scene (preferences kept); a file that does not validate\n"
        "                        shows its error on screen and leaves the scene running\n";
    return usage;
}

}  // namespace Engine
