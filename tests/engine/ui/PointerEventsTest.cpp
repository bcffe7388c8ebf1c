/*
 * Feeds scripted pointer input through the frame loop and checks which handlers receive press,
 * drag, release and click, and with what data. Input is queued on ProgrammaticInput and takes
 * effect at the next Frame; the UI system then finds the image under the pointer and looks from it
 * up through its parents for a receiver. That receiver keeps the pointer until release, and a
 * click follows if the release is still over it. The fixture nests a knob in a handle that carries
 * the recorder, so presses normally have to climb one level.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

// Keeps a copy of the event, so that a test can inspect it after later frames have passed.
struct Received {
    std::string what;
    PointerEventData event;
};

// Records the pointer events it gets, in order.
class PointerRecorder : public Component, public PointerHandler {
public:
    std::vector<Received> received;
    bool throwOnPress = false;

    void OnPointerPress(const PointerEventData& event) override {
        // Recorded before the throw, so a failing press still appears in the list.
        received.push_back({"press", event});
        if (throwOnPress) {
            throw std::runtime_error("press failed");
        }
    }
    void OnPointerDrag(const PointerEventData& event) override { received.push_back({"drag", event}); }
    void OnPointerRelease(const PointerEventData& event) override { received.push_back({"release", event}); }
    void OnPointerClick(const PointerEventData& event) override { received.push_back({"click", event}); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Received& r : received) {
            names.push_back(r.what);
        }
        return names;
    }
};

// Moves its rectangle with the drag.
class Draggable : public Component, public PointerHandler {
public:
    void OnPointerDrag(const PointerEventData& event) override {
        auto* rect = GetComponent<RectTransform>();
        // The delta and the anchored position are both in canvas units, so they add up without any
        // scaling by screen size.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + event.delta);
    }
};

class PointerEventsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Screen 540 x 960 against the 1080 x 1920 reference: 0.5 pixels per canvas unit.
        Screen::SetSize(540, 960);
        canvas = &MakeCanvas();
        // A 400 x 400 handle at the canvas centre, screen (270, 480), 200 pixels wide, with a knob.
        handle = &MakeElement(*canvas, "handle", Sized(400, 400));
        handleImage = &handle->GameObject().AddComponent<Image>();
        recorder = &handle->GameObject().AddComponent<PointerRecorder>();
        // The knob has an image but no handler of its own: it can be hit, but the press has to go
        // to the handle.
        knob = &MakeElement(*handle, "knob", Sized(100, 100)).GameObject().AddComponent<Image>();
    }

    void Frame() { Runtime::Step(); }

    ProgrammaticInput input;
    Canvas* canvas = nullptr;
    RectTransform* handle = nullptr;
    Image* handleImage = nullptr;
    Image* knob = nullptr;
    PointerRecorder* recorder = nullptr;
};

// The two moves produce two drags, and the idle frame between them none. The release is at the
// last position, so it brings no further drag before the click.
TEST_F(PointerEventsTest, PressDragAndReleaseOverTheTargetClick) {
    input.PointerDown({270, 480});  // on the knob: the handler above it gets the press
    Frame();
    input.PointerMove({280, 470});
    Frame();
    Frame();  // no movement: no drag
    input.PointerMove({290, 490});
    Frame();
    input.PointerUp({290, 490});
    Frame();
    ASSERT_EQ(recorder->Names(), (std::vector<std::string>{"press", "drag", "drag", "release", "click"}));
    const PointerEventData& press = recorder->received[0].event;
    // The target is the image that was hit, although the handler sits on its parent.
    EXPECT_EQ(press.pressTarget, knob);
    EXPECT_EQ(press.canvas, canvas);
    EXPECT_EQ(press.position, Vector2(270, 480));
    EXPECT_EQ(press.delta, Vector2::Zero());
    // Deltas are in canvas units: 10 pixels are 20 units.
    EXPECT_EQ(recorder->received[1].event.delta, Vector2(20, -20));
    // Canvas positions are measured from the canvas centre at pixel (270, 480): (280, 470) lies 10
    // pixels right and 10 down, which is (20, -20).
    EXPECT_EQ(recorder->received[1].event.canvasPosition, Vector2(20, -20));
    EXPECT_EQ(recorder->received[2].event.delta, Vector2(20, 40));
    EXPECT_EQ(recorder->received[2].event.pressPosition, Vector2(270, 480));
    EXPECT_EQ(recorder->received[4].event.position, Vector2(290, 490));
}

TEST_F(PointerEventsTest, DragAndReleaseFollowThePressedObjectAfterItIsLeft) {
    input.PointerDown({270, 480});
    Frame();
    input.PointerMove({10, 10});  // off the handle
    Frame();
    input.PointerUp({10, 10});
    Frame();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"press", "drag", "release"}));
    // From (270, 480) to (10, 10) is (-260, -470) pixels, doubled into canvas units. The drag
    // arrives although the pointer has left the handle, and the missing click shows that release
    // alone is not enough.
    EXPECT_EQ(recorder->received[1].event.delta, Vector2(-520, -940));
}

TEST_F(PointerEventsTest, ReleaseOverAnotherTargetIsNoClick) {
    Placement corner;
    corner.anchorMin = corner.anchorMax = {0, 0};
    // In canvas units from the bottom left corner, which puts the other image's centre at pixel
    // (50, 50).
    corner.position = {100, 100};
    auto& other = MakeElement(*canvas, "other", corner).GameObject().AddComponent<Image>();
    auto& otherRecorder = other.GameObject().AddComponent<PointerRecorder>();
    input.PointerDown({270, 480});
    Frame();
    // Move and release fall into one frame, yet the pressed object must still get the drag before
    // the release.
    input.PointerMove({50, 50});  // over the other target
    input.PointerUp({50, 50});
    Frame();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"press", "drag", "release"}));
    EXPECT_TRUE(otherRecorder.received.empty());
}

TEST_F(PointerEventsTest, TapInOneFramePressesReleasesAndClicks) {
    input.Tap({300, 500});
    Frame();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"press", "release", "click"}));
}

// The first tap lands on images that are switched off as targets, the second where there is no
// element. The final check on the taken press covers the frame of the second tap.
TEST_F(PointerEventsTest, PressesMissingEveryTargetOrOnANonTargetReachNoHandler) {
    handleImage->SetRaycastTarget(false);
    knob->SetRaycastTarget(false);
    input.Tap({270, 480});
    Frame();
    input.Tap({10, 10});
    Frame();
    EXPECT_TRUE(recorder->received.empty());
    EXPECT_FALSE(UiSystem::Instance().PressTakenThisFrame());
}

TEST_F(PointerEventsTest, DisabledHandlersGetNothing) {
    recorder->SetEnabled(false);
    input.Tap({270, 480});
    Frame();
    EXPECT_TRUE(recorder->received.empty());
}

TEST_F(PointerEventsTest, DestroyingThePressedObjectMidDragEndsQuietly) {
    input.PointerDown({270, 480});
    Frame();
    // The recorder dies with the handle, so its pointer must not be used from here on; what is
    // left to check is that the UI system has let go of the pressed object.
    GameObject::DestroyImmediate(handle->GameObject());
    input.PointerMove({300, 500});
    Frame();
    input.PointerUp({300, 500});
    Frame();
    EXPECT_EQ(UiSystem::Instance().PressedObject(), nullptr);
}

// Two recorders share one object. The exception in the first must neither keep the press from the
// second nor stop the later release and click.
TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    recorder->throwOnPress = true;
    auto& second = handle->GameObject().AddComponent<PointerRecorder>();
    input.Tap({270, 480});
    Frame();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_EQ(second.Names(), (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(PointerEventsTest, TheNearestHandlerOrButtonAboveTheTargetGetsThePress) {
    // A button between the handle and the knob takes the press from the handle's handler.
    RectTransform& buttonRect = MakeElement(*handle, "button", Sized(200, 200));
    auto& button = buttonRect.GameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    // The chain is now handle, button, knob. A tap on the knob climbs to the button and stops
    // there, so the handle's recorder stays empty.
    knob->Transform().SetParent(&buttonRect.Transform(), false);
    input.Tap({270, 480});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(recorder->received.empty());
    // The lookup is also asked directly: from the knob it yields the button's object, and from the
    // handle's own image the handle itself.
    EXPECT_EQ(&UiSystem::PressReceiver(*knob), &buttonRect.GameObject());
    EXPECT_EQ(&UiSystem::PressReceiver(*handleImage), &handle->GameObject());
}

TEST_F(PointerEventsTest, ADraggableWidgetFollowsThePointer) {
    recorder->SetEnabled(false);
    handle->GameObject().AddComponent<Draggable>();
    input.PointerDown({270, 480});
    Frame();
    input.PointerMove({320, 430});  // 50 pixels right, 50 down: 100 units each
    Frame();
    EXPECT_EQ(handle->AnchoredPosition(), Vector2(100, -100));
    // The handle's centre has moved to (320, 430) and took the knob along. Its left edge went from
    // 170 to 220 pixels, so x = 190 no longer hits anything.
    EXPECT_EQ(UiSystem::Instance().Raycast({320, 430}), knob);
    EXPECT_EQ(UiSystem::Instance().Raycast({190, 480}), nullptr);  // inside its old left edge
}

TEST_F(PointerEventsTest, ScreenPointsMapIntoAnElementsOwnSpace) {
    // A slider's fill from the pointer: the handle is 200 pixels wide about its centre (270, 480).
    handle->Transform().SetLocalEulerAngles({0, 0, 90});  // turned a quarter about its pivot
    Vector2 local;
    // After a quarter turn the handle's own x axis points up the screen, so a point straight above
    // the pivot comes out as (100, 0).
    ASSERT_TRUE(handle->ScreenPointToLocal({270, 530}, local));  // 50 pixels above: 100 units
    EXPECT_NEAR(local.x, 100.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // The knob inherits the turn. Its y axis points left, so 10 pixels to the left of the centre
    // become 20 units of local y.
    ASSERT_TRUE(knob->GetComponent<RectTransform>()->ScreenPointToLocal({260, 480}, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 20.0f, 1e-3f);
}

// The canvas object is put together by hand without a RectTransform, and its children must still
// be anchored to the whole screen and scaled.
TEST_F(UiTest, ACanvasWithoutARectTransformFramesItsElementsInCanvasUnits) {
    Screen::SetSize(540, 960);
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<CanvasScaler>();
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    RectTransform& pad = MakeElement(canvas, "Pad", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 300}, {400, 400}});
    Vector2 local;
    ASSERT_TRUE(pad.ScreenPointToLocal({320, 150}, local));  // 50 pixels right of its centre: 100 units
    EXPECT_NEAR(local.x, 100.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // The pad's centre is half way across and 300 units up, at pixel (270, 150). Its 400 units are
    // 200 pixels, which gives the corner (170, 50).
    ExpectRectNear(pad.ScreenRect(), {170, 50, 200, 200});
}

}  // namespace
}  // namespace Engine::UiTesting
