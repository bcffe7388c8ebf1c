/*
 * Turns a float into a double by formatting its shortest text and parsing that back.
 */
#include "engine/core/PrefsStore.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine {

double ShortestDouble(float value) {
    const std::string text = fmt::format("{}", value);
    double result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

}  // namespace Engine
