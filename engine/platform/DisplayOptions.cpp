/*
 * Walks the argument list once, storing the display options in a DisplayOptions and collecting
 * everything else, in order, for the next parser. Each value is checked as it is met, and the
 * first bad one leaves through Bad as an exception naming its option. The caller's list is
 * replaced only after the whole walk has succeeded.
 */
#include "engine/platform/DisplayOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Exceptions.h"
#include "engine/core/OptionReader.h"

namespace Engine {
namespace {

[[noreturn]] void Bad(std::string_view option, const std::string& why) {
    throw Base::ArgumentException("error: " + std::string(option) + " " + why, std::string(option));
}

// Returns 0 for anything but a whole number from 1 to 16384, so callers can use 0 as the failure
// mark. from_chars stops at the first character it cannot use, hence the check on stop: "540px" is
// refused rather than read as 540.
int ParseSide(std::string_view text) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || stop != text.data() + text.size() || value <= 0 || value > 16384) {
        return 0;
    }
    return value;
}

void ParseWindow(std::string_view text, DisplayOptions& options) {
    const std::size_t x = text.find('x');
    // Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is no
    // number.
    const int width = x == std::string_view::npos ? 0 : ParseSide(text.substr(0, x));
    const int height = x == std::string_view::npos ? 0 : ParseSide(text.substr(x + 1));
    if (width == 0 || height == 0) {
        Bad("--window", "needs WIDTHxHEIGHT in pixels, not \"" + std::string(text) + "\"");
    }
    options.width = width;
    options.height = height;
}

ScreenshotRequest ParseScreenshot(std::string_view text) {
    // Only the first colon separates, so the file name may hold more of them: "1.5:a:b.png" gives
    // 1.5 and "a:b.png".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 >= text.size()) {
        Bad("--screenshot", "needs TIME:FILE, not \"" + std::string(text) + "\"");
    }
    const std::string_view time = text.substr(0, colon);
    double seconds = 0.0;
    const auto [stop, error] = std::from_chars(time.data(), time.data() + time.size(), seconds);
    // from_chars accepts "inf" and "nan", so finiteness needs its own test; a NaN would also break
    // the ordering that Extract's binary search relies on.
    if (time.empty() || error != std::errc() || stop != time.data() + time.size() || !std::isfinite(seconds) ||
        seconds < 0.0) {
        Bad("--screenshot", "needs a time in seconds, not \"" + std::string(time) + "\"");
    }
    return {seconds, std::string(text.substr(colon + 1))};
}

}  // namespace

DisplayOptions DisplayOptions::Extract(std::vector<std::string_view>& arguments) {
    DisplayOptions options;
    std::vector<std::string_view> rest;
    OptionReader reader(arguments);
    while (reader.Next()) {
        const std::string_view name = reader.Name();
        if (name == "--window") {
            ParseWindow(reader.Value(), options);
        } else if (name == "--fullscreen") {
            reader.NoValue();
            options.fullScreen = true;
        } else if (name == "--fixed-step") {
            reader.NoValue();
            options.fixedStep = true;
        } else if (name == "--screenshot") {
            // Kept in order of time; requests for the same time keep their order.
            ScreenshotRequest request = ParseScreenshot(reader.Value());
            // Finds the first request with a strictly later time: a new 2 among 1, 2, 3 goes in
            // just before the 3.
            const auto later =
                std::upper_bound(options.screenshots.begin(), options.screenshots.end(), request.gameTime,
                                 [](double time, const ScreenshotRequest& other) { return time < other.gameTime; });
            options.screenshots.insert(later, std::move(request));
        } else {
            rest.push_back(reader.Argument());
        }
    }
    arguments = std::move(rest);
    return options;
}

std::string DisplayOptions::Usage() {
    return "  --window WxH          window size in pixels (default 540x960)\n"
           "  --fullscreen          start in full screen (F11 toggles, F12 saves a screenshot)\n"
           "  --screenshot T:FILE   write the frame shown at game time T to FILE (PNG; repeatable)\n"
           "  --fixed-step          every frame advances the game by the frame time of --fps, whatever the clock\n";
}

}  // namespace Engine
