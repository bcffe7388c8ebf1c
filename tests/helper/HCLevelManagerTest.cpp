/*
 * Checks how the level manager turns a saved counter into a level template: the counter itself
 * while it is below the number of templates, a random draw beyond that, and a fixed index when a
 * level is forced. MakeManager builds a manager from scene text, and the two choice helpers repeat
 * a run over many seeds and count the picks. The counter lives in PlayerPrefs, so a test has to
 * set it before Init reads it. Bad configurations are judged by the log and by the trace of
 * created objects.
 */
#include "helper/HCLevelManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/LogCapture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;

class HCLevelManagerTest : public HelperTest {
protected:
    // A manager placed in the scene with the first `templates` test levels and the extra fields
    // (JSON members, each with a leading comma).
    static HCLevelManager& MakeManager(int templates, const std::string& extraFields = "") {
        std::string list;
        for (int i = 0; i < templates; ++i) {
            // The separator goes before each item except the first, so two templates give level0
            // and level1 with one comma between them, and zero templates give an empty array.
            list += fmt::format("{}{{\"template\": \"levels/level{}\"}}", i == 0 ? "" : ", ", i);
        }
        // Doubled braces are fmt's escape for literal JSON braces. The two single pairs take the
        // template list and the extra fields, whose leading comma continues the "fields" object
        // after the array.
        const auto objects =
            LoadSceneText(fmt::format(R"({{"objects": [{{"id": "manager", "components": [{{"type": "HCLevelManager",)"
                                      R"( "fields": {{"_levelPrefabs": [{}]{}}}}}]}}]}})",
                                      list, extraFields));
        return *objects.front()->GetComponent<HCLevelManager>();
    }

    // The template chosen at start-up by a fresh manager (a new run) over many seeded runs.
    std::map<int, int> StartUpChoices(int templates, int runs) {
        std::map<int, int> counts;
        for (int seed = 1; seed <= runs; ++seed) {
            // A seed per run varies the draw from run to run while the totals stay the same each
            // time the test is executed.
            Engine::Random::InitState(static_cast<std::uint32_t>(seed));
            HCLevelManager& manager = MakeManager(templates);
            manager.Init();
            ++counts[manager.GetLevelIndex()];
            // The manager is a singleton, so it is destroyed at once; otherwise the next pass
            // would make a duplicate instead of a fresh manager.
            GameObject::DestroyImmediate(manager.GameObject());
        }
        return counts;
    }

    // The template chosen by the first LevelUp of a fresh manager over many seeded runs.
    std::map<int, int> LevelUpChoices(int templates, int runs, int savedCounter) {
        std::map<int, int> counts;
        for (int seed = 1; seed <= runs; ++seed) {
            // LevelUp saves the advanced counter, so it is put back for each run. Without this, a
            // start at 7 would become 8 in the second run and go on growing.
            PlayerPrefs::SetInt(HCLevelManager::LevelKey, savedCounter);
            Engine::Random::InitState(static_cast<std::uint32_t>(seed));
            HCLevelManager& manager = MakeManager(templates);
            manager.Init();
            manager.LevelUp();
            ++counts[manager.GetLevelIndex()];
            GameObject::DestroyImmediate(manager.GameObject());
        }
        return counts;
    }
};

TEST_F(HCLevelManagerTest, FirstRunPlaysTemplateZeroAtItsOwnPlacementAndReadsTheCounterOnce) {
    HCLevelManager& manager = MakeManager(5);
    manager.Init();
    // The repeated call is deliberate: the single "level_counter_read" event expected below shows
    // that the second Init does not read the counter again.
    manager.Init();
    EXPECT_EQ(manager.GetGlobalLevelIndex(), 0);
    manager.GenerateCurrentLevel();
    ASSERT_TRUE(manager.GetCurrentLevel());
    const Engine::Transform& level = manager.GetCurrentLevel()->Transform();
    EXPECT_EQ(level.GameObject().Name(), "Level0(Clone)");
    EXPECT_EQ(level.Position(), Engine::Vector3(0, 0, 10));
    EXPECT_EQ(level.Parent(), nullptr);
    const auto reads = TraceEvents("level_counter_read");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0]["key"], "HCLevel");
    EXPECT_EQ(reads[0]["value"], 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(HCLevelManager::LevelKey)) << "reading writes nothing";
}

TEST_F(HCLevelManagerTest, ThreeLevelUpsWithFiveTemplatesSaveThreeAndPlayTemplateThree) {
    HCLevelManager& manager = MakeManager(5);
    manager.Init();
    // The counter goes from 0 to 3, which is still below the five templates, so it serves directly
    // as the template index.
    for (int i = 0; i < 3; ++i) {
        manager.GenerateCurrentLevel();
        manager.LevelUp();
    }
    EXPECT_EQ(PlayerPrefs::GetInt(HCLevelManager::LevelKey), 3);
    EXPECT_EQ(manager.GetGlobalLevelIndex(), 3);
    manager.GenerateCurrentLevel();
    EXPECT_EQ(manager.GetCurrentLevel()->Name(), "Level3(Clone)");
    // A frame passes before the count so that the replaced levels have left the world.
    Engine::Runtime::Step();
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Engine::Transform>().size(), 2u)
        << "each new level replaces the last: the manager and one level remain";
}

TEST_F(HCLevelManagerTest, PastTheTemplatesStartUpDrawsFromAllButTheLastTwo) {
    PlayerPrefs::SetInt(HCLevelManager::LevelKey, 7);
    // Counter 7 is past the five templates, so the draw covers 0 to 2. An even draw gives each
    // about 300 / 3 = 100 picks, and the bound of 70 leaves room for chance.
    const std::map<int, int> counts = StartUpChoices(5, 300);
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [index, count] : counts) {
        SCOPED_TRACE(index);
        EXPECT_LE(index, 2);
        EXPECT_GT(count, 70);
    }
}

TEST_F(HCLevelManagerTest, PastTheTemplatesLevelUpSavesAndDrawsFromAllButTheLast) {
    // Here the draw covers 0 to 3, again about 400 / 4 = 100 picks each. The saved value is 8 and
    // not 407 because every run starts from 7 again.
    const std::map<int, int> counts = LevelUpChoices(5, 400, 7);
    EXPECT_EQ(PlayerPrefs::GetInt(HCLevelManager::LevelKey), 8);
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [index, count] : counts) {
        SCOPED_TRACE(index);
        EXPECT_LE(index, 3);
        EXPECT_GT(count, 70);
    }
}

TEST_F(HCLevelManagerTest, TooFewTemplatesForTheDrawPlayTemplateZero) {
    PlayerPrefs::SetInt(HCLevelManager::LevelKey, 5);
    // Two templates less the last two, or one less the last one, leave nothing to draw from, so
    // all 20 runs fall back to template 0.
    EXPECT_EQ(StartUpChoices(2, 20), (std::map<int, int>{{0, 20}}));
    EXPECT_EQ(LevelUpChoices(1, 20, 3), (std::map<int, int>{{0, 20}}));
}

TEST_F(HCLevelManagerTest, AForcedLevelIsPlayedAndNeverAdvancedOrSaved) {
    PlayerPrefs::SetInt(HCLevelManager::LevelKey, 4);
    HCLevelManager& manager = MakeManager(5, R"(, "_forceLevel": true, "_levelIndex": 2)");
    manager.Init();
    EXPECT_EQ(manager.GetGlobalLevelIndex(), 2);
    manager.LevelUp();
    EXPECT_EQ(manager.GetGlobalLevelIndex(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(HCLevelManager::LevelKey), 4);
    // LevelUp on a forced level must not write even an unchanged counter, since that would add a
    // second event.
    EXPECT_EQ(TraceEvents("pref_set").size(), 1u) << "only the test's own write";
    manager.GenerateCurrentLevel();
    EXPECT_EQ(manager.GetCurrentLevel()->Name(), "Level2(Clone)");
}

TEST_F(HCLevelManagerTest, ABadConfigurationLogsOneErrorAndGeneratesNothing) {
    struct Case {
        const char* name;
        int templates;
        const char* fields;
        const char* error;
    };
    // With five templates the valid indexes are 0 to 4, so 5 and -1 are the nearest wrong values
    // on either side.
    for (const Case& c : {
             Case{"no templates", 0, "", "has no level templates"},
             Case{"forced index past the templates", 5, R"(, "_forceLevel": true, "_levelIndex": 5)", "outside"},
             Case{"forced negative index", 5, R"(, "_forceLevel": true, "_levelIndex": -1)", "outside"},
         }) {
        SCOPED_TRACE(c.name);
        HCLevelManager& manager = MakeManager(c.templates, c.fields);
        // Counted after the manager itself was made, so only an object created by Init or
        // GenerateCurrentLevel could raise the number.
        const std::size_t created = TraceEvents("created").size();
        const LogCapture log;
        manager.Init();
        manager.GenerateCurrentLevel();
        // One error covers both calls: Init and GenerateCurrentLevel must not each report the same
        // fault.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_FALSE(manager.GetCurrentLevel());
        EXPECT_EQ(TraceEvents("created").size(), created);
        GameObject::DestroyImmediate(manager.GameObject());
    }
}

TEST_F(HCLevelManagerTest, ABareManagerCreatedByNameCannotGenerateALevel) {
    // With no manager in the world, Instance() creates one that has no scene fields, and so no
    // templates.
    HCLevelManager& manager = HCLevelManager::Instance();
    EXPECT_EQ(manager.Name(), "HCLevelManager");
    const LogCapture log;
    manager.Init();
    manager.GenerateCurrentLevel();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(manager.GetCurrentLevel());
}

TEST_F(HCLevelManagerTest, ANegativeSavedCounterReadsAsZeroWithAWarning) {
    // A counter of -3 would be no valid template index; it is taken as 0, which selects template
    // 0.
    PlayerPrefs::SetInt(HCLevelManager::LevelKey, -3);
    HCLevelManager& manager = MakeManager(5);
    const LogCapture log;
    manager.Init();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(manager.GetGlobalLevelIndex(), 0);
    EXPECT_EQ(manager.GetLevelIndex(), 0);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
