/*
 * Checks a full-screen cover that fades in to close and out to open, and that blocks touches by
 * its raycast flag instead of its alpha. Most tests start a fade from a routine on a separate
 * runner object, which stamps the game time when the fade lets it go on; exact times can be
 * compared because the frame length is a power of two. The remaining tests remove the waiter or
 * the fader part way, create rival faders, or send taps through the engine's input to see what
 * gets past the cover.
 */
#include "helper/ui/FaderUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::Runtime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frames of 1/64 s: the fade times fall on frame ends exactly.
constexpr float kFrame = 1.0f / 64.0f;

// Takes a point on the game clock and steps to the first frame end at or after it. The small
// tolerance keeps a clock that is a rounding error short of the target from costing an extra
// frame.
void RunUntil(double seconds) {
    while (Engine::Time::GameTimeAsDouble() + 1e-9 < seconds) {
        Runtime::Step(kFrame);
    }
}

// The list outlives each test because it is a function-local static, so SetUp has to empty it.
std::vector<std::string>& Taps() {
    static std::vector<std::string> taps;
    return taps;
}

// Records the name of the object that was tapped, which lets a test assert both that a tap arrived
// and where.
class TapLog : public Engine::Component {
public:
    void OnPointerTap() override { Taps().push_back(Name()); }
};

class FaderUITest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        Taps().clear();
        fader_ = &MakeFader();
        runner_ = &GameObject::Create("runner").AddComponent<RoutineRunner>();
    }

    float Alpha() const { return fader_->faderImage->GetColor().a; }
    bool Blocking() const { return fader_->faderImage->RaycastTarget(); }

    UI::FaderUI* fader_ = nullptr;
    RoutineRunner* runner_ = nullptr;
};

TEST_F(FaderUITest, CloseBlocksAtOnceAndEndsCoveredAfterTheFadeTime) {
    // A negative stamp means that the waiter has not resumed yet; several tests rely on this to
    // show that it never does.
    double endedAt = -1.0;
    runner_->StartRoutine(AwaitAndStamp(fader_->CloseTheater(), endedAt));
    EXPECT_TRUE(Blocking());
    RunUntil(0.125);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    RunUntil(0.25);
    EXPECT_DOUBLE_EQ(endedAt, 0.25);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Blocking());
    EXPECT_EQ(UI::FaderUI::Instance(), fader_);
}

TEST_F(FaderUITest, OpenAfterADelayKeepsTheScreenCoveredThenFadesAndBlocksUntilTheEnd) {
    // Puts the fader into the closed state by hand, so that the delay and the opening fade can be
    // timed from 0.
    fader_->faderImage->SetColor(Engine::Color(0, 0, 0, 1));
    fader_->faderImage->SetRaycastTarget(true);
    double endedAt = -1.0;
    runner_->StartRoutine(AwaitAndStamp(fader_->OpenTheater(1.0f), endedAt));
    RunUntil(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "covered through the delay";
    RunUntil(1.125);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(Blocking());
    // One frame before the end the cover must still block: the flag drops when the fade is
    // complete, not as soon as the screen starts to show.
    RunUntil(1.25 - kFrame);
    EXPECT_TRUE(Blocking());
    EXPECT_LT(endedAt, 0.0);
    RunUntil(1.25);
    EXPECT_DOUBLE_EQ(endedAt, 1.25);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Blocking());
}

TEST_F(FaderUITest, OpenWithoutDelayTakesTheFadeTime) {
    double endedAt = -1.0;
    runner_->StartRoutine(AwaitAndStamp(fader_->OpenTheater(0.0f), endedAt));
    // Runs well past the expected end; the stamp still reads 0.25 because it is taken when the
    // waiter resumes, not when the test looks.
    RunUntil(0.5);
    EXPECT_DOUBLE_EQ(endedAt, 0.25);
    ASSERT_EQ(TraceEvents("fader_open").size(), 1u);
    EXPECT_EQ(TraceEvents("fader_open")[0]["delay"], 0.0);
}

// The fader's routines run on the fader: a waiter that dies mid-fade (its scene reloaded, its
// object destroyed or switched off) neither stops the fade nor leaves the cover blocking.
TEST_F(FaderUITest, TheFadeFinishesWhenItsWaiterDiesHalfWay) {
    struct Case {
        const char* name;
        void (*end)(RoutineRunner&);
    };
    const Case cases[] = {
        {"destroyed", [](RoutineRunner& runner) { Engine::Object::Destroy(runner.GameObject()); }},
        {"deactivated", [](RoutineRunner& runner) { runner.GameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutineRunner& closer = GameObject::Create("closer").AddComponent<RoutineRunner>();
        double closedAt = -1.0;
        closer.StartRoutine(AwaitAndStamp(fader_->CloseTheater(), closedAt));
        // The clock runs on from one case to the next, so times are taken relative to this start.
        const double start = Engine::Time::GameTimeAsDouble();
        RunUntil(start + 0.125);
        c.end(closer);
        RunUntil(start + 0.5);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        EXPECT_TRUE(Blocking()) << "closed, as asked";
        EXPECT_LT(closedAt, 0.0) << "the waiter never resumes";

        RoutineRunner& opener = GameObject::Create("opener").AddComponent<RoutineRunner>();
        double openedAt = -1.0;
        opener.StartRoutine(AwaitAndStamp(fader_->OpenTheater(0.5f), openedAt));
        // This is 0.25 s into the opener's 0.5 s delay, so its waiter goes before the fade has
        // begun. The fade must still run from start + 1.0 to start + 1.25.
        RunUntil(start + 0.75);
        c.end(opener);
        RunUntil(start + 1.5);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        EXPECT_FALSE(Blocking()) << "touches pass again";
        EXPECT_LT(openedAt, 0.0);
    }
    // One close and one open for each of the two cases: every fade reported its end although
    // nobody was waiting for it.
    EXPECT_EQ(TraceEvents("fader_closed").size(), 2u);
    EXPECT_EQ(TraceEvents("fader_opened").size(), 2u);
}

TEST_F(FaderUITest, AFaderRemovedMidFadeReleasesItsWaiter) {
    double endedAt = -1.0;
    runner_->StartRoutine(AwaitAndStamp(fader_->CloseTheater(), endedAt));
    RunUntil(0.125);
    // From here on fader_ must not be used, so Alpha() and Blocking() are out of bounds too. The
    // waiter is let go in the next frame, and no closing event is traced because the fade never
    // finished.
    Engine::Object::DestroyImmediate(fader_->GameObject());
    Runtime::Step(kFrame);
    EXPECT_DOUBLE_EQ(endedAt, 0.125 + kFrame);
    EXPECT_THAT(TraceEvents("fader_closed"), IsEmpty());
}

TEST_F(FaderUITest, ASecondFaderIsRemovedAtOnceAndTheFirstKeepsItsState) {
    // The scene builds its own fader when loaded, as happens when a scene containing one is
    // entered again. The first fader must survive the load still covered and blocking.
    Engine::SceneManager::AddScene({"Main", [] { MakeFader("Later Fader"); }});
    runner_->StartRoutine(fader_->CloseTheater());
    RunUntil(0.25);
    const Engine::Ref<GameObject> second = MakeFader("Second").GameObject();
    EXPECT_FALSE(second) << "gone before the frame ends";
    Engine::SceneManager::LoadScene("Main");
    Runtime::Step(kFrame);
    EXPECT_EQ(GameObject::Find("Later Fader"), nullptr);
    EXPECT_EQ(UI::FaderUI::Instance(), fader_);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Blocking());
    EXPECT_EQ(Engine::Object::FindObjectsOfType<UI::FaderUI>().size(), 1u);
}

TEST_F(FaderUITest, ATapUnderTheClosingFaderNeverReachesACollider) {
    GameObject& cameraObject = GameObject::Create("camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Engine::Camera>();
    GameObject& target = GameObject::Create("target");
    target.Transform().SetPosition({0, 0, 10});
    target.AddComponent<Engine::BoxCollider>().SetSize({4, 4, 4});
    target.AddComponent<TapLog>();
    Engine::ProgrammaticInput input;
    const Engine::Vector2 centre(540, 960);

    // Proves that camera, collider and input are set up so that a tap does arrive; without it the
    // empty list at the end would prove nothing.
    input.Tap(centre);
    Runtime::Step(kFrame);
    EXPECT_THAT(Taps(), ElementsAre("target")) << "the open fader lets the tap through";

    Taps().clear();
    runner_->StartRoutine(fader_->CloseTheater());
    // Sent in the frame in which closing starts, when the cover is still nearly transparent. It is
    // stopped only because blocking begins before the fade does; the later tap checks the fully
    // closed state.
    input.Tap(centre);
    Runtime::Step(kFrame);
    RunUntil(0.5);
    input.Tap(centre);
    Runtime::Step(kFrame);
    EXPECT_THAT(Taps(), IsEmpty());
}

}  // namespace
}  // namespace Vesk::Helper::Testing
