/*
 * Puts the engine's shared static state into a known condition before each HUD test and resets it
 * afterwards, and turns the captured trace into JSON that tests can query. SetUp points the trace
 * at the fixture's own string stream, and running frames lets the engine write to it. The queries
 * parse the whole text again on every call, so one made after more frames also sees the newer
 * lines.
 */
#include "HudTestSupport.h"

#include <memory>

#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Screen.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/AirRadarIndicator.h"
#include "tests/support/TestEngine.h"

namespace GameTesting {

namespace {

constexpr std::uint32_t kSeed = 12345;

}  // namespace

void HudTest::SetUp() {
    Engine::Runtime::Reset();
    Engine::TemplateLibrary::Clear();
    Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    Engine::Random::InitState(kSeed);
    Engine::PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>());
    AirRadarIndicator::Tutorial = false;
    Engine::Trace::Open(trace_);
}

void HudTest::TearDown() {
    Engine::Testing::RestartEngine();
    Engine::TemplateLibrary::Clear();
    // The trace was opened on the member stream trace_, so it is closed here, while that stream
    // still exists.
    Engine::Trace::Close();
    Engine::PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>());
    AirRadarIndicator::Tutorial = false;
}

void HudTest::RunFrames(int frames) { Engine::Runtime::RunFrames(frames); }

void HudTest::RunSeconds(double seconds) { Engine::Runtime::RunSeconds(seconds); }

std::int64_t HudTest::Frame() { return Engine::Time::FrameCount(); }

std::vector<nlohmann::json> HudTest::Events(std::string_view event) const {
    std::vector<nlohmann::json> found;
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) {
        // A line that isn't valid JSON throws here, as does one without "event" in the next check,
        // so a malformed trace fails the test instead of being skipped.
        nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.at("event") == event) {
            found.push_back(std::move(entry));
        }
    }
    return found;
}

std::vector<std::string> HudTest::EventNames() const {
    std::vector<std::string> names;
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) {
        names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    }
    return names;
}

std::int64_t HudTest::FrameOf(std::string_view event) const {
    const std::vector<nlohmann::json> found = Events(event);
    return found.empty() ? -1 : found.front().at("frame").get<std::int64_t>();
}

}  // namespace GameTesting
