/*
 * Builds and takes down the engine state that the helper tests share, and makes the small scenes
 * they need. SetUp resets the global services and points the trace at a stream owned by the
 * fixture; TraceEvents later parses that stream, and TearDown detaches it and puts other defaults
 * in place. A derived fixture has to call both base steps.
 */
#include "tests/helper/HelperTestSupport.h"

#include <memory>

#include "engine/app/EngineServices.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace Vesk::Helper::Testing {

void HelperTest::SetUp() {
    Engine::Runtime::Reset();
    Engine::EngineServices::Install();
    Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    auto store = std::make_unique<Engine::MemoryPrefsStore>();
    // The raw pointer is taken before the store is moved away. PlayerPrefs then owns the store, so
    // prefs_ is good only until TearDown replaces it.
    prefs_ = store.get();
    Engine::PlayerPrefs::UseStore(std::move(store));
    Engine::Random::InitState(7);
    Engine::Resources::SetRoot(AC_TEST_DATA_DIR);
    Engine::Trace::Open(trace_);
}

void HelperTest::TearDown() {
    Engine::Testing::RestartEngine();
    // The trace writes into trace_, a member of the fixture, so it has to be closed before the
    // fixture is destroyed.
    Engine::Trace::Close();
    Engine::TemplateLibrary::Clear();
    Engine::Resources::SetRoot(AC_ASSETS_DIR);
    Engine::PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>());
}

std::vector<nlohmann::json> HelperTest::TraceEvents(std::string_view event) const {
    std::vector<nlohmann::json> found;
    // Works on a copy of the text, so reading leaves the live trace as it is. A line that is not
    // JSON, or has no "event" member, throws and fails the test.
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.at("event") == event) {
            found.push_back(std::move(entry));
        }
    }
    return found;
}

// The routine is taken by value, so it lives in the coroutine's frame while it is awaited. endedAt
// is a reference and must outlive the wait.
Engine::Routine AwaitAndStamp(Engine::Routine routine, double& endedAt) {
    co_await std::move(routine);
    endedAt = Engine::Time::GameTimeAsDouble();
}

UI::FaderUI& MakeFader(const std::string& name) {
    Engine::GameObject& canvas = Engine::GameObject::Create(name);
    canvas.AddComponent<Engine::Canvas>();
    auto& fader = canvas.AddComponent<UI::FaderUI>();
    Engine::GameObject& cover = Engine::GameObject::Create(name + " Image");
    cover.Transform().SetParent(&canvas.Transform());
    auto& rect = cover.AddComponent<Engine::RectTransform>();
    // Anchors from corner to corner with a zero size delta stretch the cover over its whole
    // parent.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = cover.AddComponent<Engine::Image>();
    image.SetColor(Engine::Color(0, 0, 0, 0));
    image.SetRaycastTarget(false);
    fader.faderImage = image;
    return fader;
}

std::vector<Engine::GameObject*> LoadSceneText(std::string_view json) {
    return Engine::SceneFileLoader::LoadScene(
        Engine::SceneFile::Parse("test scene", json, Engine::SceneFile::Kind::Scene));
}

}  // namespace Vesk::Helper::Testing
