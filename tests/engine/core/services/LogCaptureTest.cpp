/*
 * Sends lines through Debug's log functions and checks where they end up. The innermost live
 * LogCapture takes them, and with none alive they go to the function given to Debug::SetSink.
 * Captures nest by scope, so leaving a block hands logging back to the capture outside it.
 */
#include "engine/core/LogCapture.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

TEST(LogCaptureTest, RecordsEveryLevelInOrder) {
    LogCapture capture;
    Debug::Log("starting");
    Debug::LogWarning("low fuel");
    Debug::LogError("engine failure");
    Debug::LogException(std::runtime_error("bad data"), "Loading level 3");
    Debug::LogException(std::runtime_error("plain"));

    // Stops the test on a wrong count, since the lines below index up to entry 4.
    ASSERT_EQ(capture.Entries().size(), 5u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.Entries()[0].message, "starting");
    EXPECT_EQ(capture.Entries()[3].message, "Loading level 3: bad data");
    EXPECT_EQ(capture.Entries()[4].message, "plain");
    EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    // One LogError and two LogException calls: exceptions are recorded at Error level.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "fuel"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "fuel"));
}

TEST(LogCaptureTest, InnermostCaptureReceivesAndOuterResumes) {
    LogCapture outer;
    {
        LogCapture inner;
        Debug::Log("inner line");
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    Debug::Log("outer line");
    // A size of 1 also shows that "inner line" was not passed on to the outer capture.
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Entries()[0].message, "outer line");
}

TEST(LogCaptureTest, SinkReceivesLinesWhenNothingCaptures) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    Debug::SetSink([&](LogLevel level, std::string_view message) { lines.emplace_back(level, std::string(message)); });
    Debug::LogWarning("to the sink");
    {
        LogCapture capture;
        Debug::Log("captured");
    }
    // The sink refers to the local `lines`, so it must be removed before this test returns.
    Debug::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::Warning);
    EXPECT_EQ(lines[0].second, "to the sink");
}

}  // namespace
}  // namespace Engine
