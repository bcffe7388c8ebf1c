#pragma once
// Records the log lines written while it is alive instead of printing them (for tests).
// Captures nest: the innermost live one receives the lines.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogLevel.h"

namespace Engine {

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Whether a line of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

    // The innermost live capture, or null. Used by Debug.
    static LogCapture* Active();
    void Record(LogLevel level, std::string_view message);

private:
    std::vector<LogEntry> entries_;
    LogCapture* outer_;
};

}  // namespace Engine
