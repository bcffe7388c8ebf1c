// The helper framework builds its singleton bases on these engine semantics: Awake at
// AddComponent, finding objects of a scene that are not awake yet, deferred destroy of
// duplicates, survival across scene loads and handles that empty when their scene goes.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace Engine::Testing {
namespace {

// One instance for the whole run; later ones destroy their object.
template <class T>
class Persistent : public Component {
public:
    // Tries the registered instance, then one found in the scene, then a new object. AddComponent
    // runs Awake before it returns, and Awake fills slot, so the dereference at the end has a
    // target.
    static T& Instance() {
        if (!slot) {
            slot = FindObjectOfType<T>();
        }
        if (!slot) {
            // Engine:: is needed because GameObject inside a component names its accessor, and the
            // template keyword because the expression depends on T.
            Engine::GameObject::Create(T::TypeName).template AddComponent<T>();
        }
        return *slot;
    }
    static inline Ref<T> slot;

protected:
    void Awake() override {
        // The return comes before DontDestroyOnLoad, so a duplicate is not marked to survive; its
        // object goes at the end of the frame.
        if (slot) {
            Destroy(GameObject());
            return;
        }
        // The cast holds only if T derives from Persistent<T>, as LevelManager does.
        slot = static_cast<T*>(this);
        DontDestroyOnLoad(GameObject());
    }
};

// One registered instance per scene.
template <class T>
class PerScene : public Component {
public:
    static T& Instance() {
        if (!slot) {
            slot = FindObjectOfType<T>();
        }
        if (!slot) {
            Engine::GameObject::Create(T::TypeName).template AddComponent<T>();
        }
        return *slot;
    }
    static inline Ref<T> slot;

protected:
    // Without DontDestroyOnLoad the instance goes with its scene, slot empties, and the next
    // scene's instance can register. A second one in the same scene is left alone but not
    // registered.
    void Awake() override {
        if (!slot) {
            slot = static_cast<T*>(this);
        }
    }
};

class LevelManager : public Persistent<LevelManager> {
public:
    static constexpr const char* TypeName = "LevelManager";
    int level = 0;
};

class Director : public PerScene<Director> {
public:
    static constexpr const char* TypeName = "Director";
};

class SingletonPatternTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::AddScene({"Boot", [] {
                                    GameObject::Create("first").AddComponent<LevelManager>();
                                    GameObject::Create("second").AddComponent<LevelManager>();
                                    GameObject::Create("director").AddComponent<Director>();
                                }});
        SceneManager::AddScene({"Main", [] { GameObject::Create("director").AddComponent<Director>(); }});
    }
};

TEST_F(SingletonPatternTest, PersistentInstanceSurvivesAndDuplicatesGo) {
    SceneManager::LoadSceneNow(0);
    EXPECT_EQ(LevelManager::Instance().Name(), "first");
    LevelManager::Instance().level = 3;
    // The second object asked for its own destruction in Awake, but that is deferred, so a frame
    // has to end first.
    Runtime::Step();
    EXPECT_EQ(GameObject::Find("second"), nullptr) << "the second to wake is destroyed at the frame's end";

    SceneManager::LoadScene("Main");
    Runtime::Step();
    EXPECT_EQ(LevelManager::Instance().Name(), "first");
    EXPECT_EQ(LevelManager::Instance().level, 3);
}

TEST_F(SingletonPatternTest, PerSceneInstanceIsReplacedWithItsScene) {
    SceneManager::LoadSceneNow(0);
    const Ref<Director> boot = Director::Instance();
    SceneManager::LoadScene(1);
    Runtime::Step();
    EXPECT_FALSE(boot);
    EXPECT_NE(&Director::Instance(), boot.Get());
    EXPECT_EQ(SceneManager::ActiveScene().name, "Main");
}

// No scene is loaded, so slot is empty and the search finds nothing. One object in the end shows
// that the new instance registered itself.
TEST_F(SingletonPatternTest, ReadingAnAbsentInstanceCreatesAnObjectNamedAfterTheType) {
    EXPECT_EQ(Director::Instance().Name(), "Director");
    EXPECT_EQ(Object::FindObjectsOfType<Director>().size(), 1u);
}

}  // namespace
}  // namespace Engine::Testing
