/*
 * Builds in code the small air combat scene that the actor tests play in: camera, HUD crosshair,
 * player jet, radar, effect spawner, audio pool, director and level manager. SetUp creates the
 * objects and fills their fields by name through SetField, so a renamed field has to be renamed
 * here too. AddLevelEnemy and AddLevelMissile extend levelTemplate_, which the level manager holds
 * as its single prefab, while MakeEnemy and MakeMissile put objects straight into the scene.
 * Template additions therefore belong between SetUp and the first frame, and Level and InLevel
 * work once the level has been built from it.
 */
#include "ActorTestScene.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/AirCombatLevel.h"
#include "game/AirRadarIndicator.h"
#include "game/ParticleGenerator.h"
#include "helper/AudioPool.h"
#include "helper/HCLevelManager.h"

namespace GameTesting {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

GameObject& MakeChild(GameObject& parent, const std::string& name, bool active = true) {
    GameObject& child = GameObject::Create(name);
    child.Transform().SetParent(&parent.Transform(), false);
    child.SetActive(active);
    return child;
}

// The template is inactive, so it does not count as a blip itself; it is there for the radar to
// clone. Its indicator refers to the sprite on the same object.
GameObject& MakeBlipTemplate(GameObject& map, const std::string& name) {
    GameObject& blip = MakeChild(map, name, false);
    auto& sprite = blip.AddComponent<Engine::SpriteRenderer>();
    auto& indicator = blip.AddComponent<AirRadarIndicator>();
    SetField(indicator, "_spriteRenderer", Ref<Engine::SpriteRenderer>(&sprite));
    return blip;
}

// Kinematic and free of gravity, the body moves where the missile's code puts it and does not
// fall. The trigger sphere reports overlaps without pushing anything.
void AddMissileBody(GameObject& missile) {
    missile.SetLayer(Engine::Layers::IgnoreRaycast);
    missile.AddComponent<Engine::SphereCollider>().SetTrigger(true);
    auto& body = missile.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
}

// Unlike AddMissileBody this leaves the layer alone, so an enemy is not taken out of raycasts the
// way a missile is.
void AddEnemyBody(GameObject& enemy) {
    auto& box = enemy.AddComponent<Engine::BoxCollider>();
    box.SetSize({4.0f, 2.0f, 4.0f});
    box.SetTrigger(true);
    auto& body = enemy.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
}

}  // namespace

// The order matters: the template root gets its AirCombatLevel first, because AddLevelEnemy and
// AddLevelMissile dereference that component unchecked, and each object exists before a field
// refers to it. The director and the level manager come last, once the things they work with are
// in place.
void ActorTest::SetUp() {
    HudTest::SetUp();
    levelTemplate_.Root().AddComponent<AirCombatLevel>();

    view_ = &GameObject::Create("View");
    GameObject& cameraObject = MakeChild(*view_, "Main Camera");
    cameraObject.SetTag("MainCamera");
    camera_ = &cameraObject.AddComponent<Engine::Camera>();

    GameObject& hud = GameObject::Create("HUD");
    hud.AddComponent<Engine::RectTransform>();
    hud.AddComponent<Engine::CanvasScaler>();
    hud.AddComponent<Engine::Canvas>();
    GameObject& crosshairObject = MakeChild(hud, "Crosshair");
    crosshairObject.AddComponent<Engine::RectTransform>();
    crosshair_ = &crosshairObject.AddComponent<F16CrosshairUI>();

    GameObject& playerObject = GameObject::Create("Player Jet");
    playerObject.Transform().SetPosition(kPlayerPosition);
    auto& alarmLight = MakeChild(playerObject, "Alarm Light").AddComponent<Engine::Light>();
    // Zero intensity here and zero alpha on the red warning sprite below start the alarm dark, so
    // a later change in either comes from the jet.
    alarmLight.SetIntensity(0.0f);
    auto& warning = MakeChild(playerObject, "Warning").AddComponent<Engine::SpriteRenderer>();
    warning.SetColor({1.0f, 0.0f, 0.0f, 0.0f});
    playerWreck_ = &MakeChild(playerObject, "Player Wreck", false);
    // The template waits one unit ahead of the jet: (0, -1.5, 3) plus (0, 0, 1) gives (0, -1.5,
    // 4). It is an object of its own, not a child of the jet.
    playerMissile_ = &MakeMissile("Player Missile", kPlayerPosition + Vector3(0.0f, 0.0f, 1.0f), false);
    player_ = &playerObject.AddComponent<F16Player>();
    SetField(*player_, "_homingMissilePrefab", Ref<GameObject>(&playerMissile_->GameObject()));
    SetField(*player_, "_endGO", Ref<GameObject>(playerWreck_));
    SetField(*player_, "_alarmLight", Ref<Engine::Light>(&alarmLight));
    SetField(*player_, "_alarmTextures", std::vector<Ref<Engine::SpriteRenderer>>{&warning});
    SetField(*player_, "_alarmClip", MakeClip("alarm"));
    SetField(*player_, "_explosionClip", MakeClip("player explosion"));

    GameObject& radarObject = GameObject::Create("Radar");
    // A hundred units down, the radar and its blips stay clear of the jets and of the camera's
    // line of sight.
    radarObject.Transform().SetPosition({0.0f, -100.0f, 0.0f});
    GameObject& map = MakeChild(radarObject, "Map");
    radar_ = &radarObject.AddComponent<AirRadar>();
    SetField(*radar_, "_mainTarget", Ref<Engine::Transform>(&playerObject.Transform()));
    SetField(*radar_, "_airRadarEnemyPrefab", Ref<GameObject>(&MakeBlipTemplate(map, "Enemy Blip")));
    SetField(*radar_, "_airRadarAllyPrefab", Ref<GameObject>(&MakeBlipTemplate(map, "Ally Blip")));

    GameObject& effects = GameObject::Create("Effects");
    GameObject& explosion = MakeChild(effects, "enemyExplosion1", false);
    explosion.AddComponent<Engine::ParticleSystem>();
    SetField(effects.AddComponent<ParticleGenerator>(), "_particlePrefabs", std::vector<Ref<GameObject>>{&explosion});

    GameObject::Create("Audio").AddComponent<Vesk::Helper::AudioPool>();

    GameObject& directorObject = GameObject::Create("Director");
    // Both end screens start inactive, so their active state tells a test whether the director has
    // shown them.
    loseScreen_ = &MakeChild(directorObject, "Lose Screen", false);
    winScreen_ = &MakeChild(directorObject, "Win Screen", false);
    director_ = &directorObject.AddComponent<AirCombatManager>();
    SetField(*director_, "_crosshairGO", Ref<GameObject>(&crosshairObject));
    SetField(*director_, "_loseGO", Ref<GameObject>(loseScreen_));
    SetField(*director_, "_winGO", Ref<GameObject>(winScreen_));

    auto& levels = GameObject::Create("Levels").AddComponent<Vesk::Helper::HCLevelManager>();
    // The list refers to the template's root and not to a finished level, so enemies and missiles
    // that a test adds after SetUp still end up in the level.
    SetField(levels, "_levelPrefabs", std::vector<Ref<GameObject>>{&levelTemplate_.Root()});
}

void ActorTest::TearDown() { HudTest::TearDown(); }

GameObject& ActorTest::AddLevelEnemy(const std::string& name, Vector3 position, Vector3 spawnPoint) {
    GameObject& root = levelTemplate_.Root();
    GameObject& spawn = levelTemplate_.CreateChild(root, name + " Spawn");
    spawn.Transform().SetPosition(spawnPoint);
    GameObject& enemyObject = levelTemplate_.CreateChild(root, name);
    enemyObject.Transform().SetPosition(position);
    AddEnemyBody(enemyObject);
    auto& enemy = enemyObject.AddComponent<F16Enemy>();
    SetField(enemy, "_spawnPoint", Ref<Engine::Transform>(&spawn.Transform()));
    // A zero range leaves no room for random variation, so positions can be compared from run to
    // run.
    SetField(enemy, "_randomRange", 0.0f);
    // Enemies enter the list in the order of the calls, which is the order the director sees.
    root.GetComponent<AirCombatLevel>()->FirstEnemies.emplace_back(&enemy);
    return enemyObject;
}

// Each call adds one entry to SecondMissiles and one to MissileDelays, so the two lists stay
// paired by index: the second call with a delay of 1.0 fills slot 1 of both. Adding to just one of
// them would shift the delays of later missiles.
GameObject& ActorTest::AddLevelMissile(const std::string& name, Vector3 position, float delay) {
    GameObject& root = levelTemplate_.Root();
    GameObject& missileObject = levelTemplate_.CreateChild(root, name);
    missileObject.Transform().SetPosition(position);
    missileObject.SetActive(false);
    AddMissileBody(missileObject);
    auto& missile = missileObject.AddComponent<HomingMissile>();
    // The target is the jet in the scene, outside the template, so SetUp must have set player_
    // before this runs.
    missile.target = &player_->Transform();
    auto& level = *root.GetComponent<AirCombatLevel>();
    level.SecondMissiles.emplace_back(&missile);
    level.MissileDelays.push_back(delay);
    return missileObject;
}

// Throws when there is no level yet, so a test that forgets to run the first frame fails with a
// clear message and does not dereference an empty reference.
GameObject& ActorTest::Level() const {
    const Ref<GameObject> level = Vesk::Helper::HCLevelManager::Instance().GetCurrentLevel();
    if (!level) {
        throw std::logic_error("no level has been built");
    }
    return *level;
}

GameObject& ActorTest::InLevel(const std::string& name) const {
    Engine::Transform* found = Level().Transform().Find(name);
    if (found == nullptr) {
        throw std::logic_error("no " + name + " in the level");
    }
    return found->GameObject();
}

// The enemy is not entered in the level's FirstEnemies and gets no spawn point, so a test that
// needs either has to use AddLevelEnemy.
F16Enemy& ActorTest::MakeEnemy(const std::string& name, Vector3 position) {
    GameObject& enemy = GameObject::Create(name);
    enemy.Transform().SetPosition(position);
    AddEnemyBody(enemy);
    return enemy.AddComponent<F16Enemy>();
}

HomingMissile& ActorTest::MakeMissile(const std::string& name, Vector3 position, bool active) {
    GameObject& missile = GameObject::Create(name);
    missile.Transform().SetPosition(position);
    // The state is set before the body and the missile component are added, so a template gets its
    // components while it is already inactive.
    missile.SetActive(active);
    AddMissileBody(missile);
    return missile.AddComponent<HomingMissile>();
}

std::shared_ptr<Engine::AudioClip> ActorTest::MakeClip(const std::string& name) {
    // 4800 samples at 48000 per second last 0.1 s.
    return std::make_shared<Engine::AudioClip>(name, std::vector<float>(4800, 0.0f), 48000);
}

// Since -1 sorts before any real time, a test that compares two events should first check that
// both took place.
double ActorTest::TimeOf(std::string_view event) const {
    const std::vector<nlohmann::json> found = Events(event);
    return found.empty() ? -1.0 : found.front().at("t").get<double>();
}

}  // namespace GameTesting
