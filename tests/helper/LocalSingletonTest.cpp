/*
 * Checks the singleton kind that belongs to its scene: duplicates may live side by side, the first
 * to wake is the instance, and a scene load replaces it. SetUp only registers a scene with two
 * directors; a test that wants them has to load it, and the last test relies on its not being
 * loaded.
 */
#include "helper/LocalSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Runtime;
using Engine::SceneManager;

class Director : public LocalSingleton<Director> {};

class LocalSingletonTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        SceneManager::AddScene({"Main", [] {
                                    GameObject::Create("first").AddComponent<Director>();
                                    GameObject::Create("second").AddComponent<Director>();
                                }});
    }
};

TEST_F(LocalSingletonTest, TwoOfAKindBothLiveAndTheFirstToWakeIsTheInstance) {
    SceneManager::LoadSceneNow(0);
    Runtime::Step();
    ASSERT_NE(GameObject::Find("second"), nullptr);
    EXPECT_EQ(Director::Instance().Name(), "first");
    EXPECT_FALSE(Director::Instance().GameObject().SurvivesSceneLoad());
}

TEST_F(LocalSingletonTest, AfterASceneReloadTheInstanceIsTheNewScenesObject) {
    SceneManager::LoadSceneNow(0);
    // Holding a Ref instead of an address lets the test see that the old director was destroyed,
    // even if the new one were placed at the same address.
    const Ref<Director> before = Director::Instance();
    SceneManager::LoadScene("Main");
    Runtime::Step();
    EXPECT_FALSE(before);
    ASSERT_NE(Director::Registered(), nullptr) << "the new scene's first one registered itself";
    // The reloaded scene again has two directors, and the one created first has to win as before.
    EXPECT_EQ(&Director::Instance(), GameObject::Find("first")->GetComponent<Director>());
}

TEST_F(LocalSingletonTest, ReadingTheInstanceInASceneWithoutOneCreatesAnObjectNamedAfterTheClass) {
    EXPECT_EQ(Director::Registered(), nullptr);
    Director& created = Director::Instance();
    EXPECT_EQ(created.Name(), "Director");
    EXPECT_EQ(&Director::Instance(), &created);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Director>().size(), 1u);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
