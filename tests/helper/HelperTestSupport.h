#pragma once
// Shared by the framework core tests: a fixture with a clean world, the engine's services, an
// empty preference store in memory, a seeded random source and the trace of the test in memory;
// and a scene made from JSON text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Routine.h"
#include "helper/ui/FaderUI.h"

namespace Vesk::Helper::Testing {

class HelperTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The trace lines of that event written so far, in order.
    std::vector<nlohmann::json> TraceEvents(std::string_view event) const;

    Engine::MemoryPrefsStore* prefs_ = nullptr;

private:
    std::ostringstream trace_;
};

// Runs routines for a test.
class RoutineRunner : public Engine::Component {};

// Waits for the routine and then stamps the game time at which it ended.
Engine::Routine AwaitAndStamp(Engine::Routine routine, double& endedAt);

// A fader on its own full-screen canvas, open (transparent, letting touches through).
UI::FaderUI& MakeFader(const std::string& name = "Fader");

// The objects of a scene file's text, made in the current scene (they wake at once).
std::vector<Engine::GameObject*> LoadSceneText(std::string_view json);

}  // namespace Vesk::Helper::Testing
