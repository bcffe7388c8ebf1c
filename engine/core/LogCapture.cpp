/*
 * Keeps log lines in memory, with live captures forming a stack linked through outer_ and
 * activeCapture pointing at its top.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace Engine {
namespace {
LogCapture* activeCapture = nullptr;
}

LogCapture::LogCapture() : outer_(activeCapture) { activeCapture = this; }

// Captures must end in reverse order of creation, since the saved pointer is put back without
// checking which capture is active.
LogCapture::~LogCapture() { activeCapture = outer_; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        // An empty text matches any entry of the level.
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

LogCapture* LogCapture::Active() { return activeCapture; }

void LogCapture::Record(LogLevel level, std::string_view message) { entries_.push_back({level, std::string(message)}); }

}  // namespace Engine
