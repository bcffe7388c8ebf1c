/*
 * Checks when a scene load takes effect and which objects live through it. The fixture registers
 * Boot and Main, which get the indices 0 and 1, so a scene added by a test gets 2. LoadSceneNow
 * builds a scene at once, while a load asked for through LoadScene waits for the end of the
 * running frame. Recorders log their callbacks under a label, and EventsOf reads them back to show
 * the exact order on both sides of a load; the first test also parses the JSON trace of the same
 * run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Survives scene loads and counts its frames.
class Keeper : public Component {
public:
    int frames = 0;

protected:
    void Awake() override { DontDestroyOnLoad(*this); }
    void Update() override { ++frames; }
};

// Asks for a scene load from its Update on the frame given, then checks the world in LateUpdate.
class Loader : public Component {
public:
    // Frames count from 1, because Update increments before it compares; 2 lets Boot run one whole
    // frame before the load is asked for.
    int loadOnFrame = 2;
    // Outlives the loader, which goes with its scene.
    static inline bool sawOldSceneInLateUpdate = false;

protected:
    void Update() override {
        if (++frames_ == loadOnFrame) {
            SceneManager::LoadScene("Main");
        }
    }
    // LateUpdate follows Update in the same frame, so frames_ still equals loadOnFrame here.
    void LateUpdate() override {
        if (frames_ == loadOnFrame) {
            sawOldSceneInLateUpdate = GameObject::Find("boot") != nullptr;
        }
    }

private:
    int frames_ = 0;
};

class SceneManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::AddScene({"Boot", [] {
                                    MakeRecorder("boot");
                                    GameObject::Create("keeper").AddComponent<Keeper>();
                                    GameObject::Create("loader").AddComponent<Loader>();
                                    // Switched off during the build, so that the trace can show
                                    // that this writes no deactivated event.
                                    GameObject::Create("hidden").SetActive(false);
                                }});
        SceneManager::AddScene({"Main", [] { MakeRecorder("main"); }});
    }
};

TEST_F(SceneManagerTest, LoadsAtTheEndOfTheFrameAndKeepsSurvivors) {
    std::ostringstream trace;
    Trace::Open(trace);
    SceneManager::LoadSceneNow(0);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Boot");
    Keeper* keeperFound = Object::FindObjectOfType<Keeper>();
    ASSERT_NE(keeperFound, nullptr);
    Keeper& keeper = *keeperFound;
    // A Ref empties when its object is destroyed, so the loader can be tested after its scene is
    // gone; a plain pointer would dangle.
    const Ref<Loader> loader = Object::FindObjectOfType<Loader>();

    // The flag is static and outlives a test, so it is cleared before the frames run.
    Loader::sawOldSceneInLateUpdate = false;
    Runtime::RunFrames(2);  // the load is asked for in frame 2
    EXPECT_TRUE(Loader::sawOldSceneInLateUpdate) << "nothing changes before the end of the frame";
    Trace::Close();
    EXPECT_FALSE(loader);
    EXPECT_EQ(GameObject::Find("boot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Main");
    EXPECT_EQ(SceneManager::ActiveScene().buildIndex, 1);
    EXPECT_THAT(EventsOf("main:"), ElementsAre("main:Awake", "main:OnEnable"))
        << "the new scene's objects get their first frame on the next frame";
    // Frame 1 gives Start, Update and LateUpdate; frame 2 has FixedUpdate before Update, and the
    // load at its end brings OnDisable and OnDestroy.
    EXPECT_THAT(EventsOf("boot:"),
                ElementsAre("boot:Awake", "boot:OnEnable", "boot:Start", "boot:Update", "boot:LateUpdate",
                            "boot:FixedUpdate", "boot:Update", "boot:LateUpdate", "boot:OnDisable", "boot:OnDestroy"));

    Runtime::Step();
    EXPECT_THAT(EventsOf("main:"), ElementsAre("main:Awake", "main:OnEnable", "main:Start", "main:FixedUpdate",
                                               "main:Update", "main:LateUpdate"));
    // Two frames before the load took effect and one after it make 3.
    EXPECT_EQ(keeper.frames, 3) << "the survivor keeps its state";
    EXPECT_TRUE(keeper.IsAlive());

    std::vector<nlohmann::json> loads;
    int activityChanges = 0;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        // Each trace line is one JSON object. It is const here, so operator[] needs the "event"
        // key to be present.
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "scene_load") {
            loads.push_back(event);
        }
        activityChanges += event["event"] == "deactivated" || event["event"] == "activated";
    }
    EXPECT_EQ(activityChanges, 0) << "the initial state of a scene's objects is not a change";
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0]["name"], "Boot");
    EXPECT_EQ(loads[1]["name"], "Main");
    EXPECT_EQ(loads[1]["index"], 1);
    EXPECT_EQ(loads[1]["frame"], 2);
}

TEST_F(SceneManagerTest, ObjectsOfAHierarchyWakeTogetherWhenTheSceneIsBuilt) {
    // During a scene build the first object's Awake already finds the last one.
    struct Seeker : Component {
        bool found = false;
        void Awake() override { found = GameObject::Find("last") != nullptr; }
    };
    SceneManager::AddScene({"Seek", [] {
                                GameObject::Create("first").AddComponent<Seeker>();
                                GameObject::Create("last");
                            }});
    SceneManager::LoadSceneNow(2);
    const Ref<Seeker> seeker = Object::FindObjectOfType<Seeker>();
    ASSERT_TRUE(seeker);
    EXPECT_TRUE(seeker->found);
}

TEST_F(SceneManagerTest, AnObjectDestroyedWhileTheNewSceneWakesGetsNoFrame) {
    // As a duplicate persistent singleton does: it destroys its own object when it wakes.
    struct Duplicate : Recorder {
        void Awake() override {
            Recorder::Awake();
            Destroy(GameObject());
        }
    };
    SceneManager::AddScene({"Duplicates", [] {
                                Recorder::nextLabel = "dup";
                                GameObject::Create("duplicate").AddComponent<Duplicate>();
                                // The label is taken by the time AddComponent returns, so it can
                                // be put back here although Awake runs after the build.
                                Recorder::nextLabel = "recorder";
                            }});
    SceneManager::LoadSceneNow(0);
    struct Requester : Component {
        void Update() override { SceneManager::LoadScene("Duplicates"); }
    };
    // Asks for the load in Boot's first frame. Boot's own Loader would ask for Main in its second,
    // but it goes with its scene before that.
    GameObject::Create("requester").AddComponent<Requester>();
    Runtime::Step();
    EXPECT_EQ(GameObject::Find("duplicate"), nullptr) << "gone at the end of the frame of the load";
    Runtime::Step();
    // OnEnable still follows Awake because Destroy is deferred; Start is missing because the
    // object is gone before its first frame.
    EXPECT_THAT(EventsOf("dup:"), ElementsAre("dup:Awake", "dup:OnEnable", "dup:OnDisable", "dup:OnDestroy"));
}

TEST_F(SceneManagerTest, UnknownScenesAreRejected) {
    EXPECT_THROW(SceneManager::LoadScene(7), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(SceneManager::LoadScene(-1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(SceneManager::LoadScene("Missing"), Base::ArgumentException);
    // SetUp registers scenes but loads none, and a rejected request must leave it that way.
    EXPECT_FALSE(SceneManager::ActiveScene().IsValid());
}

}  // namespace
}  // namespace Engine::Testing
