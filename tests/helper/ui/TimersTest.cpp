/*
 * Checks the countdown, the timer and the world-text point by stepping the engine in frames of
 * 0.01 s and reading what they display. The two Make functions build a widget and subscribe a
 * handler that appends the current game time to one shared list, so a test learns both how often
 * an event was raised and when. Times passed to RunUntil are absolute, so a test that starts a
 * count later adds its start time to the expected event time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/WorldText.h"
#include "helper/ui/CountdownText.h"
#include "helper/ui/TextPoint.h"
#include "helper/ui/TimerUI.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;

// Both Make functions overwrite text_, which then refers to the widget made last. A test that
// needs two widgets has to save the first pointer before making the second. The handlers capture
// the fixture and write to the same list.
class TimersTest : public HelperTest {
protected:
    UI::CountdownText& MakeCountdown(int startNumber) {
        GameObject& object = GameObject::Create("Countdown");
        text_ = &object.AddComponent<Engine::Text>();
        auto& countdown = object.AddComponent<UI::CountdownText>();
        // Set after the component was added to an active object, so the tests depend on the number
        // being read when the count starts.
        SetField(countdown, "_startNumber", startNumber);
        countdown.OnCountdownReached.Add([this] { reachedAt_.push_back(Engine::Time::GameTimeAsDouble()); });
        return countdown;
    }

    UI::TimerUI& MakeTimer() {
        GameObject& object = GameObject::Create("Timer");
        text_ = &object.AddComponent<Engine::Text>();
        fill_ = &GameObject::Create("Fill").AddComponent<Engine::Image>();
        fill_->SetType(Engine::ImageType::Filled);
        auto& timer = object.AddComponent<UI::TimerUI>();
        SetField(timer, "_timerText", Engine::Ref<Engine::Text>(text_));
        SetField(timer, "_timerFillImage", Engine::Ref<Engine::Image>(fill_));
        timer.OnTimerReached.Add([this] { reachedAt_.push_back(Engine::Time::GameTimeAsDouble()); });
        return timer;
    }

    Engine::Text* text_ = nullptr;
    Engine::Image* fill_ = nullptr;
    std::vector<double> reachedAt_;
};

TEST_F(TimersTest, TheCountdownShowsEachStepForASecondThenGoAndRaisesAfterFour) {
    UI::CountdownText& countdown = MakeCountdown(3);
    countdown.StartCountdown();
    // The samples sit 0.01 s either side of the changes at 1 s and around those at 2, 3 and 4 s.
    // The entry at 0.0 steps no frame, so StartCountdown itself must show the first number.
    const std::vector<std::pair<double, std::string>> timeline = {{0.0, "3"},  {0.99, "3"},   {1.01, "2"},
                                                                  {2.01, "1"}, {3.01, "GO!"}, {3.99, "GO!"}};
    for (const auto& [at, shown] : timeline) {
        RunUntil(at);
        EXPECT_EQ(text_->GetText(), shown) << "at " << at;
        EXPECT_TRUE(text_->Enabled());
    }
    EXPECT_TRUE(reachedAt_.empty());
    RunUntil(4.01);
    ASSERT_EQ(reachedAt_.size(), 1u);
    EXPECT_NEAR(reachedAt_[0], 4.0, 1e-6);
    EXPECT_FALSE(text_->Enabled());
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(TimersTest, ASecondStartDuringACountChangesNothingAndAfterTheEventANewCountRuns) {
    UI::CountdownText& countdown = MakeCountdown(3);
    countdown.StartCountdown();
    RunUntil(1.5);
    countdown.StartCountdown();
    // A restart would show "3" again; "2" proves that the running count went on.
    EXPECT_EQ(text_->GetText(), "2");
    RunUntil(4.5);
    ASSERT_EQ(reachedAt_.size(), 1u);
    EXPECT_NEAR(reachedAt_[0], 4.0, 1e-6) << "the first count's event, unmoved";
    countdown.StartCountdown();
    EXPECT_EQ(text_->GetText(), "3");
    RunUntil(9.0);
    ASSERT_EQ(reachedAt_.size(), 2u);
    // The new count begins at 4.5 s and takes three numbers plus the closing text, four seconds in
    // all: 4.5 + 4 = 8.5.
    EXPECT_NEAR(reachedAt_[1], 8.5, 1e-6);
}

// Deactivating the object stops the count's routine; the next start counts afresh.
TEST_F(TimersTest, ACountStoppedByDeactivationCanStartAgain) {
    UI::CountdownText& countdown = MakeCountdown(3);
    countdown.StartCountdown();
    RunUntil(1.5);
    countdown.GameObject().SetActive(false);
    countdown.GameObject().SetActive(true);
    // No frame passes between the deactivation and this start. Were the count still taken for
    // running, the start would be ignored; had the old routine survived, a second event would
    // arrive at 4.0 s and break the count of one below.
    countdown.StartCountdown();
    EXPECT_EQ(text_->GetText(), "3");
    RunUntil(6.0);
    ASSERT_EQ(reachedAt_.size(), 1u);
    EXPECT_NEAR(reachedAt_[0], 5.5, 1e-6);
}

TEST_F(TimersTest, TheEventComesStartNumberPlusOneSecondsAfterTheStart) {
    const struct {
        int startNumber;
        double eventAt;
        const char* firstText;
    } cases[] = {{0, 1.0, "GO!"}, {-2, 0.0, ""}, {5, 6.0, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startNumber);
        // The clock and the list carry over from case to case, so the list is emptied and times
        // are measured from each start. With 5 the event comes 6 s later, with 0 after 1 s, and
        // with -2 the sum is negative and the event comes with no delay.
        reachedAt_.clear();
        UI::CountdownText& countdown = MakeCountdown(c.startNumber);
        const double start = Engine::Time::GameTimeAsDouble();
        countdown.StartCountdown();
        EXPECT_EQ(text_->GetText(), c.firstText);
        RunUntil(start + c.eventAt + 0.5);
        ASSERT_EQ(reachedAt_.size(), 1u);
        EXPECT_NEAR(reachedAt_[0] - start, c.eventAt, 1e-6);
    }
}

// The remaining time is truncated: a 3-second timer shows 2 after its first frame and 0 once
// less than a second remains.
TEST_F(TimersTest, TheTimerTextTruncatesAndTheEventComesAtTheEnd) {
    UI::TimerUI& timer = MakeTimer();
    timer.SetTimer(3.0f);
    timer.StartTimer();
    Engine::Runtime::Step(kUiFrame);
    EXPECT_EQ(text_->GetText(), "2");
    // One frame of 0.01 s leaves 2.99 of 3 seconds, so the bar is at about 0.9967 while the
    // truncated text already reads 2.
    EXPECT_NEAR(fill_->FillAmount(), 2.99f / 3.0f, 1e-5);
    RunUntil(2.05);
    EXPECT_EQ(text_->GetText(), "0");
    EXPECT_TRUE(reachedAt_.empty());
    RunUntil(3.1);
    ASSERT_EQ(reachedAt_.size(), 1u);
    // A margin of one frame, since the float remainder may reach zero a frame away from 3.0 s.
    EXPECT_NEAR(reachedAt_[0], 3.0, kUiFrame + 1e-6);
    EXPECT_EQ(text_->GetText(), "0");
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_FLOAT_EQ(timer.Remaining(), 0.0f);
    RunUntil(4.0);
    EXPECT_EQ(reachedAt_.size(), 1u) << "raised once";
}

TEST_F(TimersTest, AZeroTimeScaleFreezesTimerAndCountdown) {
    UI::TimerUI& timer = MakeTimer();
    // Saved because MakeCountdown below points text_ at its own text.
    Engine::Text* timerText = text_;
    timer.SetTimer(3.0f);
    timer.StartTimer();
    UI::CountdownText& countdown = MakeCountdown(3);
    countdown.StartCountdown();
    RunUntil(0.5);
    const float remaining = timer.Remaining();
    Engine::Time::SetTimeScale(0.0f);
    // Game time stands still at scale zero, so RunUntil would loop forever; a fixed number of
    // frames is stepped instead. 500 frames of 0.01 s are 5 s, more than the 2.5 s and 3.5 s the
    // two widgets have left, so either event would show if unscaled time were used.
    Engine::Runtime::RunFrames(500, kUiFrame);
    EXPECT_FLOAT_EQ(timer.Remaining(), remaining);
    EXPECT_EQ(timerText->GetText(), "2");
    EXPECT_EQ(text_->GetText(), "3");
    EXPECT_TRUE(reachedAt_.empty());
    // The scale is an engine-wide setting; game time has to move again for any later RunUntil to
    // end.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimersTest, ATimerStartedWithoutATimeEndsAtItsFirstFrameShowingEmpty) {
    UI::TimerUI& timer = MakeTimer();
    fill_->SetFillAmount(1.0f);
    timer.StartTimer();
    Engine::Runtime::Step(kUiFrame);
    EXPECT_EQ(reachedAt_.size(), 1u);
    // The bar was set to full beforehand, so this zero must be written by the timer. With a total
    // time of zero a plain division would give NaN, which fails the comparison.
    EXPECT_FLOAT_EQ(fill_->FillAmount(), 0.0f);
    EXPECT_EQ(text_->GetText(), "0");
}

TEST_F(TimersTest, ATextPointSetsAndShowsItsWorldText) {
    GameObject& object = GameObject::Create("Point");
    auto& worldText = object.AddComponent<Engine::WorldText>();
    auto& point = object.AddComponent<UI::TextPoint>();
    SetField(point, "_textComponent", Engine::Ref<Engine::WorldText>(&worldText));
    point.SetText("+10");
    EXPECT_EQ(worldText.GetText(), "+10");
    const Engine::Component& shown = worldText;  // WorldText::Enabled lists the enabled texts
    point.SetTextActive(false);
    EXPECT_FALSE(shown.Enabled());
    point.SetTextActive(true);
    EXPECT_TRUE(shown.Enabled());
}

}  // namespace
}  // namespace Vesk::Helper::Testing
