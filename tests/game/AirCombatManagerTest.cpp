/*
 * Plays whole levels, from the fade-in through the dogfight and the radar phase to the win or lose
 * ending, and checks the director by its trace events, the frames they carry and the state of the
 * scene. A test hands StartGame one LevelSpec per level template and then steps frames; RunOpening
 * gets it past the spawns and KillAll into the radar phase. Many tests report kills or call Win,
 * Fail and Lose directly, to reach a phase without flying there. Times are counted in frames at 60
 * per second, so an expected frame is the sum of the waits before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectorTestScene.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/AirRadarIndicator.h"
#include "game/FPSRotate.h"
#include "helper/world/ScaleAnimationLoop.h"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Frames at 60 per second.
constexpr int kFadeFrames = 15;         // the fader's 0.25 s
constexpr int kBeforeSpawnFrames = 45;  // 0.75 s
constexpr int kSecond = 60;
constexpr int kRadarDelayFrames = 60;   // 1 s before the crosshair goes and the camera moves
// Counted from the start of the camera move, not from its end: the move takes 60 of these frames
// and 30 remain. A level without missiles waits the same length once more before the win.
constexpr int kAfterCameraFrames = 90;  // 1.5 s

// Keeps the order of the events, so comparing the result with a list checks the sequence as well
// as the names. An event without a name throws and fails the test.
std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> names;
    for (const nlohmann::json& event : events) {
        names.push_back(event.at("name").get<std::string>());
    }
    return names;
}

// Reads the frame of one given event, while FrameOf looks an event up by name and stays below zero
// until it has happened; the waiting loops depend on that.
std::int64_t FrameAt(const nlohmann::json& event) { return event.at("frame").get<std::int64_t>(); }

// A missing object counts as not shown, just like an inactive one or one under an inactive parent,
// so a false result does not tell these cases apart.
bool Shown(const char* name) {
    const GameObject* object = GameObject::Find(name);
    return object != nullptr && object->ActiveInHierarchy();
}

class AirCombatManagerTest : public DirectorTest {
protected:
    // Runs until the hand prompt has been started (the end of the level opening).
    void RunOpening() {
        // Steps one frame at a time to stop right at the first spawn. The limit of 20 s, or 1200
        // frames, ends the loop if no enemy ever appears. If the trace already holds a spawn, the
        // loop does not run at all.
        for (int frame = 0; frame < 20 * kSecond && FrameOf("enemy_spawned") < 0; ++frame) RunFrames(1);
        // Each spawn is followed by a gap of at most 0.7 s, so 0.8 s per enemy covers them all:
        // three enemies get 2.5 s where 2.1 s is the longest possible.
        RunSeconds(0.8 * static_cast<double>(Level().FirstEnemies.size()) + 0.1);
    }
    // Shoots down every enemy of the level at once; returns the frame of the last kill.
    std::int64_t KillAll() {
        // No frame runs between the reports, so the current frame is also that of the last kill.
        // Every enemy in the list must still exist, as each entry is dereferenced.
        for (const auto& enemy : Level().FirstEnemies) ReportKill(*enemy);
        return Frame();
    }
};

// The level is expected in frame 1 and the first enemy after the fade and the wait. The later gaps
// are random, so they are checked against a range.
TEST_F(AirCombatManagerTest, TheOpeningBuildsTheLevelFadesInAndSpawnsTheEnemiesInOrder) {
    StartGame({LevelSpec(3)});
    RunFrames(1);
    const std::vector<nlohmann::json> level = Events("level_instantiated");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0]["name"], "Level 1(Clone)");
    EXPECT_EQ(level[0]["level"], 0);
    EXPECT_EQ(level[0]["template"], 0);
    EXPECT_EQ(FrameAt(level[0]), 1);
    EXPECT_EQ(Level().FirstEnemies.size(), 3u);

    // Brings the run to frame 241. The third enemy spawns at frame 61 + 42 + 42 = 145 at the
    // latest, so all three are in the trace by then.
    RunSeconds(4.0);
    const std::vector<nlohmann::json> spawned = Events("enemy_spawned");
    EXPECT_EQ(Names(spawned), (std::vector<std::string>{"Enemy 1", "Enemy 2", "Enemy 3"}));
    ASSERT_EQ(spawned.size(), 3u);
    // 1 + 15 + 45 puts the first spawn in frame 61.
    EXPECT_EQ(FrameAt(spawned[0]), 1 + kFadeFrames + kBeforeSpawnFrames);
    for (std::size_t i = 1; i < spawned.size(); ++i) {
        const std::int64_t gap = FrameAt(spawned[i]) - FrameAt(spawned[i - 1]);
        // 18 to 42 frames are the 0.3 to 0.7 s allowed between two spawns.
        EXPECT_GE(gap, 18);
        EXPECT_LE(gap, 42);
    }
    // Each enemy registered its blip.
    EXPECT_EQ(Radar().Indicators().size(), 3u);
    EXPECT_TRUE(Radar().IsThereEnemy());
}

TEST_F(AirCombatManagerTest, TheHandPromptSwingsOneSecondAfterTheLastSpawnGap) {
    StartGame({LevelSpec(2)});
    RunFrames(1);
    const Engine::Camera* camera = Engine::Camera::Main();
    // The canvas has no camera in the first frame and must have the main camera by the time the
    // prompt shows.
    EXPECT_EQ(Director().Canvas->WorldCamera(), nullptr);
    // Long enough for the slowest case: the second spawn by frame 103, its gap to 145 and one more
    // second to 205, against the 241 frames run.
    RunSeconds(4.0);
    const std::vector<nlohmann::json> spawned = Events("enemy_spawned");
    ASSERT_EQ(spawned.size(), 2u);
    const std::int64_t shownAt = FrameOf("hand_prompt_shown");
    // The last spawn, then its gap of 0.3 .. 0.7 s, then 1 s.
    EXPECT_GE(shownAt - FrameAt(spawned[1]), 18 + kSecond);
    EXPECT_LE(shownAt - FrameAt(spawned[1]), 42 + kSecond);
    EXPECT_EQ(Director().Canvas->WorldCamera(), camera);
    EXPECT_TRUE(Hand().Enabled());
    EXPECT_TRUE(Shown("Aim Prompt"));
}

TEST_F(AirCombatManagerTest, TheHandSwingsBetweenTheTwoSidesUntilTheFirstDrag) {
    StartGame({LevelSpec(1)});
    // Stops in the very frame the prompt appears, because the swing positions below are counted
    // from there.
    for (int frame = 0; frame < 10 * kSecond && FrameOf("hand_prompt_shown") < 0; ++frame) RunFrames(1);
    ASSERT_GT(FrameOf("hand_prompt_shown"), 0);
    auto& hand = Require(Hand().GetComponent<Engine::RectTransform>());
    // One swing takes 30 frames: the hand is at 195 after the first and at -195 after the second.
    RunFrames(30);
    EXPECT_FLOAT_EQ(hand.AnchoredPosition().x, 195.0f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(hand.AnchoredPosition().x, -195.0f);
    // Half a swing leaves the hand strictly between the two sides, so a tween that jumped to its
    // end when stopped would be noticed.
    RunFrames(15);
    const float stoppedAt = hand.AnchoredPosition().x;
    EXPECT_GT(stoppedAt, -195.0f);
    EXPECT_LT(stoppedAt, 195.0f);

    Director().StopFirstHandTutorial();
    EXPECT_FALSE(Hand().Enabled());
    EXPECT_TRUE(Require(Hand().GetComponent<Vesk::Helper::World::ScaleAnimationLoop>()).Enabled());
    EXPECT_FALSE(Shown("Aim Prompt"));
    RunFrames(60);
    EXPECT_EQ(hand.AnchoredPosition().x, stoppedAt) << "the swing tween was killed where it was";

    Director().StopFirstHandTutorial();
    EXPECT_EQ(Events("hand_prompt_stopped").size(), 1u) << "only the first drag has an effect";
}

TEST_F(AirCombatManagerTest, ADragBeforeThePromptShowsCancelsItAndOneDuringTheOpeningDoesNothing) {
    StartGame({LevelSpec(1)});
    // Frame 30 lies after the fade but well before the first spawn in frame 61, so this drag comes
    // during the opening. It must not use up the one drag that counts.
    RunFrames(30);
    Director().StopFirstHandTutorial();  // the prompt has not started yet
    EXPECT_TRUE(Events("hand_prompt_stopped").empty());

    // The prompt starts after the opening; a drag in its first second ends it unseen.
    for (int frame = 0; frame < 10 * kSecond && FrameOf("enemy_spawned") < 0; ++frame) RunFrames(1);
    // The gap after the single spawn lasts 18 to 42 frames, so 45 frames on the prompt is between
    // 3 and 27 frames into its wait of 60: started, but not yet visible.
    RunFrames(45);
    Director().StopFirstHandTutorial();
    EXPECT_EQ(Events("hand_prompt_stopped").size(), 1u);
    // Runs far past the moment the prompt would have appeared, to show that it was cancelled and
    // not just late.
    RunSeconds(3.0);
    EXPECT_TRUE(Events("hand_prompt_shown").empty());
    EXPECT_FALSE(Hand().Enabled());
}

// No frame runs between the reports and the checks, so the phase has to start inside the call that
// reports the last kill.
TEST_F(AirCombatManagerTest, TheRadarPhaseStartsExactlyAtTheLastKillAndLaterKillsAreIgnored) {
    StartGame({LevelSpec(3, {10.0f})});
    RunOpening();
    ReportKill(Enemy(0));
    ReportKill(Enemy(1));
    EXPECT_FALSE(Director().IsRadarPhaseStarted());
    EXPECT_TRUE(FPSRotate::Instance().IsActivated());

    ReportKill(Enemy(2));
    EXPECT_TRUE(Director().IsRadarPhaseStarted());
    EXPECT_FALSE(FPSRotate::Instance().IsActivated());
    EXPECT_EQ(Events("radar_phase_started").size(), 1u);

    // Calls the director directly, as no enemy is left to report. The count stays at 3 and the
    // extra kill is just logged as ignored.
    Director().OnEnemyDown();
    EXPECT_EQ(Director().EnemiesDown(), 3);
    EXPECT_EQ(Events("kill_ignored").size(), 1u);
    EXPECT_EQ(Events("radar_phase_started").size(), 1u);
}

TEST_F(AirCombatManagerTest, TheRadarPhaseTiltsAndZoomsTheCameraThenLaunchesTheMissilesAfterTheirDelays) {
    StartGame({LevelSpec(1, {0.5f, 1.0f})});
    RunOpening();
    const std::int64_t kill = KillAll();
    Engine::Camera& camera = Require(Engine::Camera::Main());

    // Stops one frame short of the delay, so that the crosshair is seen to go in exactly the 60th
    // frame and not earlier.
    RunFrames(kRadarDelayFrames - 1);
    EXPECT_TRUE(Shown("Crosshair"));
    RunFrames(1);
    EXPECT_FALSE(Shown("Crosshair"));
    // The camera move takes one second, after which the tilt and the field of view must have
    // reached their final values.
    RunFrames(kSecond);
    EXPECT_NEAR(camera.Transform().EulerAngles().x, 23.0f, 1e-3f);
    EXPECT_NEAR(camera.Transform().EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 33.0f);

    // Ends 240 frames after the kill, which is exactly the frame of the second launch: 60 + 90 +
    // 30 = 180 for the first, then 60 more.
    RunSeconds(2.0);
    const std::vector<nlohmann::json> launched = Events("missile_launched");
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(Names(launched), (std::vector<std::string>{"Incoming 1", "Incoming 2"}));
    EXPECT_EQ(launched[0]["by"], "level");
    EXPECT_EQ(launched[0]["target"], "Player Jet");
    EXPECT_EQ(FrameAt(launched[0]) - kill, kRadarDelayFrames + kAfterCameraFrames + 30);
    // The second delay of 1 s counts from the first launch, not from the start of the phase.
    EXPECT_EQ(FrameAt(launched[1]) - FrameAt(launched[0]), kSecond);
    EXPECT_TRUE(Incoming(0).GameObject().ActiveSelf());
    EXPECT_TRUE(Incoming(1).GameObject().ActiveSelf());

    std::vector<std::string> blipTargets;
    // The enemy's blip dates from the opening; each missile then adds its own, in launch order.
    for (const nlohmann::json& added : Events("blip_added")) blipTargets.push_back(added["target"]);
    EXPECT_EQ(blipTargets, (std::vector<std::string>{"Enemy 1", "Incoming 1", "Incoming 2"}));
    EXPECT_TRUE(Radar().IsThereEnemy());
    EXPECT_TRUE(Events("win").empty());
}

TEST_F(AirCombatManagerTest, WithoutIncomingMissilesTheLevelIsWonAndTheBadgeFillsToHalf2Point3SecondsLater) {
    StartGame({LevelSpec(1)});
    RunOpening();
    const std::int64_t kill = KillAll();
    GameObject& player = F16Player::Instance().GameObject();
    Engine::Camera& camera = Require(Engine::Camera::Main());

    // The win comes 240 frames after the kill and the badge is full 138 frames later, at 378, so
    // 420 frames cover the whole sequence.
    RunSeconds(7.0);
    const std::int64_t win = FrameOf("win");
    // 60 + 90 + 90 frames: the radar delay, the wait that starts with the camera move, and the
    // same wait again before the win.
    EXPECT_EQ(win - kill, kRadarDelayFrames + kAfterCameraFrames + kAfterCameraFrames);
    EXPECT_EQ(camera.Transform().Parent(), nullptr) << "the camera left the view rig";
    EXPECT_FALSE(player.ActiveSelf());
    EXPECT_FLOAT_EQ(player.Transform().Position().z, 100.0f);
    EXPECT_TRUE(Shown("Win Screen"));
    EXPECT_TRUE(Shown("Badge Panel"));
    EXPECT_EQ(FrameOf("win_screen_shown") - win, kSecond);
    // 60 + 18 + 60 = 138 frames.
    EXPECT_EQ(FrameOf("badge_filled") - win, 138) << "1 s, 0.3 s, then a 1 s fill";
    EXPECT_EQ(Badge().FillAmount(), 0.5f);
    EXPECT_TRUE(Events("lose").empty());
}

TEST_F(AirCombatManagerTest, TheWinSequenceTurnsLiftsAndFreesTheCameraAndFliesTheJetAway) {
    StartGame({LevelSpec(1)});
    RunOpening();
    Engine::Camera& camera = Require(Engine::Camera::Main());
    // Read before the win, because Win itself moves the camera.
    const Vector3 cameraAt = camera.Transform().Position();
    Director().Win();
    EXPECT_EQ(camera.Transform().Parent(), nullptr);
    // Exactly one unit up: taking the camera out of its rig must not shift its position in any
    // other way.
    EXPECT_EQ(camera.Transform().Position(), cameraAt + Vector3::Up());
    EXPECT_NEAR(camera.Transform().EulerAngles().x, 14.0f, 1e-3f);
    // The screen comes a full second after the win, so it must still be hidden after 59 frames.
    RunFrames(kSecond - 1);
    EXPECT_FALSE(Shown("Win Screen"));
    RunFrames(1);
    EXPECT_TRUE(Shown("Win Screen"));
    EXPECT_FALSE(F16Player::Instance().GameObject().ActiveSelf());
}

TEST_F(AirCombatManagerTest, FailingWhileTheSecondOfFourMissilesWaitsStillLaunchesItButNoMore) {
    StartGame({LevelSpec(1, {0.5f, 1.0f, 1.0f, 1.0f})});
    RunOpening();
    KillAll();
    for (int frame = 0; frame < 10 * kSecond && FrameOf("missile_launched") < 0; ++frame) RunFrames(1);
    const std::int64_t first = FrameOf("missile_launched");
    ASSERT_GT(first, 0);
    // Half of the second missile's wait of 60 frames is over when the level fails.
    RunFrames(30);
    Director().Fail();
    // The third and fourth missiles would be due 90 and 150 frames from here, so 300 frames are
    // enough to prove that they stay behind.
    RunSeconds(5.0);

    const std::vector<nlohmann::json> launched = Events("missile_launched");
    EXPECT_EQ(Names(launched), (std::vector<std::string>{"Incoming 1", "Incoming 2"}));
    EXPECT_EQ(FrameAt(launched[1]) - first, kSecond);
    EXPECT_FALSE(Incoming(2).GameObject().ActiveSelf());
    EXPECT_FALSE(Incoming(3).GameObject().ActiveSelf());
    // The failure takes effect only after the wait in progress: the second missile leaves first,
    // and the loss follows in the same frame.
    EXPECT_EQ(FrameOf("lose"), FrameAt(launched[1]));
    EXPECT_TRUE(Shown("Lose Screen"));
    EXPECT_TRUE(Events("win").empty());
}

TEST_F(AirCombatManagerTest, TheLoseSequenceExplodesTheJetAndTiltsTheFreedCamera) {
    StartGame({LevelSpec(1)});
    RunOpening();
    Engine::Camera& camera = Require(Engine::Camera::Main());
    const Vector3 cameraAt = camera.Transform().Position();
    Director().Fail();
    // No frame runs after this call before the checks, so the lose screen has to show at once,
    // unlike the win screen with its delay of a second.
    Director().Lose();
    EXPECT_FALSE(Shown("Crosshair"));
    EXPECT_EQ(camera.Transform().Parent(), nullptr);
    EXPECT_EQ(camera.Transform().Position(), cameraAt + Vector3::Up());
    EXPECT_NEAR(camera.Transform().EulerAngles().x, 23.0f, 1e-3f);
    EXPECT_TRUE(F16Player::Instance().IsKilled());
    EXPECT_TRUE(Shown("Lose Screen"));
    EXPECT_EQ(Events("lose_screen_shown").size(), 1u);

    // The level has ended: neither a second loss nor a win plays.
    Director().Lose();
    Director().Win();
    EXPECT_EQ(Events("lose").size(), 1u);
    EXPECT_TRUE(Events("win").empty());
}

TEST_F(AirCombatManagerTest, AnIncomingMissileReachingTheJetLosesWithinOnePhysicsStep) {
    StartGame({LevelSpec(1, {0.0f}).MissilesFrom({0.0f, 0.0f, 40.0f}, 20.0f)});
    RunOpening();
    KillAll();
    RunSeconds(6.0);
    const std::int64_t reached = FrameOf("missile_reached_player");
    ASSERT_GT(reached, 0);
    EXPECT_TRUE(Director().IsFailed());
    const std::int64_t lose = FrameOf("lose");
    EXPECT_GE(lose, reached);
    // The director may react in the frame of the hit or in the next one, so both are accepted.
    EXPECT_LE(lose, reached + 1);
    EXPECT_TRUE(Shown("Lose Screen"));
    EXPECT_TRUE(Events("win").empty());
    // The missile's blip stays on the radar.
    EXPECT_TRUE(Radar().IsThereEnemy());
}

TEST_F(AirCombatManagerTest, TappingTheIncomingMissilesBlipDestroysItInTheAirAndTheLevelIsWon) {
    StartGame({LevelSpec(1, {0.2f})});
    RunOpening();
    KillAll();
    for (int frame = 0; frame < 10 * kSecond && FrameOf("missile_launched") < 0; ++frame) RunFrames(1);
    RunFrames(1);
    // The enemy's blip went with the kill, which leaves the missile's blip as the single one on
    // the radar.
    ASSERT_EQ(Radar().Indicators().size(), 1u);
    AirRadarIndicator& blip = *Radar().Indicators()[0];
    EXPECT_TRUE(blip.HasHand());
    blip.OnPointerTap();

    RunSeconds(8.0);
    EXPECT_EQ(Events("missile_destroyed").size(), 2u) << "the incoming missile and the player's";
    EXPECT_TRUE(Radar().Indicators().empty());
    EXPECT_TRUE(Events("missile_reached_player").empty());
    // The win has to wait until the incoming missile is gone; from there the badge takes the usual
    // 138 frames.
    const std::int64_t win = FrameOf("win");
    ASSERT_GT(win, 0);
    EXPECT_EQ(FrameOf("badge_filled") - win, 138);
    EXPECT_EQ(Badge().FillAmount(), 0.5f);
    EXPECT_TRUE(Events("lose").empty());
}

TEST_F(AirCombatManagerTest, OnlyTheFirstBlipOfTheFirstRadarPhaseOfTheRunCarriesTheHand) {
    StartGame({LevelSpec(1, {0.1f, 0.1f})});
    RunOpening();
    EXPECT_FALSE(Radar().Indicators()[0]->HasHand()) << "a dogfight blip";
    KillAll();
    // The missiles are due 156 and 162 frames after the kill, as 0.1 s is 6 frames, so both blips
    // are there after 210.
    RunSeconds(3.5);
    ASSERT_EQ(Radar().Indicators().size(), 2u);
    AirRadarIndicator& first = *Radar().Indicators()[0];
    EXPECT_TRUE(first.HasHand());
    EXPECT_FALSE(Radar().Indicators()[1]->HasHand());
    EXPECT_TRUE(Shown("Tap Prompt"));
    EXPECT_TRUE(Hand().Enabled());
    EXPECT_TRUE(AirRadarIndicator::Tutorial);

    first.OnPointerTap();
    // The tap takes the hand, the prompt and the hand image away within the same call, as no frame
    // runs in between.
    EXPECT_FALSE(first.HasHand());
    EXPECT_FALSE(Shown("Tap Prompt"));
    EXPECT_FALSE(Hand().Enabled());
    EXPECT_EQ(Radar().Indicators().size(), 3u) << "the player's missile shows as an ally blip";
    EXPECT_EQ(Radar().Indicators()[2]->Name(), "Ally Blip(Clone)");

    // Another radar phase in the same run shows no hand.
    Director().Fail();
    RunFrames(2);
    Director().OnTryAgainButtonClick();
    RunSeconds(1.0);
    // The trace still holds the spawns of the first run, so the loop in RunOpening is skipped and
    // just its fixed 0.9 s passes. The second run above gives the reload and the new opening time
    // to get going.
    RunOpening();
    KillAll();
    RunSeconds(3.5);
    // Without this check the loop below would pass on an empty radar.
    ASSERT_FALSE(Radar().Indicators().empty());
    for (const auto& blip : Radar().Indicators()) EXPECT_FALSE(blip->HasHand());
    EXPECT_FALSE(Shown("Tap Prompt"));
}

TEST_F(AirCombatManagerTest, TheNextButtonAdvancesTheLevelOnceAndReloadsWithTheNextTemplate) {
    StartGame({LevelSpec(1), LevelSpec(2), LevelSpec(1)});
    RunOpening();
    Director().Win();
    RunSeconds(1.5);

    // The designer binds the button to the director by name.
    GameObject& next = GameObject::Create("Next Button");
    auto& nextButton = next.AddComponent<Engine::Button>();
    // The handler is found by its name at run time, so renaming OnNextButtonClick without changing
    // this string would break the binding with no compile error.
    nextButton.OnClick().AddBound(Engine::Ref<Engine::Component>(&Director()), "OnNextButtonClick");
    nextButton.Press();
    // Comes in the same frame as the first press. It is logged as ignored and must not advance the
    // counter again.
    nextButton.Press();
    EXPECT_TRUE(Director().IsPassingScene());
    const std::vector<nlohmann::json> pressed = Events("button_pressed");
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0]["ignored"], false);
    EXPECT_EQ(pressed[1]["ignored"], true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("HCLevel"), 1);
    EXPECT_EQ(Events("pref_set").size(), 1u);

    const std::int64_t press = Frame();
    // The fade out takes 15 frames; the two extra ones leave room for the reload and for the new
    // director to build its level.
    RunFrames(kFadeFrames + 2);
    const std::vector<nlohmann::json> loads = Events("scene_load");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back()["name"], "Main");
    // The scene is loaded when the fade ends, exactly 15 frames after the press.
    EXPECT_EQ(FrameAt(loads.back()) - press, kFadeFrames);
    const std::vector<nlohmann::json> levels = Events("level_instantiated");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1]["name"], "Level 2(Clone)");
    EXPECT_EQ(levels[1]["level"], 1);
    EXPECT_EQ(levels[1]["template"], 1);
    EXPECT_FALSE(Director().IsPassingScene()) << "a new director";
}

TEST_F(AirCombatManagerTest, TryAgainReloadsTheSameTemplateWithoutTouchingTheCounter) {
    StartGame({LevelSpec(1), LevelSpec(2)});
    RunOpening();
    Director().Fail();
    Director().Lose();
    Director().OnTryAgainButtonClick();
    // A second press during the fade must not lead to another reload, which would show up as a
    // third scene load.
    Director().OnTryAgainButtonClick();
    RunFrames(kFadeFrames + 2);
    const std::vector<nlohmann::json> levels = Events("level_instantiated");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1]["name"], "Level 1(Clone)");
    EXPECT_EQ(levels[1]["template"], 0);
    EXPECT_TRUE(Events("pref_set").empty());
    EXPECT_EQ(Events("scene_load").size(), 2u) << "the first load and one reload";
}

TEST_F(AirCombatManagerTest, TheDeveloperKeyLaunchesTheFirstEnemysMissileAndDoesNothingOnceItIsGone) {
    StartGame({LevelSpec(2)});
    RunOpening();
    Engine::ProgrammaticInput input;
    // The key stays down for one whole frame, so the director sees it pressed exactly once before
    // it is released.
    input.KeyDown(Engine::KeyCode::A);
    RunFrames(1);
    input.KeyUp(Engine::KeyCode::A);
    const std::vector<nlohmann::json> launched = Events("missile_launched");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0]["by"], "Enemy 1");
    EXPECT_EQ(launched[0]["target"], "Player Jet");

    // The first enemy is shot down and removed 3 s later.
    Enemy(0).Explode();
    ReportKill(Enemy(0));
    RunSeconds(3.5);
    // The removed enemy leaves an empty reference in slot 0. The list does not close up, so the
    // key must cope with an empty first entry and not pick the second enemy.
    EXPECT_FALSE(Level().FirstEnemies[0]);
    input.KeyDown(Engine::KeyCode::A);
    RunFrames(1);
    input.KeyUp(Engine::KeyCode::A);
    RunFrames(1);
    EXPECT_EQ(Events("missile_launched").size(), 1u);
    // Doing nothing also means not complaining: the key pressed with no first enemy may not leave
    // an error in the log.
    for (const nlohmann::json& log : Events("log")) EXPECT_NE(log["level"], "error") << log.dump();
}

TEST_F(AirCombatManagerTest, KeepingTheEnemyCentredLocksLaunchesAndStartsTheRadarPhaseAtTheKill) {
    // The lock settings are set before StartGame so that the scene begins with them.
    minRatio_ = 0.0f;
    maxRatio_ = 0.5f;
    ratioSpeed_ = 0.5f;
    // The incoming missile's delay of 20 s is longer than the 8 s run, so the launches in the
    // trace are not mixed with one by the level.
    StartGame({LevelSpec(1, {20.0f}).FirstEnemyAhead()});
    RunSeconds(8.0);
    EXPECT_EQ(Events("lock_success").size(), 1u);
    EXPECT_EQ(Events("lock_completed").size(), 1u);
    // The lock has to be held for 108 frames, or 1.8 s, and the jet fires in the very frame it
    // completes.
    EXPECT_EQ(FrameOf("lock_completed") - FrameOf("lock_success"), 108);
    const std::vector<nlohmann::json> launched = Events("missile_launched");
    ASSERT_FALSE(launched.empty());
    EXPECT_EQ(launched[0]["by"], "Player Jet");
    EXPECT_EQ(launched[0]["target"], "Enemy 1");
    EXPECT_EQ(FrameOf("missile_launched"), FrameOf("lock_completed"));
    const std::int64_t down = FrameOf("enemy_down");
    ASSERT_GT(down, 0);
    // The kill and the start of the radar phase share a frame: nothing waits between the last
    // enemy going down and the switch.
    EXPECT_EQ(FrameOf("radar_phase_started"), down);
}

TEST_F(AirCombatManagerTest, WithoutALockTheAlarmStartsAfterFourSecondsAndTheLevelIsLostFourSecondsLater) {
    // Together with the four seconds before the alarm this puts the loss at about 8 s, inside the
    // 10 s that are run.
    dangerDuration_ = 4.0f;
    StartGame({LevelSpec(1)});
    RunSeconds(10.0);
    const std::int64_t alarm = FrameOf("alarm_started");
    ASSERT_GT(alarm, 0);
    // The jet's first frame is frame 1; its timer counts from there.
    EXPECT_NEAR(static_cast<double>(alarm), 4.0 * kSecond, 1.0);
    // 240 frames, give or take one, because the timer adds up frame times and may cross its limit
    // a frame early or late.
    EXPECT_NEAR(static_cast<double>(FrameOf("lose_screen_shown") - alarm), 4.0 * kSecond, 1.0);
    EXPECT_EQ(FrameOf("failed"), FrameOf("lose"));
    EXPECT_TRUE(Shown("Lose Screen"));
    EXPECT_FALSE(Shown("Crosshair"));
    EXPECT_FALSE(Director().IsRadarPhaseStarted());
}

TEST_F(AirCombatManagerTest, AMissileWithoutItsDelayIsLaunchedWithoutOneAndAnError) {
    StartGame({LevelSpec(1, {0.5f})});
    // The level exists after this frame, so the delays can be cleared in the built copy. That
    // leaves missile 0 without an entry.
    RunFrames(1);
    Level().MissileDelays.clear();
    RunOpening();
    const std::int64_t kill = KillAll();
    RunSeconds(3.0);
    // As with a delay of 0 s: the wait ends in the next frame.
    EXPECT_EQ(FrameOf("missile_launched") - kill, kRadarDelayFrames + kAfterCameraFrames + 1);
    bool reported = false;
    for (const nlohmann::json& log : Events("log")) {
        // Looks through all the log entries for the text, so other messages before or after the
        // error do not matter.
        reported = reported || (log["level"] == "error" &&
                                log["message"].get<std::string>().find("no delay for missile 0") != std::string::npos);
    }
    EXPECT_TRUE(reported);
}

TEST_F(AirCombatManagerTest, AHandPromptNeverDraggedAwayKeepsSwingingThroughTheRadarPhase) {
    StartGame({LevelSpec(1, {5.0f})});
    RunOpening();
    // RunOpening stops where the prompt's wait of one second begins, so 1.5 s more brings the hand
    // on screen.
    RunSeconds(1.5);
    ASSERT_GT(FrameOf("hand_prompt_shown"), 0);
    KillAll();
    // The missile is due 450 frames after the kill, so after 120 there is no blip of its own that
    // could have claimed the hand.
    RunSeconds(2.0);
    auto& hand = Require(Hand().GetComponent<Engine::RectTransform>());
    const float before = hand.AnchoredPosition().x;
    RunFrames(10);
    EXPECT_NE(hand.AnchoredPosition().x, before);
    EXPECT_TRUE(Hand().Enabled());
    EXPECT_TRUE(Events("hand_prompt_stopped").empty());
}

TEST_F(AirCombatManagerTest, AnyBlipCanBeTappedAndAMissileAtTheTappedAllyBlipsMissileDestroysBoth) {
    StartGame({LevelSpec(1)});
    RunOpening();
    // The enemy is gone without its blip being removed: the blip stays, frozen.
    Engine::Object::Destroy(Enemy(0).GameObject());
    // Gives the destruction a frame to take effect before the blip is checked.
    RunFrames(1);
    ASSERT_EQ(Radar().Indicators().size(), 1u);
    Radar().Indicators()[0]->OnPointerTap();
    RunFrames(1);
    // Launched at nothing, the player's missile stays where it was cloned.
    ASSERT_EQ(Radar().Indicators().size(), 2u);
    AirRadarIndicator& ally = *Radar().Indicators()[1];
    EXPECT_EQ(ally.Name(), "Ally Blip(Clone)");
    EXPECT_FALSE(ally.HasHand()) << "no hand in the dogfight phase";

    ally.OnPointerTap();
    // The second missile is cloned where the first one still rests, so they meet within a few
    // frames and both are destroyed.
    RunFrames(5);
    EXPECT_EQ(Events("missile_destroyed").size(), 2u);
    // Both ally blips went with their missiles, and the enemy's frozen blip is what remains.
    ASSERT_EQ(Radar().Indicators().size(), 1u);
    EXPECT_EQ(Radar().Indicators()[0]->Name(), "Enemy Blip(Clone)");
    EXPECT_EQ(Events("blip_tapped").size(), 2u);
}

}  // namespace
}  // namespace GameTesting
