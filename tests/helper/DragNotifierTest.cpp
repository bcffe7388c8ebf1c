/*
 * Plays pointer input onto a collider frame by frame and checks which drag and click callbacks
 * follow, and in what order. The fixture's listeners append to one shared list, so the events of
 * both components are compared as a single sequence. A test sets the pointer state and then calls
 * Frame() to let the components react to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/input/ProgrammaticInput.h"
#include "helper/ColliderButton.h"
#include "helper/DragNotifier.h"

namespace Vesk::Helper::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The board reaches 1 unit from its middle, about 166 pixels at this distance, so kOff, 440 pixels
// to the side of the centre, misses it.
const Engine::Vector2 kCentre{540.0f, 960.0f};
const Engine::Vector2 kOff{100.0f, 100.0f};
// World units per screen pixel on the z = 0 plane, 10 units before a 60-degree camera 1920 high.
const float kUnitsPerPixel = 2.0f * 10.0f * std::tan(30.0f * 3.14159265f / 180.0f) / 1920.0f;

// A camera at z = 10 looks back at a 2 x 2 board at the origin carrying the components under test.
class PointerOnColliderTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [
            {"id": "camera", "tag": "MainCamera", "position": [0, 0, 10], "rotation": [0, 180, 0],
             "components": [{"type": "Camera"}]},
            {"id": "board", "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.2]}},
                                           {"type": "DragNotifier"}, {"type": "ColliderButton"}]}
        ]})");
        board_ = objects[1];
        drag_ = board_->GetComponent<DragNotifier>();
        drag_->OnDragStarted.Add([this] { events_.push_back("started"); });
        drag_->OnDragFinished.Add([this] { events_.push_back("finished"); });
        drag_->OnDrag.Add([this](Engine::Vector3 delta) {
            // Dividing by the scale turns the world delta back into whole pixels. The magnitude
            // drops the direction, while z is printed unrounded to show that the movement stays in
            // the plane.
            events_.push_back(fmt::format("drag {:.0f} z={}", delta.Magnitude() / kUnitsPerPixel, delta.z));
        });
        board_->GetComponent<ColliderButton>()->OnClick.AddListener([this] { events_.push_back("click"); });
        Frame();
    }

    static void Frame() { Engine::Runtime::Step(); }

    Engine::ProgrammaticInput input_;
    Engine::GameObject* board_ = nullptr;
    DragNotifier* drag_ = nullptr;
    std::vector<std::string> events_;
};

// The press frame gives both "started" and a zero drag. The release frame gives only "finished":
// the jump to kOff in that frame is not reported as a drag, and a release off the board is no
// click.
TEST_F(PointerOnColliderTest, ADragReportsEveryFramesMovementAlsoZeroUntilTheReleaseAnywhere) {
    input_.PointerDown(kCentre);
    Frame();
    input_.PointerMove(kCentre + Engine::Vector2{100.0f, 0.0f});
    Frame();
    Frame();
    input_.PointerMove(kOff);
    input_.PointerUp(kOff);
    Frame();
    Frame();
    EXPECT_THAT(events_, ElementsAre("started", "drag 0 z=0", "drag 100 z=0", "drag 0 z=0", "finished"));
}

// Each 50-pixel step is below the threshold of 60 and is dropped, although the four add up to 200.
// The step back of 100 passes alone. It ends 100 pixels from the centre, still over the board, so
// the release also clicks.
TEST_F(PointerOnColliderTest, MovementsBelowAPositiveThresholdAreNeverAccumulated) {
    drag_->SetThresholdMagnitude(60.0f * kUnitsPerPixel);
    input_.PointerDown(kCentre);
    Frame();
    Engine::Vector2 at = kCentre;
    for (int i = 0; i < 4; ++i) {
        at.x += 50.0f;
        input_.PointerMove(at);
        Frame();
    }
    at.x -= 100.0f;
    input_.PointerMove(at);
    Frame();
    input_.PointerUp(at);
    Frame();
    EXPECT_THAT(events_, ElementsAre("started", "drag 100 z=0", "finished", "click"));
}

TEST_F(PointerOnColliderTest, ASecondPressWhileHoldingIsIgnored) {
    input_.PointerDown(kCentre);
    Frame();
    input_.PointerMove(kCentre + Engine::Vector2{0.0f, 40.0f});
    // A restarted drag would show as a second "started" here, or lose the 40 pixels moved since
    // the last frame.
    drag_->OnPointerDown();  // as if pressed again
    Frame();
    EXPECT_THAT(events_, ElementsAre("started", "drag 0 z=0", "drag 40 z=0"));
}

TEST_F(PointerOnColliderTest, APressBesideTheColliderStartsNoDragAndNoClick) {
    input_.PointerDown(kOff);
    Frame();
    input_.PointerMove(kCentre);
    input_.PointerUp(kCentre);
    Frame();
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(PointerOnColliderTest, AClickNeedsThePressAndTheReleaseOnTheSameCollider) {
    input_.Tap(kCentre);
    Frame();
    Frame();
    EXPECT_THAT(events_, ElementsAre("started", "finished", "click"));

    // Without the clearing, the click of the tap above would still be in the list and fail the
    // last check.
    events_.clear();
    input_.PointerDown(kCentre);
    Frame();
    input_.PointerMove(kOff);
    input_.PointerUp(kOff);
    Frame();
    EXPECT_THAT(events_, ::testing::Not(::testing::Contains("click")));
}

}  // namespace
}  // namespace Vesk::Helper::Testing
