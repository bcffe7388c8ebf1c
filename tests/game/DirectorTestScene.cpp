/*
 * Builds the scene in which the director tests run and gives them access to its objects. StartGame
 * first turns the level specs into prefabs, then registers and loads "Main", whose build callback
 * creates the objects and wires their references by field name. The prefabs stay in the fixture,
 * and the level manager gets references to their roots. The accessors look objects up when called,
 * so they only work once the scene is loaded and, for level contents, once the director has a
 * level.
 */
#include "DirectorTestScene.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/AirRadarIndicator.h"
#include "game/FPSRotate.h"
#include "game/PlayerJetTarget.h"
#include "helper/HCLevelManager.h"
#include "helper/ui/FaderUI.h"
#include "helper/world/ScaleAnimationLoop.h"

namespace GameTesting {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// The position is set after parenting and is relative to the parent. The new object is active;
// callers switch it off themselves where needed.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 localPosition = {}) {
    GameObject& child = GameObject::Create(name);
    child.Transform().SetParent(&parent.Transform(), false);
    child.Transform().SetLocalPosition(localPosition);
    return child;
}

GameObject& UiChild(GameObject& parent, const std::string& name, bool active = true) {
    GameObject& child = Child(parent, name);
    child.AddComponent<Engine::RectTransform>();
    child.SetActive(active);
    return child;
}

// The flag switches the image component only. The object stays active, so other components on it
// can still run.
Engine::Image& UiImage(GameObject& parent, const std::string& name, bool enabled = true) {
    auto& image = UiChild(parent, name).AddComponent<Engine::Image>();
    image.SetEnabled(enabled);
    return image;
}

// Missiles and jets meet as trigger contacts of kinematic bodies.
void AddBody(GameObject& object) {
    auto& body = object.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
}

// Player, enemy and incoming missiles share this setup and differ only in speed. The object is
// left active, so a caller that wants a template has to deactivate it.
void MakeMissile(GameObject& missile, float speed) {
    auto& collider = missile.AddComponent<Engine::SphereCollider>();
    collider.SetRadius(1.0f);
    collider.SetTrigger(true);
    AddBody(missile);
    SetField(missile.AddComponent<HomingMissile>(), "speed", speed);
}

GameObject& MakeBlipTemplate(GameObject& map, const char* name) {
    GameObject& blip = Child(map, name);
    auto& sprite = blip.AddComponent<Engine::SpriteRenderer>();
    blip.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    SetField(blip.AddComponent<AirRadarIndicator>(), "_spriteRenderer", Ref<Engine::SpriteRenderer>(sprite));
    blip.SetActive(false);
    return blip;
}

// Returns the instance the search finds and does not check for a second one. With none it throws,
// so a test fails with a message instead of following a null pointer.
template <class T>
T& Only() {
    T* found = Engine::Object::FindObjectOfType<T>();
    if (found == nullptr) {
        throw std::logic_error("the scene has no such component");
    }
    return *found;
}

}  // namespace

// The prefabs are dropped last, because the scene's level manager refers to their roots until the
// base teardown is through.
void DirectorTest::TearDown() {
    HudTest::TearDown();
    levels_.clear();
}

// The prefabs must exist before the load, since BuildMain reads levels_. Loading index 0 relies on
// "Main" being the first scene registered. The callback captures this, so the fixture has to
// outlive its use.
void DirectorTest::StartGame(const std::vector<LevelSpec>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels_.push_back(MakeLevel(static_cast<int>(i) + 1, levels[i]));
    }
    Engine::SceneManager::AddScene({"Main", [this] { BuildMain(); }});
    Engine::SceneManager::LoadSceneNow(0);
}

// Enemies and missiles are numbered from 1 in their names, but their lists in the level data count
// from 0: "Enemy 1" is FirstEnemies[0]. The data component refers to objects inside the same
// prefab.
Engine::Prefab DirectorTest::MakeLevel(int number, const LevelSpec& spec) const {
    Engine::Prefab level("Level " + std::to_string(number));
    GameObject& root = level.Root();
    auto& data = root.AddComponent<AirCombatLevel>();
    for (int i = 1; i <= spec.enemies; ++i) {
        const std::string suffix = " " + std::to_string(i);
        const bool ahead = spec.firstEnemyAhead && i == 1;
        GameObject& enemy = level.CreateChild(root, "Enemy" + suffix);
        // Counting from 1 keeps ordinary enemies off the view's axis: the first is at x 40, the
        // second at x 80, both 10 up. With firstEnemyAhead only the first one moves onto the axis,
        // at z 40 with its spawn point at z 30.
        enemy.Transform().SetLocalPosition(ahead ? Vector3(0.0f, 0.0f, 40.0f) : Vector3(40.0f * i, 10.0f, 40.0f));
        enemy.AddComponent<Engine::BoxCollider>().SetSize({4.0f, 2.0f, 4.0f});
        AddBody(enemy);
        auto& jet = enemy.AddComponent<F16Enemy>();
        GameObject& spawn = level.CreateChild(root, "Spawn" + suffix);
        spawn.Transform().SetLocalPosition(ahead ? Vector3(0.0f, 0.0f, 30.0f) : Vector3(40.0f * i, 10.0f, 45.0f));
        // The wreck is a child of the enemy and moves with it, while the spawn point and the
        // missile template hang on the level root and stay put when the jet moves.
        GameObject& wreck = level.CreateChild(enemy, "Wreck" + suffix);
        wreck.SetActive(false);
        GameObject& ownMissile = level.CreateChild(root, "Enemy Missile" + suffix);
        MakeMissile(ownMissile, 15.0f);
        ownMissile.SetActive(false);
        SetField(jet, "_spawnPoint", Ref<Engine::Transform>(spawn.Transform()));
        SetField(jet, "_endGO", Ref<GameObject>(wreck));
        SetField(jet, "_homingMissilePrefab", Ref<GameObject>(ownMissile));
        SetField(jet, "_randomRange", 0.0f);
        data.FirstEnemies.emplace_back(jet);
    }
    for (std::size_t i = 0; i < spec.missileDelays.size(); ++i) {
        GameObject& missile = level.CreateChild(root, "Incoming " + std::to_string(i + 1));
        // Missiles start 5 apart along x, so their spheres of radius 1 do not overlap. With the
        // default start they are at (0, 0, 120), (5, 0, 120) and so on; at speed 15 the first
        // needs about 8 s to cover the 120 units to the origin.
        missile.Transform().SetLocalPosition(spec.missileStart + Vector3(5.0f * static_cast<float>(i), 0.0f, 0.0f));
        MakeMissile(missile, spec.missileSpeed);
        missile.AddComponent<PlayerJetTarget>();
        missile.SetActive(false);
        data.SecondMissiles.emplace_back(*missile.GetComponent<HomingMissile>());
    }
    // Delays and missiles have the same length and order, as the loop above makes one missile per
    // delay. An empty list gives a level without incoming missiles.
    data.MissileDelays = spec.missileDelays;
    return level;
}

// Runs as the scene's build callback. Objects are made before whatever refers to them, which is
// why the director comes last.
void DirectorTest::BuildMain() {
    GameObject& view = GameObject::Create("View");
    // The camera hangs below a separate view object, and the aiming component gets that object as
    // its target. Turning the view therefore turns the camera with it.
    GameObject& cameraObject = Child(view, "Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Engine::Camera>();

    GameObject& hud = GameObject::Create("HUD");
    hud.AddComponent<Engine::RectTransform>();
    hud.AddComponent<Engine::CanvasScaler>();
    auto& canvas = hud.AddComponent<Engine::Canvas>();
    GameObject& crosshair = UiChild(hud, "Crosshair");
    crosshair.AddComponent<F16CrosshairUI>();
    // The hand starts with its image and its scale animation disabled but its object active,
    // unlike the prompts, whose objects are inactive.
    Engine::Image& hand = UiImage(hud, "Hand", false);
    hand.GameObject().AddComponent<Vesk::Helper::World::ScaleAnimationLoop>().SetEnabled(false);
    GameObject& aimPrompt = UiChild(hud, "Aim Prompt", false);
    GameObject& tapPrompt = UiChild(hud, "Tap Prompt", false);
    GameObject& winScreen = UiChild(hud, "Win Screen", false);
    GameObject& badgePanel = UiChild(winScreen, "Badge Panel", false);
    Engine::Image& badge = UiImage(badgePanel, "Badge");
    // The fill amount matters only for a filled image. Starting at zero leaves the badge empty, so
    // any later fill shows up in a test.
    badge.SetType(Engine::ImageType::Filled);
    badge.SetFillAmount(0.0f);
    badge_ = badge;
    GameObject& loseScreen = UiChild(hud, "Lose Screen", false);
    Engine::Image& cover = UiImage(hud, "Cover");
    cover.SetColor(Engine::Color::Black());
    SetField(GameObject::Create("Fader").AddComponent<Vesk::Helper::UI::FaderUI>(), "faderImage",
             Ref<Engine::Image>(cover));

    GameObject& player = GameObject::Create("Player Jet");
    GameObject& playerMissile = GameObject::Create("Player Missile");
    MakeMissile(playerMissile, 30.0f);
    playerMissile.SetActive(false);
    GameObject& playerWreck = Child(player, "Player Wreck");
    playerWreck.SetActive(false);
    auto& jet = player.AddComponent<F16Player>();
    SetField(jet, "_homingMissilePrefab", Ref<GameObject>(playerMissile));
    SetField(jet, "_endGO", Ref<GameObject>(playerWreck));
    // These members are copied into the jet while the scene is built, so changing them after
    // StartGame has no effect on it.
    SetField(jet, "_dangerDuration", dangerDuration_);
    SetField(jet, "_minRatio", minRatio_);
    SetField(jet, "_maxRatio", maxRatio_);
    SetField(jet, "_ratioSpeed", ratioSpeed_);

    GameObject& radarObject = GameObject::Create("Radar");
    auto& radar = radarObject.AddComponent<AirRadar>();
    // Far below the view, so that the blips never block the centre ray.
    GameObject& map = Child(radarObject, "Map", {0.0f, -500.0f, 0.0f});
    SetField(radar, "_mainTarget", Ref<Engine::Transform>(player.Transform()));
    SetField(radar, "_airRadarEnemyPrefab", Ref<GameObject>(MakeBlipTemplate(map, "Enemy Blip")));
    SetField(radar, "_airRadarAllyPrefab", Ref<GameObject>(MakeBlipTemplate(map, "Ally Blip")));

    SetField(GameObject::Create("Aim").AddComponent<FPSRotate>(), "_target", Ref<Engine::Transform>(view.Transform()));

    // The order of levels_ is kept, so the first spec passed to StartGame is the first level
    // template.
    std::vector<Ref<GameObject>> templates;
    for (const Engine::Prefab& level : levels_) {
        templates.emplace_back(level.Root());
    }
    SetField(GameObject::Create("Level Manager").AddComponent<Vesk::Helper::HCLevelManager>(), "_levelPrefabs",
             templates);

    auto& director = GameObject::Create("Director").AddComponent<AirCombatManager>();
    SetField(director, "_crosshairGO", Ref<GameObject>(crosshair));
    SetField(director, "_rozetImage", Ref<Engine::Image>(badge));
    SetField(director, "_winGO", Ref<GameObject>(winScreen));
    SetField(director, "_loseGO", Ref<GameObject>(loseScreen));
    SetField(director, "Canvas", Ref<Engine::Canvas>(canvas));
    SetField(director, "HandImage", Ref<Engine::Image>(hand));
    SetField(director, "TapToEnemiesGO", Ref<GameObject>(tapPrompt));
    SetField(director, "AimAtEnemiesGO", Ref<GameObject>(aimPrompt));
}

AirCombatManager& DirectorTest::Director() { return Only<AirCombatManager>(); }

// Throws while the director has no current level. Enemy and Incoming go through here and share
// that condition.
AirCombatLevel& DirectorTest::Level() {
    AirCombatLevel* level = Director().CurrentLevel();
    if (level == nullptr) {
        throw std::logic_error("the director has no level");
    }
    return *level;
}

AirRadar& DirectorTest::Radar() { return Only<AirRadar>(); }

// An index beyond the level's enemies throws from at(). The entry is a reference to a scene
// object, so the enemy must not have been destroyed yet.
F16Enemy& DirectorTest::Enemy(std::size_t index) { return *Level().FirstEnemies.at(index); }

HomingMissile& DirectorTest::Incoming(std::size_t index) { return *Level().SecondMissiles.at(index); }

Engine::Image& DirectorTest::Hand() {
    Engine::Image* hand = Director().HandImage.Get();
    if (hand == nullptr) {
        throw std::logic_error("the director has no hand image");
    }
    return *hand;
}

// The enemy object itself is not touched and stays in the level. Calling this twice for one enemy
// finds no second blip to remove but still reports a second kill to the director.
void DirectorTest::ReportKill(F16Enemy& enemy) {
    Radar().RemoveIndicator(enemy.Transform());
    Director().OnEnemyDown();
}

}  // namespace GameTesting
