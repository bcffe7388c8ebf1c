#pragma once
// The debug log. Every line goes to the sink (stderr with a level prefix unless replaced), or to
// the innermost live LogCapture instead, and also to the trace as a "log" event.
#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/LogCapture.h"
#include "engine/core/LogLevel.h"

namespace Engine {

class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Debug() = delete;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs an error "context: what()" (just what() when context is empty).
    static void LogException(const std::exception& exception, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message);

    // Replaces where lines go; an empty sink restores the default (stderr).
    static void SetSink(Sink sink);
};

}  // namespace Engine
