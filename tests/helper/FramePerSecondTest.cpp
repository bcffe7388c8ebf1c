/*
 * Steps the runtime with chosen frame durations and checks the smoothed frame time, its text and
 * the overlay label showing it. A frame moves the average a tenth of the way towards that frame's
 * duration, and the label on the same object displays the result. Readout() formats a duration
 * directly, so the rounding and culture checks need no frames and no smoothing.
 */
#include "helper/FramePerSecond.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Culture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/OverlayLabel.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::OverlayLabel;
using Engine::Runtime;

class FramePerSecondTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        object_ = &GameObject::Create("fps");
        fps_ = &object_->AddComponent<FramePerSecond>();
    }

    // Dereferences without a check: adding FramePerSecond has already put a label on the object.
    const OverlayLabel& Label() const { return *object_->GetComponent<OverlayLabel>(); }

    static std::string Readout(float deltaTime) {
        std::string text;
        FramePerSecond::WriteReadout(deltaTime, text);
        return text;
    }

    GameObject* object_ = nullptr;
    FramePerSecond* fps_ = nullptr;
};

// The average starts at 0, so 0.05 s gives 0.005 and then 0.005 + 0.0045 = 0.0095. Scaled time
// would have given 0.0025 first.
TEST_F(FramePerSecondTest, TheFirstFrameGivesATenthOfItsUnscaledDuration) {
    EXPECT_EQ(fps_->DeltaTime(), 0.0f);
    Engine::Time::SetTimeScale(0.5f);
    Runtime::Step(0.05f);
    EXPECT_FLOAT_EQ(fps_->DeltaTime(), 0.005f) << "the time scale does not count";
    Runtime::Step(0.05f);
    EXPECT_FLOAT_EQ(fps_->DeltaTime(), 0.005f + (0.05f - 0.005f) * 0.1f);
}

// After n frames the average is (1 - 0.9^n) of 16.667 ms: 1.67 after one, 16.64 after 60, which
// still prints as 16.6, and 16.656 after 70, which rounds to 16.7.
TEST_F(FramePerSecondTest, AtSixtyFramesASecondTheLabelConvergesToTheFrameTime) {
    Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(Label().GetText(), "1.7 ms (600 fps)");
    Runtime::RunFrames(59, 1.0f / 60.0f);
    EXPECT_NE(Label().GetText(), "16.7 ms (60 fps)") << "still approaching after one second";
    Runtime::RunFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(Label().GetText(), "16.7 ms (60 fps)");
    Runtime::RunFrames(600, 1.0f / 60.0f);
    EXPECT_EQ(Label().GetText(), "16.7 ms (60 fps)");
    EXPECT_NEAR(fps_->DeltaTime(), 1.0f / 60.0f, 1e-6f);
}

TEST_F(FramePerSecondTest, TheLabelSitsAtTheUpperLeftInDarkBlueSizedByTheScreenHeight) {
    struct Case {
        int width, height;
        int fontSize;
    };
    // The size is a 25th of the height, cut to a whole number: 1920 / 25 = 76.8 gives 76, and 24 /
    // 25 gives 0. The width plays no part.
    for (const Case& c : {Case{1080, 1920, 76}, Case{720, 1280, 51}, Case{100, 1234, 49}, Case{30, 24, 0}}) {
        SCOPED_TRACE(c.height);
        Engine::Screen::SetSize(c.width, c.height);
        Runtime::Step();
        EXPECT_EQ(Label().FontSize(), c.fontSize);
        EXPECT_EQ(Label().Offset(), Engine::Vector2(0, 0));
        EXPECT_EQ(Label().GetColor(), Engine::Color(0, 0, 0.5f, 1));
    }
}

TEST_F(FramePerSecondTest, UsesTheLabelAlreadyOnItsObjectOrAddsOne) {
    EXPECT_EQ(object_->GetComponents<OverlayLabel>().size(), 1u);
    GameObject& other = GameObject::Create("labelled");
    OverlayLabel& label = other.AddComponent<OverlayLabel>();
    other.AddComponent<FramePerSecond>();
    Runtime::Step(0.1f);
    EXPECT_EQ(other.GetComponents<OverlayLabel>().size(), 1u);
    // One frame of 100 ms moves the average from 0 to 10 ms, hence 100 fps.
    EXPECT_EQ(label.GetText(), "10.0 ms (100 fps)");
}

TEST_F(FramePerSecondTest, TheLabelShowsOnlyWhileTheReadoutIsEnabled) {
    Runtime::Step(0.1f);
    ASSERT_EQ(OverlayLabel::Enabled().size(), 1u);
    fps_->SetEnabled(false);
    EXPECT_TRUE(OverlayLabel::Enabled().empty()) << "no stale readout";
    fps_->SetEnabled(true);
    Runtime::Step(0.1f);
    EXPECT_EQ(OverlayLabel::Enabled().size(), 1u);
    // No frame runs after the reactivation, so the label has to be back at once and not at the
    // next update.
    object_->SetActive(false);
    object_->SetActive(true);
    EXPECT_EQ(OverlayLabel::Enabled().size(), 1u);
}

// Rounding half to even would give 2 fps for 2.5 and 0.2 ms for 0.25. A duration of zero makes the
// rate infinite, which prints as the culture's own symbol.
TEST_F(FramePerSecondTest, TheReadoutRoundsMidpointsAwayFromZeroInTheCurrentCulture) {
    EXPECT_EQ(Readout(1.0f / 60.0f), "16.7 ms (60 fps)");
    EXPECT_EQ(Readout(0.4f), "400.0 ms (3 fps)") << "2.5 frames a second";
    EXPECT_EQ(Readout(0.00025f), "0.3 ms (4000 fps)") << "0.25 ms";
    const std::string infinity(Base::Culture::Current().PositiveInfinitySymbol());
    EXPECT_EQ(Readout(0.0f), "0.0 ms (" + infinity + " fps)");
    const Base::ScopedCulture turkish("tr-TR");
    EXPECT_EQ(Readout(1.0f / 60.0f), "16,7 ms (60 fps)");
}

}  // namespace
}  // namespace Vesk::Helper::Testing
