#pragma once
// Shared by the scene-file tests: components with one designer-set field of each kind, an asset
// type, and a fixture with a clean world whose assets folder is this folder's data.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldDataObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedAssetField.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine::Testing {

struct SceneTestClip {
    std::string label;
};

// A field type that clones but has no file form.
struct SceneTestOpaque {
    int secret = 7;
};

// A value type of its own read from text, as a library above the engine adds one: "3/4".
struct SceneTestFraction {
    int numerator = 0;
    int denominator = 1;
    bool operator==(const SceneTestFraction&) const = default;
};

}  // namespace Engine::Testing

template <>
struct Engine::FieldTraits<Engine::Testing::SceneTestFraction>
    : Engine::ValueFieldTraits<Engine::Testing::SceneTestFraction> {};

template <>
struct Engine::FieldJson<Engine::Testing::SceneTestFraction> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, Engine::Testing::SceneTestFraction& field, FieldReadContext&);
};

template <>
struct Engine::FieldTraits<std::shared_ptr<Engine::Testing::SceneTestClip>>
    : Engine::SharedAssetFieldTraits<Engine::Testing::SceneTestClip> {};

template <>
struct Engine::FieldTraits<Engine::Testing::SceneTestOpaque> {
    static void Copy(const Engine::Testing::SceneTestOpaque& from, Engine::Testing::SceneTestOpaque& to) { to = from; }
    static void Remap(Engine::Testing::SceneTestOpaque&, const ReferenceRemap&) {}
};

namespace Engine::Testing {

enum class SceneTestMode { Patrol, Attack, Flee = 5 };

class SceneTestJet : public Component {
public:
    static void Describe(FieldTable& table);

    float speed = 12.5f;
    int ammo = 40;
    bool armed = true;
    std::string callSign = "Ghost";
    SceneTestMode mode = SceneTestMode::Patrol;
    Vector3 offset{1.0f, 2.0f, 3.0f};
    Color tint = Color::White();
    Gradient heat;
    std::vector<float> waypoints;
    std::uint8_t flares = 3;
    Ref<Engine::GameObject> target;
    Ref<SceneTestJet> wingman;
    Ref<Engine::Transform> anchor;
    std::vector<Ref<Engine::GameObject>> escorts;
    std::shared_ptr<SceneTestClip> engineSound;

    // How many SceneTestJets have woken since the test began.
    static inline int awakened = 0;

protected:
    void Awake() override { ++awakened; }
};

// Designer data objects: growth settings inside a group of templates, and spawn entries.
struct SceneTestGrowth {
    float rate = 1.5f;
    int steps = 10;
    SceneTestFraction share{1, 2};
    static void Describe(DataTable<SceneTestGrowth>& table);
};

struct SceneTestGroup {
    std::string name;
    std::vector<Ref<Engine::GameObject>> templates;
    SceneTestGrowth growth;
    static void Describe(DataTable<SceneTestGroup>& table);
};

struct SceneTestSpawn {
    Ref<Engine::GameObject> enemy;
    Ref<Engine::Transform> point;
    Ref<SceneTestJet> pilot;
    float delay = 0.0f;
    // Not designer-set: neither read from files nor copied into clones.
    int spawned = 0;
    static void Describe(DataTable<SceneTestSpawn>& table);
};

class SceneTestSpawner : public Component {
public:
    static void Describe(FieldTable& table);

    std::vector<SceneTestGroup> groups;
    SceneTestGrowth growth;
    std::vector<SceneTestSpawn> spawns;
    SceneTestFraction odds;
};

class SceneTestRadar : public Component {
public:
    static void Describe(FieldTable& table);

    float range = 100.0f;
    Ref<SceneTestJet> tracked;
    std::vector<Ref<Engine::GameObject>> levels;
    SceneTestOpaque opaque;
};

// The folder of the test files: tests/engine/scene/data.
std::filesystem::path SceneTestData();

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Scene objects alive now (created and not destroyed).
    static std::vector<Engine::GameObject*> LiveObjects();
    static Engine::GameObject* LiveObjectNamed(const std::string& name);

private:
    std::filesystem::path previousRoot_;
};

}  // namespace Engine::Testing
