// The whole game headless, from the start-up scene through the shipped Main scene and level
// templates, played by no input, by the bot or by taps, and checked from the trace.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "HudTestSupport.h"
#include "engine/app/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/scene/BuildList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AirCombatManager.h"
#include "game/AutoPilot.h"
#include "game/LevelReport.h"
#include "game/PlayScreen.h"

namespace {

// The length of one frame at the 60 frames per second the tests step at. Time checks allow an
// error of one frame plus a small margin.
constexpr double kFrame = 1.0 / 60.0;

// Starts each test at scene 0 of the build list and judges the run by its trace. The base SetUp
// comes first, so the trace is already open when that scene loads: its scene_load is entry 0 and
// Main's is entry 1.
class PlaythroughTest : public GameTesting::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Engine::EngineServices::Install();
        Engine::BuildList::Install();
        Engine::SceneManager::LoadSceneNow(0);
    }

    void TearDown() override {
        HudTest::TearDown();
        Engine::SceneManager::Reset();
    }

    // The bot, on an object that survives scene loads.
    static Engine::GameObject& StartBot() {
        Engine::GameObject& bot = Engine::GameObject::Create("Bot");
        Engine::Object::DontDestroyOnLoad(bot);
        bot.AddComponent<AutoPilot>();
        return bot;
    }

    // Runs half a second at a time until the trace holds `count` such events; fails the test
    // after `seconds`.
    void RunUntil(std::string_view event, double seconds, std::size_t count = 1) {
        // The trace is searched before each step, so an event that is already there returns
        // without running a frame. Because of the half-second steps, the game can be up to half a
        // second past the event on return; tests that need an exact moment work it out from
        // TimeOf.
        for (double run = 0.0; run < seconds; run += 0.5) {
            if (Events(event).size() >= count) return;
            RunSeconds(0.5);
        }
        // This failure doesn't end the test: the caller carries on with its remaining checks.
        ADD_FAILURE() << "no " << count << " \"" << event << "\" within " << seconds << " s";
    }

    double TimeOf(std::string_view event, std::size_t index = 0) const {
        const auto events = Events(event);
        // The index counts from 0, and -1 stands for an event that hasn't happened that many
        // times.
        return index < events.size() ? events[index].at("t").get<double>() : -1.0;
    }

    // The writes of the level counter (the first run also stores its language).
    std::vector<nlohmann::json> LevelWrites() const {
        std::vector<nlohmann::json> writes;
        for (const auto& write : Events("pref_set")) {
            if (write.at("key") == "HCLevel") writes.push_back(write);
        }
        return writes;
    }

    // The player jet wakes with the game scene, in the frame after its load.
    double JetFirstFrameTime() const { return TimeOf("level_instantiated"); }

    // The HUD's level caption.
    static std::string LevelCaption() {
        // Require throws when the label or its text is missing, so the test fails with a message
        // instead of following a null pointer.
        const Engine::GameObject& label = GameTesting::Require(Engine::GameObject::Find("Level Label"));
        return GameTesting::Require(label.GetComponent<Engine::Text>()).GetText();
    }

    std::size_t PlayerMissiles() const {
        std::size_t count = 0;
        // Incoming missiles write missile_launched too, so the launches are told apart by who
        // fired them.
        for (const auto& launch : Events("missile_launched")) count += launch.at("by") == "Player Jet" ? 1 : 0;
        return count;
    }
};

TEST_F(PlaythroughTest, WithoutInputTheAlarmStartsAfterFourSecondsAndTheLevelIsLostFourSecondsLater) {
    RunUntil("lose_screen_shown", 15.0);

    ASSERT_EQ(Events("scene_load").size(), 2u);
    EXPECT_EQ(Events("scene_load")[1].at("name"), "Main");
    EXPECT_EQ(FrameOf("level_instantiated"), Events("scene_load")[1].at("frame").get<std::int64_t>() + 1);
    EXPECT_EQ(Events("level_instantiated")[0].at("name"), "Level01(Clone)");
    const double alarm = TimeOf("alarm_started");
    const double lost = TimeOf("lose_screen_shown");
    // Four seconds of frames, give or take the rounding of one frame.
    EXPECT_NEAR(alarm - JetFirstFrameTime(), 4.0, kFrame + 1e-4);
    // The tolerance is 1/60 + 0.0001, about 0.0168 s, so the loss has to come between about 3.983
    // and 4.017 s after the alarm.
    EXPECT_NEAR(lost - alarm, 4.0, kFrame + 1e-4);
    // A loss shows its screen in the same frame, unlike a win, whose screen follows a second
    // later.
    EXPECT_EQ(FrameOf("failed"), FrameOf("lose_screen_shown"));
    EXPECT_TRUE(Events("lock_started").empty());
    EXPECT_EQ(PlayerMissiles(), 0u);
    EXPECT_TRUE(Events("win").empty());
    // Losing leaves the counter unwritten: the key is absent, not merely zero.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("HCLevel"));
}

TEST_F(PlaythroughTest, KeepingTheEnemyCentredLocksLaunchesOneMissileAndStartsTheRadarPhaseAtTheKill) {
    StartBot();
    // The radar phase starts in the frame of the kill, so by then the trace already holds the
    // lock, the launch and the enemy_down line.
    RunUntil("radar_phase_started", 20.0);

    ASSERT_FALSE(Events("lock_success").empty());
    EXPECT_EQ(Events("lock_success")[0].at("target"), "Enemy Jet 1");
    // The fill takes a second of keeping the enemy centred; the lock sequence 1.8 s more.
    EXPECT_NEAR(TimeOf("lock_success") - TimeOf("lock_started"), 1.0, kFrame + 1e-4);
    EXPECT_NEAR(TimeOf("lock_completed") - TimeOf("lock_success"), 1.8, kFrame + 1e-4);
    // Stops the test on failure, because the checks below read the first launch.
    ASSERT_EQ(PlayerMissiles(), 1u);
    // The missile leaves in the very frame that completes the lock, about 1.0 + 1.8 = 2.8 s after
    // lock_started.
    EXPECT_EQ(FrameOf("missile_launched"), FrameOf("lock_completed"));
    EXPECT_EQ(Events("missile_launched")[0].at("target"), "Enemy Jet 1");
    EXPECT_EQ(Events("enemy_down")[0].at("name"), "Enemy Jet 1");
    EXPECT_EQ(FrameOf("radar_phase_started"), FrameOf("enemy_down"));
    EXPECT_TRUE(Events("lose").empty());
}

TEST_F(PlaythroughTest, TappingTheIncomingBlipDestroysTheMissileAndTheWinScreenShowsTheBadgeHalfFilled) {
    StartBot();
    RunUntil("win", 40.0);
    // RunUntil may return late, so the wait below is counted from the win's own time. A win at
    // 30.2 s noticed at 30.5 s leaves 2.0 s, less half a frame.
    const double win = TimeOf("win");
    // Half a frame short of 2.3 s after the win: the frame that reaches it is the next one.
    RunSeconds(win + 2.3 - Engine::Time::GameTimeAsDouble() - 0.5 * kFrame);
    RunFrames(1);

    const auto taps = Events("blip_tapped");
    ASSERT_FALSE(taps.empty());
    EXPECT_EQ(taps[0].at("target"), "Incoming Missile 1");
    // Both names have to match within one line. The lines of other destroyed missiles don't
    // matter, whatever their number or order.
    bool incomingDestroyedInTheAir = false;
    for (const auto& destroyed : Events("missile_destroyed")) {
        incomingDestroyedInTheAir |=
            destroyed.at("name") == "Incoming Missile 1" && destroyed.at("by") == "Player Missile(Clone)";
    }
    EXPECT_TRUE(incomingDestroyedInTheAir);
    EXPECT_TRUE(Events("missile_reached_player").empty());
    EXPECT_NEAR(TimeOf("win_screen_shown") - win, 1.0, kFrame + 1e-4);
    EXPECT_NEAR(TimeOf("badge_filled") - win, 2.3, kFrame + 1e-4);
    const Engine::GameObject* badge = Engine::GameObject::Find("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(GameTesting::Require(badge->GetComponent<Engine::Image>()).FillAmount(), 0.5f);
    EXPECT_TRUE(Events("lose").empty());
}

TEST_F(PlaythroughTest, AnIncomingMissileReachingTheJetLoses) {
    Engine::GameObject& bot = StartBot();
    RunUntil("radar_phase_started", 20.0);
    // The bot was needed to get through the lock phase. With it gone nothing taps the blip, and
    // the missile is left to reach the jet.
    Engine::Object::Destroy(bot);
    RunUntil("lose_screen_shown", 30.0);

    ASSERT_EQ(Events("missile_reached_player").size(), 1u);
    EXPECT_EQ(Events("missile_reached_player")[0].at("name"), "Incoming Missile 1");
    // The hit may share a frame with the loss or come before it, but not after it.
    EXPECT_LE(FrameOf("missile_reached_player"), FrameOf("lose"));
    EXPECT_TRUE(Events("blip_tapped").empty());
    EXPECT_TRUE(Events("win").empty());
}

TEST_F(PlaythroughTest, NextAdvancesTheCounterAndReloadsMainWithTheNextTemplate) {
    StartBot();
    RunUntil("level_instantiated", 10.0);
    EXPECT_EQ(LevelCaption(), "LEVEL 1");
    // The count covers the whole trace, so 2 means one level after the first, not two more. The
    // bot presses the next button itself.
    RunUntil("level_instantiated", 60.0, 2);
    EXPECT_EQ(LevelCaption(), "LEVEL 2");

    const auto levels = Events("level_instantiated");
    // Template indices start at 0 while names and captions start at 1: template 1 is Level02,
    // shown as "LEVEL 2".
    EXPECT_EQ(levels[0].at("template"), 0);
    EXPECT_EQ(levels[1].at("template"), 1);
    EXPECT_EQ(levels[1].at("name"), "Level02(Clone)");
    ASSERT_EQ(Events("button_pressed").size(), 1u);
    EXPECT_EQ(Events("button_pressed")[0].at("button"), "next");
    const auto writes = LevelWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].at("value"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("HCLevel"), 1);
    // The start-up scene, Main, and Main once more for the second level.
    ASSERT_EQ(Events("scene_load").size(), 3u);
    EXPECT_EQ(Events("scene_load")[2].at("name"), "Main");
}

TEST_F(PlaythroughTest, TryAgainKeepsTheTemplateAndTheCounter) {
    RunUntil("lose_screen_shown", 15.0);
    // Started only after the loss, so the first level is lost without input and the bot's first
    // button is the one on the lose screen.
    StartBot();
    RunUntil("level_instantiated", 10.0, 2);

    const auto levels = Events("level_instantiated");
    EXPECT_EQ(levels[0].at("template"), 0);
    EXPECT_EQ(levels[1].at("template"), 0);
    EXPECT_EQ(levels[1].at("level"), 0);
    ASSERT_EQ(Events("button_pressed").size(), 1u);
    EXPECT_EQ(Events("button_pressed")[0].at("button"), "try_again");
    EXPECT_TRUE(LevelWrites().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("HCLevel"));
}

TEST_F(PlaythroughTest, PressingNextTwiceQuicklyAdvancesOnce) {
    Engine::GameObject& bot = StartBot();
    RunUntil("win_screen_shown", 40.0);
    // From here on the presses must come from the test alone; the bot would press the button too.
    Engine::Object::Destroy(bot);
    RunFrames(1);
    PlayScreen screen;
    bool changed = false;
    ASSERT_TRUE(screen.Refresh(changed));
    ASSERT_NE(screen.NextButton(), nullptr);
    Engine::GameObject& nextButton = *screen.NextButton();
    const Engine::Vector2 next = PlayScreen::ScreenCentre(nextButton);
    Engine::ProgrammaticInput finger;
    for (int press = 0; press < 2; ++press) {
        // Pressing and releasing get a frame each, so both taps together take four frames, about
        // 0.07 s.
        finger.PointerDown(next);
        RunFrames(1);
        finger.PointerUp(next);
        RunFrames(1);
    }
    // The closing fader swallows the second tap; a click that still reaches the button is ignored.
    GameTesting::Require(nextButton.GetComponent<Engine::Button>()).Press();
    RunUntil("level_instantiated", 5.0, 2);

    const auto presses = Events("button_pressed");
    // Two entries from three attempts: the first tap and the direct Press() are recorded, while
    // the second tap never reaches the button.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].at("ignored"), false);
    EXPECT_EQ(presses[1].at("ignored"), true);
    // The ignored press must not write the counter again, or a level would be skipped.
    ASSERT_EQ(LevelWrites().size(), 1u);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("HCLevel"), 1);
    EXPECT_EQ(Events("level_instantiated")[1].at("template"), 1);
    EXPECT_EQ(Events("scene_load").size(), 3u);
}

TEST_F(PlaythroughTest, AKillAfterTheLastOneIsIgnored) {
    StartBot();
    RunUntil("radar_phase_started", 20.0);
    // The last enemy is already down once the radar phase has started, so this reports one kill
    // too many. The level must still go on to a win.
    GameTesting::Require(AirCombatManager::Registered()).OnEnemyDown();
    RunUntil("win", 30.0);

    EXPECT_EQ(Events("kill_ignored").size(), 1u);
    EXPECT_EQ(Events("radar_phase_started").size(), 1u);
    EXPECT_EQ(Events("missile_launched").size(), 3u);  // the lock's, the incoming one, the tap's
}

TEST_F(PlaythroughTest, TheBotWinsTheEightLevelsInARowEachWithinTwentyToNinetySeconds) {
    std::ostringstream summary;
    Engine::GameObject& bot = StartBot();
    bot.AddComponent<LevelReport>().Configure(8, summary);
    // 8 × 90 = 720 s of game time, enough for eight levels that each take the longest time
    // allowed.
    RunSeconds(8 * 90.0);

    std::istringstream lines(summary.str());
    int level = 0;
    for (std::string line; std::getline(lines, line);) {
        ++level;
        SCOPED_TRACE(line);
        // Searching backwards from position 0 can match only at the start of the line, so the
        // third line has to begin with "level 3  counter 2  template Level03  win  ".
        EXPECT_EQ(line.rfind("level " + std::to_string(level) + "  counter " + std::to_string(level - 1) +
                                 "  template Level0" + std::to_string(level) + "  win  ",
                             0),
                  0u);
        // The marker "  win  " is seven characters long, so the number starts right after it; stod
        // stops at the first character that isn't part of the number.
        const double seconds = std::stod(line.substr(line.find("  win  ") + 7));
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 90.0);
    }
    // An empty or short summary would pass the loop unnoticed; this check catches it.
    EXPECT_EQ(level, 8);
    EXPECT_TRUE(Events("lose").empty());
    // Eight wins leave 7: starting from 0, the counter went up once for each move to a next level.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("HCLevel"), 7);
}

}  // namespace
