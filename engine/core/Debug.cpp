/*
 * Sends log lines to their destination. The Log functions only choose a level, and LogException
 * also joins its text; all of them end in Write. Write copies the line to an open trace, then
 * hands it to exactly one receiver: the active capture, else the custom sink, else stderr.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/LogCapture.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// can already log or set a sink.
Debug::Sink& CustomSink() {
    static Debug::Sink sink;
    return sink;
}

void WriteToStderr(LogLevel level, std::string_view message) {
    const std::string_view prefix = level == LogLevel::Info      ? "[info] "
                                    : level == LogLevel::Warning ? "[warning] "
                                                                 : "[error] ";
    std::fwrite(prefix.data(), 1, prefix.size(), stderr);
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators, which WriteToStderr labels as an error too.
    return "error";
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::LogException(const std::exception& exception, std::string_view context) {
    if (context.empty()) {
        Write(LogLevel::Error, exception.what());
        return;
    }
    // The context "event listener" and what() "no target" give "event listener: no target".
    std::string line(context);
    line += ": ";
    line += exception.what();
    Write(LogLevel::Error, line);
}

void Debug::Write(LogLevel level, std::string_view message) {
    if (Trace::IsOpen()) {
        Trace::Write("log", {{"level", LogLevelName(level)}, {"message", message}});
    }
    // A live capture keeps the line from the sink and stderr, but the trace already has it.
    if (LogCapture* capture = LogCapture::Active()) {
        capture->Record(level, message);
    } else if (const Sink& sink = CustomSink()) {
        sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

void Debug::SetSink(Sink sink) { CustomSink() = std::move(sink); }

}  // namespace Engine
