/*
 * Tells the field system the names and limits of the fields in the test components and data
 * objects, and resets the engine around each scene test. The Describe methods pair a name with a
 * member, and nested data objects bring tables of their own. SetUp clears shared engine state and
 * points Resources at the "good" data folder; TearDown clears again and puts the earlier folder
 * back. In between, tests look up living objects through World, while fraction fields are parsed
 * by the reader at the end.
 */
#include "SceneTestSupport.h"

#include <sstream>

#include "engine/core/AssetRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateLibrary.h"
#include "tests/support/TestEngine.h"

namespace Engine::Testing {

ENGINE_REGISTER_COMPONENT(SceneTestJet)
ENGINE_REGISTER_COMPONENT(SceneTestRadar)
ENGINE_REGISTER_COMPONENT(SceneTestSpawner)

void SceneTestJet::Describe(FieldTable& table) {
    table.Add("speed", &SceneTestJet::speed)
        .Add("ammo", &SceneTestJet::ammo)
        .Add("armed", &SceneTestJet::armed)
        .Add("callSign", &SceneTestJet::callSign)
        .Add("mode", &SceneTestJet::mode)
        .Add("offset", &SceneTestJet::offset)
        .Add("tint", &SceneTestJet::tint)
        .Add("heat", &SceneTestJet::heat)
        .Add("waypoints", &SceneTestJet::waypoints)
        .Add("flares", &SceneTestJet::flares)
        .Add("target", &SceneTestJet::target)
        .Add("wingman", &SceneTestJet::wingman)
        .Add("anchor", &SceneTestJet::anchor)
        .Add("escorts", &SceneTestJet::escorts)
        .Add("engineSound", &SceneTestJet::engineSound);
}

void SceneTestRadar::Describe(FieldTable& table) {
    table.Add("range", &SceneTestRadar::range)
        .Add("tracked", &SceneTestRadar::tracked)
        .Add("levels", &SceneTestRadar::levels)
        .Add("opaque", &SceneTestRadar::opaque);
}

void SceneTestGrowth::Describe(DataTable<SceneTestGrowth>& table) {
    table.Add("rate", &SceneTestGrowth::rate)
        .Add("steps", &SceneTestGrowth::steps, FieldLimit::Between(0, 1000))
        .Add("share", &SceneTestGrowth::share);
}

void SceneTestGroup::Describe(DataTable<SceneTestGroup>& table) {
    table.Add("name", &SceneTestGroup::name)
        .Add("templates", &SceneTestGroup::templates)
        .Add("growth", &SceneTestGroup::growth);
}

void SceneTestSpawn::Describe(DataTable<SceneTestSpawn>& table) {
    // The rule sees the whole spawn, so it can test the value against the others if needed: a
    // delay of 0 passes, -0.5 does not.
    table.Add("enemy", &SceneTestSpawn::enemy)
        .Add("point", &SceneTestSpawn::point)
        .Add("pilot", &SceneTestSpawn::pilot)
        .Add("delay", &SceneTestSpawn::delay)
        .Require<SceneTestSpawn>(
            "delay", [](const SceneTestSpawn& spawn) { return spawn.delay >= 0.0f; },
            "a spawn cannot come before the level starts");
}

void SceneTestSpawner::Describe(FieldTable& table) {
    table.Add("groups", &SceneTestSpawner::groups)
        .Add("growth", &SceneTestSpawner::growth)
        .Add("spawns", &SceneTestSpawner::spawns)
        .Add("odds", &SceneTestSpawner::odds);
}

// An absolute path (AC_TEST_DATA_DIR is tests/engine/data), so that tests find it from any working
// folder; __FILE__ may be relative to the build folder.
std::filesystem::path SceneTestData() {
    // parent_path() drops the last component, so tests/engine/data becomes tests/engine before
    // scene/data is added. A trailing slash in the macro would change that, as only the slash
    // would be dropped.
    return std::filesystem::path(AC_TEST_DATA_DIR).parent_path() / "scene" / "data";
}

void SceneTest::SetUp() {
    Runtime::Reset();
    TemplateLibrary::Clear();
    AssetRegistry::Clear();
    // The counter is static and outlives each jet, so without this a test would also count jets
    // woken by earlier tests.
    SceneTestJet::awakened = 0;
    // Must be read before SetRoot, or TearDown would restore the test folder instead of the
    // earlier one.
    previousRoot_ = Resources::Root();
    Resources::SetRoot(SceneTestData() / "good");
}

void SceneTest::TearDown() {
    Engine::Testing::RestartEngine();
    TemplateLibrary::Clear();
    AssetRegistry::Clear();
    Resources::SetRoot(previousRoot_);
}

// Returns plain pointers that own nothing; they must not be used once World has let go of the
// objects. Empty entries and destroyed objects still in the list are skipped.
std::vector<GameObject*> SceneTest::LiveObjects() {
    std::vector<GameObject*> live;
    for (const auto& object : World::Instance().Objects()) {
        if (object && object->IsAlive()) {
            live.push_back(object.get());
        }
    }
    return live;
}

// With duplicate names the first one in World's order wins; the result is null when no living
// object matches.
GameObject* SceneTest::LiveObjectNamed(const std::string& name) {
    for (GameObject* object : LiveObjects()) {
        if (object->Name() == name) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace Engine::Testing

void Engine::FieldJson<Engine::Testing::SceneTestFraction>::Read(const nlohmann::json& value,
                                                                 Engine::Testing::SceneTestFraction& field,
                                                                 FieldReadContext&) {
    Testing::SceneTestFraction read;
    char slash = 0;
    // A value that is not a string becomes empty text, so the first extraction fails and it takes
    // the same error path as malformed text.
    std::istringstream text(value.is_string() ? value.get<std::string>() : std::string());
    // Reading the last number up to the end of the text sets eof, so "3/4" passes while "3/4x" and
    // "3/4 " fail. Spaces before a number or the slash are skipped, so "3 / 4" passes too. "3/0"
    // is refused.
    if (!(text >> read.numerator >> slash >> read.denominator) || slash != '/' || read.denominator == 0 ||
        !text.eof()) {
        FieldJsonDetail::ThrowExpected("a fraction such as \"3/4\"", value);
    }
    // Assigned last, so a throw leaves the field as it was. Nothing is reduced: "6/8" stays 6 and
    // 8 and does not compare equal to "3/4".
    field = read;
}
