#pragma once
// Shared by the tests of the jets, missiles, effects and aiming: the game scene in small, with
// the real director, crosshair, radar, audio pool and effect spawner. The camera looks along +Z
// from the origin, so whatever sits on the Z axis is in the centre of the view; the player jet
// sits just below it. A level template (built in code) holds the enemies and incoming missiles
// the director plays; tests add to it before the first frame.
#include <memory>
#include <string>

#include "HudTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/AirRadarIndicator.h"
#include "game/F16CrosshairUI.h"
#include "game/F16Enemy.h"
#include "game/F16Player.h"
#include "game/HomingMissile.h"

namespace GameTesting {

class ActorTest : public HudTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Where the player jet sits.
    static constexpr Engine::Vector3 kPlayerPosition{0.0f, -1.5f, 3.0f};

    void SetUp() override;
    void TearDown() override;

    // --- The level template (before the first frame) ---
    // An enemy jet of FirstEnemies with its spawn point (both in the template).
    Engine::GameObject& AddLevelEnemy(const std::string& name, Engine::Vector3 position, Engine::Vector3 spawnPoint);
    // An inactive incoming missile of SecondMissiles, aimed at the player jet.
    Engine::GameObject& AddLevelMissile(const std::string& name, Engine::Vector3 position, float delay);
    // The level object the director built (after the first frame).
    Engine::GameObject& Level() const;
    // A direct child of the level object by name.
    Engine::GameObject& InLevel(const std::string& name) const;

    // --- Scene objects ---
    // An enemy jet standing in the scene: a kinematic body with a trigger box, not spawned.
    static F16Enemy& MakeEnemy(const std::string& name, Engine::Vector3 position);
    // A missile in flight (active) or a template of one (inactive): a kinematic body with a
    // trigger sphere, on "Ignore Raycast" so that it never blocks the centre ray.
    static HomingMissile& MakeMissile(const std::string& name, Engine::Vector3 position, bool active = true);
    // A clip of a tenth of a second of silence.
    static std::shared_ptr<Engine::AudioClip> MakeClip(const std::string& name);

    // The trace time of the first such event; -1 when there is none.
    double TimeOf(std::string_view event) const;

    Engine::Prefab levelTemplate_{"Test Level"};
    Engine::GameObject* view_ = nullptr;
    Engine::Camera* camera_ = nullptr;
    F16Player* player_ = nullptr;
    // The player's missile template (inactive, in the scene).
    HomingMissile* playerMissile_ = nullptr;
    F16CrosshairUI* crosshair_ = nullptr;
    AirRadar* radar_ = nullptr;
    AirCombatManager* director_ = nullptr;
    Engine::GameObject* loseScreen_ = nullptr;
    Engine::GameObject* winScreen_ = nullptr;
    Engine::GameObject* playerWreck_ = nullptr;
};

}  // namespace GameTesting
