/*
 * Checks the state that Input offers for polling: mouse buttons, pointer position, touches and
 * keys. ProgrammaticInput queues changes, and Runtime::Step makes them visible for one frame at a
 * time. Down and up flags hold for a single frame, while held states last until the release. The
 * first finger also acts as the primary pointer, so several tests watch the same gesture through
 * both the mouse and the touch calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "base/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/input/ProgrammaticInput.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// The primary pointer as one word per frame: held (H), pressed (D), released (U).
std::string PointerFlags() {
    // Three fixed positions with "-" for an unset flag, so "HD-" means held and pressed in this
    // frame.
    std::string flags;
    flags += Input::GetMouseButton(0) ? "H" : "-";
    flags += Input::GetMouseButtonDown(0) ? "D" : "-";
    flags += Input::GetMouseButtonUp(0) ? "U" : "-";
    return flags;
}

using InputStateTest = InputTest;

TEST_F(InputStateTest, PressAndReleaseFlagsLastExactlyOneFrame) {
    struct Case {
        const char* name;
        bool finger;
    };
    // Both ways of pointing must give the same flags, so one list of expected frames serves both.
    for (const Case& c : {Case{"mouse", false}, Case{"first finger", true}}) {
        ProgrammaticInput input;
        std::vector<std::string> frames;
        // Steps first and reads afterwards: queued input shows only once a frame has run.
        auto frame = [&] {
            Runtime::Step();
            frames.push_back(PointerFlags());
        };
        c.finger ? input.FingerDown(7, {10.0f, 20.0f}) : input.PointerDown({10.0f, 20.0f});
        frame();
        frame();
        c.finger ? input.FingerUp(7, {30.0f, 40.0f}) : input.PointerUp({30.0f, 40.0f});
        frame();
        frame();
        // Pressed and released between two frames: both flags, never held.
        c.finger ? input.FingerDown(8, {1.0f, 1.0f}) : input.PointerDown({1.0f, 1.0f});
        c.finger ? input.FingerUp(8, {1.0f, 1.0f}) : input.PointerUp({1.0f, 1.0f});
        frame();
        frame();
        // The first four entries are a press held for two frames, its release and an idle frame.
        // "-DU" is the quick press and release, followed by another idle frame.
        EXPECT_THAT(frames, ElementsAre("HD-", "H--", "--U", "---", "-DU", "---")) << c.name;
        // The pointer stays where it was last seen, even after the finger has gone.
        EXPECT_EQ(Input::MousePosition(), Vector3(1.0f, 1.0f, 0.0f)) << c.name;
    }
}

TEST_F(InputStateTest, OnlyTheFirstFingerDrivesThePointer) {
    ProgrammaticInput input;
    input.FingerDown(100, {10.0f, 10.0f});
    Runtime::Step();
    input.FingerDown(200, {500.0f, 500.0f});
    // Finger 200 lands and moves within one frame. Its phase stays Began, yet its delta is already
    // (520-500, 530-500) = (20,30).
    input.FingerMove(200, {520.0f, 530.0f});
    input.FingerMove(100, {15.0f, 10.0f});
    Runtime::Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(15.0f, 10.0f, 0.0f));
    ASSERT_EQ(Input::TouchCount(), 2);
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    // Source ids 100 and 200 are mapped to small ids 0 and 1.
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.deltaPosition, Vector2(5.0f, 0.0f));
    EXPECT_EQ(second.fingerId, 1);
    EXPECT_EQ(second.phase, TouchPhase::Began);
    EXPECT_EQ(second.deltaPosition, Vector2(20.0f, 30.0f)) << "moves in its first frame count";

    // The first finger lifts: the pointer is released, the second finger does not take over.
    input.FingerUp(100, {15.0f, 10.0f});
    Runtime::Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted finger remains in the list for one frame as Ended and is gone after the next step.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Runtime::Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    // Index and id part ways here: the touch now at index 0 keeps its id 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    // A new finger takes the free id 0 again.
    input.FingerDown(300, {1.0f, 1.0f});
    Runtime::Step();
    // The new touch is listed after the older one, so id 0 sits at index 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    // Two touches are present, so only indexes 0 and 1 are valid.
    EXPECT_THROW(Input::GetTouch(2), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(Input::GetTouch(-1), Base::ArgumentOutOfRangeException);
}

TEST_F(InputStateTest, KeysGoDownAndUpForOneFrame) {
    ProgrammaticInput input;
    input.KeyDown(KeyCode::A);
    Runtime::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    input.KeyDown(KeyCode::A);  // a repeat while held is no new press
    Runtime::Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    // The up flag comes in the frame in which the key stops being held.
    input.KeyUp(KeyCode::A);
    Runtime::Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Runtime::Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputStateTest, OtherButtonsAndStrayReleasesAreSeparate) {
    ProgrammaticInput input;
    input.PointerUp({5.0f, 5.0f});  // released without a press: no flag
    // Button 1 is pressed at the same spot to show that it does not set the flags of button 0.
    input.PointerDown({5.0f, 5.0f}, 1);
    Runtime::Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Button numbers such as 3 and -1 simply read as not held, whereas GetTouch throws on a bad
    // index.
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputStateTest, ResetReleasesEverything) {
    ProgrammaticInput input;
    input.PointerDown({5.0f, 5.0f});
    input.FingerDown(1, {5.0f, 5.0f});
    input.KeyDown(KeyCode::Space);
    Runtime::Step();
    // No release is queued and no further step runs, so the reset itself must clear button, key
    // and touch.
    Runtime::Reset();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputStateTest, KeyNamesRoundTrip) {
    for (KeyCode key : {KeyCode::A, KeyCode::Z, KeyCode::Digit0, KeyCode::Space, KeyCode::Escape, KeyCode::F12}) {
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Key names are case sensitive, so the lower-case letter names no key.
    EXPECT_EQ(KeyFromName("a"), std::nullopt);
    EXPECT_EQ(KeyFromName(""), std::nullopt);
    EXPECT_EQ(KeyName(KeyCode::Other), "");
}

}  // namespace
}  // namespace Engine::Testing
