/*
 * Tests the crosshair as a small state machine: idle, locking while a lock fills, and a timed lock
 * sequence that ends in one completion event. The fixture places it on a canvas with a main
 * camera, two bars and two sound sources, and counts the completions. Tests drive it by calls and
 * then run a known number of frames, comparing bars, sounds, spin, position and traced events with
 * a frame count. Sounds react within the call, while spin and position are checked after a frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "HudTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/F16CrosshairUI.h"
#include "helper/GameUtility.h"
#include "helper/world/Rotator.h"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Vesk::Helper::World::Rotator;

// 0.3 s at 60 frames per second; the lock sequence is six of them.
constexpr int kBlinkFrames = 18;
// Equals 108 frames, or 1.8 s, made of three hidden and three shown phases of 18 frames each.
constexpr int kSequenceFrames = 6 * kBlinkFrames;

// The raw pointers refer to scene objects made in SetUp. The bars are kept in the order in which
// the crosshair gets them, so one index means the same bar in both.
class F16CrosshairUITest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The camera and the canvas are both needed to turn a target's world position into a place
        // on the HUD.
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Engine::Camera>();

        GameObject& canvasObject = GameObject::Create("HUD");
        canvasObject.AddComponent<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::CanvasScaler>();
        canvasRect_ = canvasObject.GetComponent<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::Canvas>();

        GameObject& crosshairObject = MakeChild(canvasObject, "Crosshair");
        crosshairRect_ = &crosshairObject.AddComponent<Engine::RectTransform>();
        crosshair_ = &crosshairObject.AddComponent<F16CrosshairUI>();
        std::vector<Ref<Image>> bars;
        for (const char* name : {"Bar Left", "Bar Right"}) {
            GameObject& bar = MakeChild(crosshairObject, name);
            bar.AddComponent<Engine::RectTransform>();
            Image& image = bar.AddComponent<Image>();
            image.SetType(Engine::ImageType::Filled);
            // The bars start disabled, so a test that sees them enabled knows that the crosshair
            // did it.
            image.SetEnabled(false);
            bar.AddComponent<Rotator>();
            bars_.push_back(&image);
            bars.emplace_back(image);
        }
        lockingAudio_ = &MakeAudio(crosshairObject, "Locking Tone");
        lockedAudio_ = &MakeAudio(crosshairObject, "Lock Beep");

        // All references are set before the first frame, in which the crosshair starts to use
        // them.
        SetField(*crosshair_, "_barImages", bars);
        SetField(*crosshair_, "_barGradient", gradient_);
        SetField(*crosshair_, "_lockingAudio", Ref<Engine::AudioSource>(lockingAudio_));
        SetField(*crosshair_, "_lockingAudio2", Ref<Engine::AudioSource>(lockedAudio_));
        crosshair_->OnLockCompleted.Add([this] { ++completions_; });
        RunFrames(1);
    }

    static GameObject& MakeChild(GameObject& parent, const char* name) {
        GameObject& child = GameObject::Create(name);
        child.Transform().SetParent(&parent.Transform(), false);
        return child;
    }

    // The clip is 4800 silent samples at 48000 per second, a tenth of a second, but it loops. The
    // source therefore keeps playing until it is stopped, and with play on awake off IsPlaying
    // tells whether the crosshair started it.
    static Engine::AudioSource& MakeAudio(GameObject& parent, const char* name) {
        auto& source = MakeChild(parent, name).AddComponent<Engine::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetLoop(true);
        source.SetClip(std::make_shared<Engine::AudioClip>(name, std::vector<float>(4800, 0.0f), 48000));
        return source;
    }

    // True only if the bars all agree. With one bar on and one off both this and BarsHidden return
    // false, which the blink test uses to catch bars that fall out of step.
    bool BarsShown() const {
        for (const Image* bar : bars_) {
            if (!bar->Enabled()) return false;
        }
        return true;
    }
    bool BarsHidden() const {
        for (const Image* bar : bars_) {
            if (bar->Enabled()) return false;
        }
        return true;
    }
    float BarSpin(std::size_t bar) const {
        const auto* rotator = bars_[bar]->GetComponent<Rotator>();
        // A missing rotator gives NaN, which equals no number, so the comparison fails instead of
        // a null pointer being followed.
        return rotator != nullptr ? rotator->Velocity().z : std::numeric_limits<float>::quiet_NaN();
    }

    Engine::Gradient gradient_{{{Color::Red(), 0.0f}, {Color::Green(), 1.0f}}, {{1.0f, 0.0f}}};
    Engine::RectTransform* canvasRect_ = nullptr;
    Engine::RectTransform* crosshairRect_ = nullptr;
    F16CrosshairUI* crosshair_ = nullptr;
    std::vector<Image*> bars_;
    Engine::AudioSource* lockingAudio_ = nullptr;
    Engine::AudioSource* lockedAudio_ = nullptr;
    int completions_ = 0;
};

TEST_F(F16CrosshairUITest, BarsTakeTheRatioAndItsColourOutsideTheLockSequenceOnly) {
    crosshair_->SetBarImages(0.75f);
    for (const Image* bar : bars_) {
        EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75f);
        EXPECT_EQ(bar->GetColor(), gradient_.Evaluate(0.75f));
        EXPECT_TRUE(bar->Enabled());
    }

    crosshair_->LockSuccess();
    // During the sequence a new ratio is ignored: fill and colour must both stay at the values for
    // 0.75.
    crosshair_->SetBarImages(0.2f);
    for (const Image* bar : bars_) {
        EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75f);
        EXPECT_EQ(bar->GetColor(), gradient_.Evaluate(0.75f));
    }
}

TEST_F(F16CrosshairUITest, LockSequenceBlinksThreeTimesAndCompletesOnceAfterOnePointEightSeconds) {
    crosshair_->SetBarImages(0.6f);
    const std::int64_t start = Frame();
    crosshair_->LockSuccess();
    EXPECT_TRUE(crosshair_->IsLocked());
    EXPECT_TRUE(lockedAudio_->IsPlaying());

    std::vector<std::int64_t> hidden;
    std::vector<std::int64_t> shown;
    // The bars were shown before the lock, yet the tracking starts at hidden, because the sequence
    // opens with a hidden phase. That first switch is thus not recorded, and a bar still visible
    // in frame 1 would add an extra entry.
    bool wasShown = false;
    // Stops at frame 107, one short of the end, so the checks after the loop see the sequence
    // still running and the next single frame must finish it.
    for (int frame = 1; frame < kSequenceFrames; ++frame) {
        RunFrames(1);
        // If these calls restarted the sequence, it would be set back each frame and never
        // complete.
        crosshair_->LockSuccess();  // ignored while the sequence runs
        if (BarsShown() != wasShown) {
            (BarsShown() ? shown : hidden).push_back(Frame() - start);
            wasShown = BarsShown();
        }
        ASSERT_TRUE(BarsShown() || BarsHidden());
    }
    EXPECT_EQ(completions_, 0);
    EXPECT_TRUE(crosshair_->IsLocked());
    // The phases run hidden to 18, shown to 36, hidden to 54, shown to 72, hidden to 90 and shown
    // to 108. The bars stay on at the end, so there is no third hidden entry.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{18, 54, 90}));
    EXPECT_EQ(hidden, (std::vector<std::int64_t>{36, 72}));

    RunFrames(1);
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(crosshair_->IsLocked());
    EXPECT_TRUE(BarsShown());
    EXPECT_FALSE(lockedAudio_->IsPlaying());
    EXPECT_EQ(FrameOf("lock_completed") - FrameOf("lock_success"), kSequenceFrames) << "the sequence lasts 1.8 s";

    // Three seconds are longer than a whole sequence, so a repeat caused by the extra LockSuccess
    // calls would show up as a second completion.
    RunSeconds(3.0);
    EXPECT_EQ(completions_, 1);
}

TEST_F(F16CrosshairUITest, FollowsTheTargetDuringTheSequenceThenReturnsToTheCentre) {
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.Transform().SetPosition({8.0f, 3.0f, 40.0f});
    crosshair_->SetTarget(enemy.Transform());
    crosshair_->LockSuccess();
    RunFrames(1);
    const Vector2 onEnemy =
        Vesk::Helper::GameUtility::GetCanvasPositionFromWorldPosition(enemy.Transform().Position(), *canvasRect_);
    // The enemy is to the right of the camera, so x must be positive. This also rules out that the
    // next comparison passes merely because both positions are zero.
    EXPECT_GT(onEnemy.x, 0.0f);
    EXPECT_EQ(crosshairRect_->AnchoredPosition(), onEnemy);

    enemy.Transform().SetPosition({-6.0f, 0.0f, 30.0f});
    RunFrames(1);
    const Vector2 moved =
        Vesk::Helper::GameUtility::GetCanvasPositionFromWorldPosition(enemy.Transform().Position(), *canvasRect_);
    EXPECT_EQ(crosshairRect_->AnchoredPosition(), moved);

    // A target destroyed mid-sequence leaves the crosshair where it was.
    Engine::Object::Destroy(enemy);
    RunFrames(10);
    EXPECT_EQ(crosshairRect_->AnchoredPosition(), moved);

    // By now 12 frames of the sequence have passed, so 108 more take it beyond its end. Losing the
    // target must neither stop the sequence nor prevent the return to the centre.
    RunFrames(kSequenceFrames);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(crosshairRect_->AnchoredPosition(), Vector2::Zero());
}

TEST_F(F16CrosshairUITest, BarsSpinFasterWhileALockFillsOrTheSequenceRuns) {
    EXPECT_FLOAT_EQ(BarSpin(0), -30.0f);
    EXPECT_FLOAT_EQ(BarSpin(1), -30.0f);

    crosshair_->SetLocking(true);
    EXPECT_TRUE(lockingAudio_->IsPlaying());
    // The tone follows SetLocking at once, but the spin speed is checked after a frame has run.
    RunFrames(1);
    EXPECT_FLOAT_EQ(BarSpin(0), -100.0f);
    EXPECT_FLOAT_EQ(BarSpin(1), -100.0f);

    crosshair_->SetLocking(false);
    EXPECT_FALSE(lockingAudio_->IsPlaying());
    RunFrames(1);
    EXPECT_FLOAT_EQ(BarSpin(0), -30.0f);

    crosshair_->LockSuccess();
    RunFrames(1);
    EXPECT_FLOAT_EQ(BarSpin(0), -100.0f);
    // Together with the frame before, this makes 109 frames, one more than the sequence, so the
    // bars are back at the idle speed.
    RunFrames(kSequenceFrames);
    EXPECT_FLOAT_EQ(BarSpin(0), -30.0f);
}

TEST_F(F16CrosshairUITest, LockStartAndStopAreTracedOnlyWhenTheStateChanges) {
    // Four calls bring two changes. The first repeats the idle state and the third repeats the
    // locking state, so neither may leave an event.
    crosshair_->SetLocking(false);
    crosshair_->SetLocking(true);
    crosshair_->SetLocking(true);
    crosshair_->SetLocking(false);
    std::vector<std::string> lockEvents;
    for (const std::string& name : EventNames()) {
        if (name.starts_with("lock_")) lockEvents.push_back(name);
    }
    EXPECT_EQ(lockEvents, (std::vector<std::string>{"lock_started", "lock_stopped"}));
}

TEST_F(F16CrosshairUITest, ASecondBounceFinishesTheFirstAndPlaysInFull) {
    Engine::Transform& transform = crosshair_->Transform();
    crosshair_->Bounce();
    RunFrames(5);
    EXPECT_NE(transform.LocalScale(), Vector3::One());

    crosshair_->Bounce();
    // Read without running a frame: the second call itself has to complete the first punch.
    // Otherwise the new one would start from a distorted scale and end there.
    EXPECT_EQ(transform.LocalScale(), Vector3::One()) << "the first punch jumped to its end";
    RunFrames(5);
    EXPECT_NE(transform.LocalScale(), Vector3::One());
    // The kill returns how many tweens it ended, so a first punch left running would give 2.
    // Passing true jumps the tween to its end, which puts the scale back to one.
    EXPECT_EQ(Engine::Tweens::Kill(transform, true), 1) << "only the second punch runs";
    EXPECT_EQ(transform.LocalScale(), Vector3::One());
}

TEST_F(F16CrosshairUITest, AHiddenCrosshairIgnoresALockSuccess) {
    crosshair_->GameObject().SetActive(false);
    crosshair_->LockSuccess();
    EXPECT_FALSE(crosshair_->IsLocked());
    // Longer than the 1.8 s sequence, so one that had started in spite of the hidden object would
    // have completed by now.
    RunSeconds(2.0);
    EXPECT_EQ(completions_, 0);
}

}  // namespace
}  // namespace GameTesting
