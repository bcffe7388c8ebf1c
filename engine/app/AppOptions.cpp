#include "engine/app/AppOptions.h"

#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "engine/core/OptionReader.h"

namespace Engine {
namespace {

double NonNegative(const OptionReader& reader, std::string_view text, bool allowZero) {
    const double value = reader.Number<double>(text);
    if (!std::isfinite(value) || value < 0.0 || (!allowZero && value == 0.0)) {
        reader.Fail("is out of range: " + std::string(text));
    }
    return value;
}

// The option's value, which must not be empty (a file or scene name).
std::string NonEmptyValue(OptionReader& reader, const char* what) {
    std::string file(reader.Value());
    if (file.empty()) reader.Fail(std::string("needs ") + what);
    return file;
}

}  // namespace

AppOptions AppOptions::Parse(std::span<const std::string_view> arguments) {
    AppOptions options;
    OptionReader reader(arguments);
    while (reader.Next()) {
        const std::string_view name = reader.Name();
        if (name == "--help" || name == "-h") {
            reader.NoValue();
            options.help = true;
        } else if (name == "--headless") {
            reader.NoValue();
            options.headless = true;
        } else if (name == "--seconds") {
            options.seconds = NonNegative(reader, reader.Value(), true);
        } else if (name == "--frames") {
            const auto frames = reader.Number<std::int64_t>(reader.Value());
            if (frames < 0) reader.Fail("is out of range");
            options.frames = frames;
        } else if (name == "--fps") {
            options.fps = NonNegative(reader, reader.Value(), false);
        } else if (name == "--seed") {
            options.seed = reader.Number<std::uint32_t>(reader.Value());
        } else if (name == "--trace") {
            options.trace = NonEmptyValue(reader, "a file name or -");
        } else if (name == "--input") {
            options.input = NonEmptyValue(reader, "a file name");
        } else if (name == "--scene") {
            options.scene = NonEmptyValue(reader, "a scene name");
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
        "  --input FILE          play a JSON timeline of touches, pointer moves and keys\n"
        "  --scene NAME          start from the build list's scene NAME instead of the first\n";
    return usage;
}

}  // namespace Engine
