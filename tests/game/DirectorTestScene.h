#pragma once
// A small game scene "Main" for the director tests, built in code: the view rig with the main
// camera, the player jet with its missile template, the HUD (crosshair, hand, prompts, win screen
// with the badge, lose screen, fader cover), the radar with its two blip templates, touch aiming,
// the level manager with level templates made to order, and the director with every reference
// set. Enemies sit off the centre of the view, so nothing locks unless a test says so.
#include <memory>
#include <vector>

#include "HudTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "game/AirCombatLevel.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/F16CrosshairUI.h"
#include "game/F16Enemy.h"
#include "game/F16Player.h"
#include "game/HomingMissile.h"

namespace GameTesting {

struct LevelSpec {
    explicit LevelSpec(int enemyCount, std::vector<float> delays = {})
        : enemies(enemyCount), missileDelays(std::move(delays)) {}
    // The incoming missiles start there and fly at that speed.
    LevelSpec& MissilesFrom(Engine::Vector3 start, float speed) {
        missileStart = start;
        missileSpeed = speed;
        return *this;
    }
    // The first enemy's spawn point lies dead ahead of the view.
    LevelSpec& FirstEnemyAhead() {
        firstEnemyAhead = true;
        return *this;
    }

    int enemies;
    // One incoming missile per delay.
    std::vector<float> missileDelays;
    // They head for the player jet at the origin.
    Engine::Vector3 missileStart{0.0f, 0.0f, 120.0f};
    float missileSpeed = 15.0f;
    bool firstEnemyAhead = false;
};

class DirectorTest : public HudTest {
protected:
    void TearDown() override;

    // Makes the level templates and loads "Main"; its objects wake in the first frame.
    void StartGame(const std::vector<LevelSpec>& levels);

    // The scene's objects.
    static AirCombatManager& Director();
    static AirCombatLevel& Level();
    static AirRadar& Radar();
    static F16Enemy& Enemy(std::size_t index);
    static HomingMissile& Incoming(std::size_t index);
    static Engine::Image& Hand();
    // The win screen's badge (inside the hidden screen, so not found by name).
    Engine::Image& Badge() const { return *badge_; }
    // What the enemy jet does when a missile hits it: its blip goes and the kill is reported.
    static void ReportKill(F16Enemy& enemy);

    // Set before StartGame: the player jet's lock and danger values.
    float dangerDuration_ = 1000.0f;
    float minRatio_ = 0.6f;
    float maxRatio_ = 0.6f;
    float ratioSpeed_ = 0.1f;

private:
    void BuildMain();
    Engine::Prefab MakeLevel(int number, const LevelSpec& spec) const;

    Engine::Ref<Engine::Image> badge_;
    std::vector<Engine::Prefab> levels_;
};

}  // namespace GameTesting
