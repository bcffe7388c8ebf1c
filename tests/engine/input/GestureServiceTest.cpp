/*
 * Checks the per-frame finger reports that GestureService sends to its subscribers. Input comes
 * from a scripted timeline or from ProgrammaticInput, and each Runtime::Step delivers one report
 * per touching finger. A Reports object turns them into text lines, so a whole gesture can be
 * compared at once. Subscriptions belong to a component and end with it, or earlier through
 * Unsubscribe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/GestureService.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/ProgrammaticInput.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// What one subscriber saw: "finger <index> screen (x,y) scaled (x,y)" per report.
struct Reports {
    std::vector<std::string> lines;
    // The handler captures this, so the Reports object must stay at the same address for as long
    // as reports can arrive.
    void Subscribe(Component& owner) {
        GestureService::OnFingerUpdate(owner, [this](const GestureFinger& finger) {
            lines.push_back("finger " + std::to_string(finger.index) + " screen " + Format(finger.screenDelta) +
                            " scaled " + Format(finger.scaledDelta) + (finger.began ? " began" : ""));
        });
    }
    static std::string Format(Vector2 v) {
        // The casts cut off fractions toward zero, which keeps the expected texts short but hides
        // differences below one pixel.
        return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + ")";
    }
};

using GestureServiceTest = InputTest;

TEST_F(GestureServiceTest, ScriptedFingerDragReportsScaledDeltasFrameByFrame) {
    // Half the reference height: every pixel counts twice.
    Screen::SetSize(540, 960);
    // The script's finger 3 is reported with index 0, as the only finger down. Its moves of (10,0)
    // and (20,5) pixels scale to (20,0) and (40,10).
    InputTimeline timeline(nlohmann::json::parse(R"({"events": [
        {"t": 0.1, "type": "press", "finger": 3, "x": 100, "y": 100},
        {"t": 0.2, "type": "move", "finger": 3, "x": 110, "y": 100},
        {"t": 0.3, "type": "move", "finger": 3, "x": 130, "y": 105},
        {"t": 0.4, "type": "release", "finger": 3}
    ]})"),
                           "drag");
    Input::AddSource(timeline);
    Reports reports;
    reports.Subscribe(GameObject::Create("aim").Transform());
    // Six steps of 0.1 s run past the release at 0.4 s. The release frame sends no report, so
    // press and two moves give three lines.
    for (int frame = 0; frame < 6; ++frame) {
        Runtime::Step(0.1f);
    }
    // The timeline is a local object, so it is taken off the source list before it goes out of
    // scope.
    Input::RemoveSource(timeline);
    EXPECT_TRUE(timeline.Finished());
    EXPECT_THAT(reports.lines,
                ElementsAre("finger 0 screen (0,0) scaled (0,0) began", "finger 0 screen (10,0) scaled (20,0)",
                            "finger 0 screen (20,5) scaled (40,10)"));
}

TEST_F(GestureServiceTest, TheHeldMouseStandsInForOneFinger) {
    ProgrammaticInput input;
    // A hovering mouse with no button held is not reported; the first line appears with the press.
    input.PointerMove({500.0f, 500.0f});
    Reports reports;
    reports.Subscribe(GameObject::Create("aim").Transform());
    Runtime::Step();
    input.PointerDown({100.0f, 100.0f});  // far from where the pointer hovered: no jump
    Runtime::Step();
    input.PointerMove({90.0f, 130.0f});
    Runtime::Step();
    input.PointerUp({90.0f, 130.0f});
    Runtime::Step();
    // The mouse carries index -1, which sets it apart from real fingers. At the default screen
    // size scaled and raw deltas are equal.
    EXPECT_THAT(reports.lines,
                ElementsAre("finger -1 screen (0,0) scaled (0,0) began", "finger -1 screen (-10,30) scaled (-10,30)"));
}

TEST_F(GestureServiceTest, EveryTouchingFingerIsReportedOncePerFrame) {
    ProgrammaticInput input;
    Reports reports;
    reports.Subscribe(GameObject::Create("aim").Transform());
    input.FingerDown(1, {0.0f, 0.0f});
    input.FingerDown(2, {50.0f, 0.0f});
    Runtime::Step();
    // Two fingers give two lines per frame, so four after the second step.
    EXPECT_EQ(reports.lines.size(), 2u);
    Runtime::Step();
    EXPECT_EQ(reports.lines.size(), 4u) << "stationary fingers are reported too";
}

TEST_F(GestureServiceTest, DestroyedSubscribersAreDroppedAndUnsubscribingWorks) {
    ProgrammaticInput input;
    GameObject& doomed = GameObject::Create("doomed");
    GameObject& kept = GameObject::Create("kept");
    Reports doomedReports;
    Reports keptReports;
    doomedReports.Subscribe(doomed.Transform());
    keptReports.Subscribe(kept.Transform());
    input.FingerDown(1, {0.0f, 0.0f});
    Runtime::Step();
    // Destroy takes effect later in the frame, after input was handled. The doomed owner therefore
    // gets frames 1 and 2, the kept one all three.
    Object::Destroy(doomed);
    Runtime::Step();  // still alive during this frame's input phase
    Runtime::Step();
    EXPECT_EQ(doomedReports.lines.size(), 2u);
    EXPECT_EQ(keptReports.lines.size(), 3u);
    EXPECT_EQ(GestureService::SubscriptionCount(), 1u);

    // Passing the owner drops its subscriptions without needing an id.
    GestureService::Unsubscribe(kept.Transform());
    Runtime::Step();
    EXPECT_EQ(keptReports.lines.size(), 3u);
    EXPECT_EQ(GestureService::SubscriptionCount(), 0u);
}

TEST_F(GestureServiceTest, AHandlerMaySubscribeAndUnsubscribeWhileReported) {
    ProgrammaticInput input;
    GameObject& owner = GameObject::Create("owner");
    std::vector<std::string> calls;
    // Declared before the handler because the handler captures it by reference. It holds the real
    // id by the time the first report arrives.
    GestureService::SubscriptionId self = 0;
    self = GestureService::OnFingerUpdate(owner.Transform(), [&](const GestureFinger&) {
        calls.push_back("first");
        // The handler goes on using its captures after removing itself, so the service must keep
        // it alive until the call returns.
        GestureService::Unsubscribe(self);
        GestureService::OnFingerUpdate(owner.Transform(), [&](const GestureFinger&) { calls.push_back("second"); });
    });
    input.FingerDown(1, {0.0f, 0.0f});
    Runtime::Step();
    Runtime::Step();
    // The handler added during frame 1 is not called in that frame; its first report comes in
    // frame 2.
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace Engine::Testing
