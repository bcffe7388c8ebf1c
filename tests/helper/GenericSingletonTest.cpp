/*
 * Checks that a singleton component keeps one instance of its type across scene loads, turns later
 * ones away and is created when it is read while absent. The scene setup functions build Keeper
 * objects in a chosen order, and Keeper notes in Awake whether the slot held it. Each test steps
 * the runtime before it looks at the world, so that queued loads and destructions have taken
 * effect.
 */
#include "helper/GenericSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Runtime;
using Engine::SceneManager;

class Keeper : public GenericSingleton<Keeper> {
public:
    // Set by the tests as a mark: a keeper found later with the same value is the old one, since a
    // new one starts at 0.
    int level = 0;
    // Whether the slot held this component right after its on-creation step.
    bool registeredAtWake = false;
    // The names of the objects whose component the slot held after their on-creation step.
    static inline std::vector<std::string> registeredNames;

protected:
    void Awake() override {
        // The base step must come first: the slot is read after the base class has registered this
        // component or turned it away.
        GenericSingleton<Keeper>::Awake();
        registeredAtWake = Registered() == this;
        if (registeredAtWake) {
            registeredNames.push_back(Name());
        }
    }
};

// Reads Keeper::Instance() when it wakes.
class EarlyReader : public Engine::Component {
protected:
    void Awake() override { Keeper::Instance().level += 1; }
};

class GenericSingletonTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // The list is static and outlives a test, so names left from an earlier test would break
        // the exact comparison with "original".
        Keeper::registeredNames.clear();
    }

    static Keeper& MakeKeeper(const char* name) { return GameObject::Create(name).AddComponent<Keeper>(); }
};

TEST_F(GenericSingletonTest, TheSecondOfAKindInOneSceneIsDestroyedAndTheFirstSurvivesLoads) {
    SceneManager::AddScene({"Boot", [] {
                                MakeKeeper("first");
                                MakeKeeper("second");
                            }});
    SceneManager::AddScene({"Main", [] {}});
    SceneManager::LoadSceneNow(0);
    // A Ref turns false once its object is destroyed, which lets the check after the load tell
    // survival from a stale address.
    const Ref<Keeper> first = GameObject::Find("first")->GetComponent<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), first.Get());
    Runtime::Step();
    EXPECT_EQ(GameObject::Find("second"), nullptr);

    first->level = 4;
    SceneManager::LoadScene("Main");
    Runtime::Step();
    ASSERT_TRUE(first);
    EXPECT_EQ(&Keeper::Instance(), first.Get());
    EXPECT_EQ(Keeper::Instance().level, 4);
}

TEST_F(GenericSingletonTest, ADuplicateInALaterSceneIsDestroyedAndNeverRegistered) {
    SceneManager::AddScene({"Boot", [] { MakeKeeper("original"); }});
    SceneManager::AddScene({"Main", [] { MakeKeeper("duplicate"); }});
    SceneManager::LoadSceneNow(0);
    const Ref<Keeper> original = Keeper::Registered();
    SceneManager::LoadScene(1);
    Runtime::Step();
    EXPECT_EQ(GameObject::Find("duplicate"), nullptr);
    // A duplicate that held the slot after its own Awake would have added its name here, even if
    // it was destroyed later.
    EXPECT_EQ(Keeper::registeredNames, std::vector<std::string>{"original"});
    EXPECT_EQ(&Keeper::Instance(), original.Get());
}

TEST_F(GenericSingletonTest, ReadingAnAbsentInstanceCreatesAnObjectNamedAfterTheTypeThatSurvivesLoads) {
    SceneManager::AddScene({"Main", [] {}});
    // Main is only registered at this point, not loaded, so there is no keeper to find and the
    // read has to create one.
    Keeper& created = Keeper::Instance();
    EXPECT_EQ(created.Name(), "Keeper");
    EXPECT_TRUE(created.registeredAtWake);
    EXPECT_TRUE(created.GameObject().SurvivesSceneLoad());
    SceneManager::LoadScene(0);
    Runtime::Step();
    EXPECT_EQ(&Keeper::Instance(), &created);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(GenericSingletonTest, AnInstanceFoundBeforeItWakesKeepsItself) {
    // The reader wakes first and finds the keeper by search; the keeper then finds itself in
    // the slot and stays, keeping what the scene gave it.
    SceneManager::AddScene({"Boot", [] {
                                GameObject::Create("reader").AddComponent<EarlyReader>();
                                MakeKeeper("keeper").level = 10;
                            }});
    SceneManager::AddScene({"Main", [] {}});
    SceneManager::LoadSceneNow(0);
    Runtime::Step();
    ASSERT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(Keeper::Instance().Name(), "keeper");
    // The scene gives 10 and the reader adds 1. A separate keeper created for the reader would
    // hold 1 instead, and a reader that woke before the assignment would have its 1 overwritten by
    // 10.
    EXPECT_EQ(Keeper::Instance().level, 11);
    EXPECT_TRUE(Keeper::Instance().GameObject().SurvivesSceneLoad());
}

}  // namespace
}  // namespace Vesk::Helper::Testing
