/*
 * Checks the widgets that turn a ratio into something visible: a filled bar with gradient colour,
 * a cursor on a line, a percent meter and an element that rides on a fill's edge. Elements are
 * built in code, their serialized fields are written by name, and game time is then stepped to
 * just before and just after the moment a tween should end. The times given to RunUntil are points
 * on the game clock, not durations, so later calls in a test count from the same zero. Instant and
 * animated changes are mixed, since an instant one has to cancel whatever is still running.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Gradient.h"
#include "helper/ui/BarCursorUI.h"
#include "helper/ui/BarUI.h"
#include "helper/ui/RatioBarVertical.h"
#include "helper/ui/RatioPlacerUI.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::Color;
using Engine::GameObject;

// Builds bars for the tests and keeps pointers to both images, because hiding has to act on the
// background as well as on the fill.
class BarsTest : public HelperTest {
protected:
    // A bar over its background, red at 0 to green at 1.
    UI::BarUI& MakeBar(bool hideWhileEmpty, float fill) {
        // The bar component sits on the background object and the fill image is its child, so
        // moving the bar moves both.
        GameObject& back = MakeElement("Bar", nullptr, {400, 40});
        background_ = &back.AddComponent<Engine::Image>();
        GameObject& fillObject = MakeElement("Fill", &back, {400, 40});
        fill_ = &fillObject.AddComponent<Engine::Image>();
        fill_->SetType(Engine::ImageType::Filled);
        fill_->SetFillAmount(fill);
        back.SetActive(false);  // wakes with its fields set, as from a file
        auto& bar = back.AddComponent<UI::BarUI>();
        SetField(bar, "_barImage", Engine::Ref<Engine::Image>(fill_));
        SetField(bar, "_gradient", Engine::Gradient({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 1, 0, 1), 1.0f}}, {}));
        SetField(bar, "_hideWhileEmpty", hideWhileEmpty);
        back.SetActive(true);
        return bar;
    }

    // Leaves alpha out on purpose: hiding changes it separately, and the tests concerned check it
    // themselves.
    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4);
        EXPECT_NEAR(actual.g, expected.g, 1e-4);
        EXPECT_NEAR(actual.b, expected.b, 1e-4);
    }

    Engine::Image* background_ = nullptr;
    Engine::Image* fill_ = nullptr;
};

// 0.2 to 0.8 at 0.5 per second takes 1.2 s, and the colour follows the gradient throughout.
TEST_F(BarsTest, AnAnimatedFillTakesDistanceOverSpeedWithTheGradientsColour) {
    UI::BarUI& bar = MakeBar(false, 0.2f);
    // The instant set gives the bar its starting colour before the animated one begins.
    bar.SetRatio(0.2f);
    bar.SetRatio(0.8f, 0.5f);
    for (double at : {0.3, 0.6, 0.9}) {
        RunUntil(at);
        EXPECT_GT(bar.GetRatio(), 0.2f);
        EXPECT_LT(bar.GetRatio(), 0.8f);
        // Between a red key at 0 and a green key at 1 the blend is linear, so a ratio r must give
        // (1 - r, r, 0). Taking r from the bar keeps the check independent of the exact frame.
        ExpectColor(fill_->GetColor(), Color(1.0f - bar.GetRatio(), bar.GetRatio(), 0, 1));
    }
    // 1.18 and 1.21 enclose the expected end at 1.2 s, which pins the duration to within a few
    // hundredths of a second.
    RunUntil(1.18);
    EXPECT_LT(bar.GetRatio(), 0.8f);
    RunUntil(1.21);
    EXPECT_FLOAT_EQ(bar.GetRatio(), 0.8f);
    ExpectColor(fill_->GetColor(), Color(0.2f, 0.8f, 0, 1));
    EXPECT_FALSE(bar.barTween.IsActive());
}

TEST_F(BarsTest, AnInstantSetStopsTheAnimationAndSetsFillAndColour) {
    UI::BarUI& bar = MakeBar(false, 0.0f);
    // Uninterrupted, this would run for 1 / 0.5 = 2 s. It is cut off at 0.5 s, and the check at
    // 1.5 s falls while it would still have been moving the fill.
    bar.SetRatio(1.0f, 0.5f);
    RunUntil(0.5);
    bar.SetRatio(0.25f);
    EXPECT_FALSE(bar.barTween.IsActive());
    EXPECT_FLOAT_EQ(bar.GetRatio(), 0.25f);
    ExpectColor(fill_->GetColor(), Color(0.75f, 0.25f, 0, 1));
    RunUntil(1.5);
    EXPECT_FLOAT_EQ(bar.GetRatio(), 0.25f) << "the animation stays stopped";
}

// Hiding while empty: transparent exactly while the fill is empty, whichever way it changes.
TEST_F(BarsTest, AHidingBarIsTransparentExactlyWhileEmpty) {
    UI::BarUI& bar = MakeBar(true, 0.0f);
    EXPECT_FLOAT_EQ(background_->GetColor().a, 0.0f) << "checked when created";
    EXPECT_FLOAT_EQ(fill_->GetColor().a, 0.0f);

    struct Step {
        float ratio;
        float speed;  // 0: instant
        float alpha;
    };
    // Each step starts from the ratio the one before left, so the order matters: it covers leaving
    // and reaching 0 both instantly and animated. The longest animation is 0.6 / 2 = 0.3 s, well
    // inside the 1 s wait.
    const Step steps[] = {{0.5f, 0, 1}, {0.0f, 0, 0}, {0.6f, 2, 1}, {0.0f, 2, 0}, {0.3f, 0, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE("to " + std::to_string(step.ratio) + (step.speed > 0 ? " animated" : " instant"));
        if (step.speed > 0) {
            bar.SetRatio(step.ratio, step.speed);
            // A short way into the animation the fill is above 0 in both directions, so even a bar
            // on its way to empty must still be visible.
            RunUntil(Engine::Time::GameTimeAsDouble() + 0.05);
            EXPECT_FLOAT_EQ(fill_->GetColor().a, 1.0f) << "visible while the fill is above 0";
            RunUntil(Engine::Time::GameTimeAsDouble() + 1.0);
        } else {
            bar.SetRatio(step.ratio);
        }
        EXPECT_FLOAT_EQ(background_->GetColor().a, step.alpha);
        EXPECT_FLOAT_EQ(fill_->GetColor().a, step.alpha);
    }
}

// An empty fill alone must not hide anything; the background's alpha depends on _hideWhileEmpty as
// well.
TEST_F(BarsTest, ABarThatDoesNotHideKeepsItsAlpha) {
    UI::BarUI& bar = MakeBar(false, 0.5f);
    bar.SetRatio(0.0f);
    EXPECT_FLOAT_EQ(background_->GetColor().a, 1.0f);
}

TEST_F(BarsTest, TheBarFollowsItsTargetUntilTheTargetIsGone) {
    UI::BarUI& bar = MakeBar(false, 0.5f);
    GameObject& target = GameObject::Create("Target");
    target.Transform().SetPosition({3, 4, 5});
    bar.SetTarget(&target.Transform());
    Engine::Runtime::Step(kUiFrame);
    EXPECT_EQ(bar.Transform().Position(), Engine::Vector3(3, 4, 5));
    target.Transform().SetPosition({6, 7, 8});
    Engine::Runtime::Step(kUiFrame);
    // The two frames after this let the bar update with its target gone; it must neither move nor
    // fail, and a position set by hand afterwards must stick.
    Engine::Object::Destroy(target);
    Engine::Runtime::Step(kUiFrame);
    Engine::Runtime::Step(kUiFrame);
    EXPECT_EQ(bar.Transform().Position(), Engine::Vector3(6, 7, 8)) << "keeps its last position";
    bar.SetPosition({1, 1, 1});
    EXPECT_EQ(bar.Transform().Position(), Engine::Vector3(1, 1, 1));
}

TEST_F(BarsTest, TheCursorSitsAtItsRatioEvenBeyondTheEnds) {
    struct Case {
        bool horizontal;
        float ratio;
        float expected;
    };
    // The place is min + ratio × (max - min) with no clamping: 1.5 gives -100 + 1.5 × 200 = 200,
    // and -0.25 gives -150.
    const Case cases[] = {{true, 0.5f, 0}, {true, 1.5f, 200}, {true, -0.25f, -150},
                          {true, 0, -100}, {false, 1, 100},   {false, 0.75f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ratio) + (c.horizontal ? " horizontal" : " vertical"));
        GameObject& object = MakeElement("Cursor", nullptr);
        // Non-zero, differing start values reveal a write to the wrong axis, which a start at (0,
        // 0) could hide.
        RectOf(object.Transform()).SetAnchoredPosition({7, 9});
        auto& cursor = object.AddComponent<UI::BarCursorUI>();
        SetField(cursor, "_horizontal", c.horizontal);
        SetField(cursor, "_min", -100.0f);
        SetField(cursor, "_max", 100.0f);
        cursor.SetRatio(c.ratio);
        EXPECT_FLOAT_EQ(cursor.GetRatio(), c.ratio);
        const Engine::Vector2 at = RectOf(object.Transform()).AnchoredPosition();
        EXPECT_FLOAT_EQ(c.horizontal ? at.x : at.y, c.expected);
        EXPECT_FLOAT_EQ(c.horizontal ? at.y : at.x, c.horizontal ? 9.0f : 7.0f) << "the other axis stays";
    }
}

TEST_F(BarsTest, TheCursorSlidesAtItsSpeedAndANewRatioStopsTheSlide) {
    GameObject& object = MakeElement("Cursor", nullptr);
    auto& cursor = object.AddComponent<UI::BarCursorUI>();
    SetField(cursor, "_min", -100.0f);
    SetField(cursor, "_max", 100.0f);
    cursor.SetRatio(0.0f);
    cursor.SetRatio(1.0f, 400.0f);  // 200 units at 400 per second
    RunUntil(0.25);
    EXPECT_GT(RectOf(object.Transform()).AnchoredPosition().x, -100.0f);
    EXPECT_LT(RectOf(object.Transform()).AnchoredPosition().x, 100.0f);
    RunUntil(0.51);
    EXPECT_FLOAT_EQ(RectOf(object.Transform()).AnchoredPosition().x, 100.0f);
    // Going back to -100 at 100 per second would take 2 s and end near 2.51 s. Running on to 3.0
    // therefore proves that the slide was cancelled: one still alive would have left x at -100
    // instead of the middle, 0.
    cursor.SetRatio(0.0f, 100.0f);
    RunUntil(0.8);
    cursor.SetRatio(0.5f);
    RunUntil(3.0);
    EXPECT_FLOAT_EQ(RectOf(object.Transform()).AnchoredPosition().x, 0.0f);
}

TEST_F(BarsTest, TheMeterShowsThePercentSignThenTheTruncatedPercent) {
    // 0.999 and 0.578 tell truncation from rounding: 99.9 must show 99 and 57.8 must show 57,
    // where rounding would give 100 and 58.
    const struct {
        float fill;
        const char* text;
    } cases[] = {{1.0f, "%100"}, {0.999f, "%99"}, {0.578f, "%57"}, {0.0f, "%0"}, {0.5f, "%50"}};
    GameObject& object = GameObject::Create("Meter");
    object.AddComponent<Engine::Image>().SetType(Engine::ImageType::Filled);
    auto& text = GameObject::Create("Percent").AddComponent<Engine::Text>();
    auto& meter = object.AddComponent<UI::RatioBarVertical>();
    SetField(meter, "_percentText", Engine::Ref<Engine::Text>(&text));
    meter.Init();
    for (const auto& c : cases) {
        meter.SetRatio(c.fill);
        Engine::Runtime::Step(kUiFrame);
        EXPECT_EQ(text.GetText(), c.text) << c.fill;
    }
    meter.SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(object.GetComponent<Engine::Image>()->GetColor(), Color(0, 0, 1, 1));
}

TEST_F(BarsTest, ThePlacerRidesWithTheFillOfItsTarget) {
    auto& target = GameObject::Create("Target").AddComponent<Engine::Image>();
    target.SetType(Engine::ImageType::Filled);
    target.SetFillAmount(0.25f);
    GameObject& object = MakeElement("Placer", nullptr);
    RectOf(object.Transform()).SetAnchoredPosition({30, 0});
    object.AddComponent<Engine::Image>();
    auto& placer = object.AddComponent<UI::RatioPlacerUI>();
    SetField(placer, "_targetImage", Engine::Ref<Engine::Image>(&target));
    SetField(placer, "_maxHeight", 400.0f);
    SetField(placer, "_offsetY", -50.0f);
    Engine::Runtime::Step(kUiFrame);
    // The height is offset + fill × maximum, here -50 + 0.25 × 400 = 50, while x keeps the 30 it
    // was given.
    EXPECT_EQ(RectOf(object.Transform()).AnchoredPosition(), Engine::Vector2(30, 50));
    // Switching the image off works through its colour's alpha, so the object stays active and can
    // keep its place.
    placer.SetImageActive(false);
    EXPECT_FLOAT_EQ(object.GetComponent<Engine::Image>()->GetColor().a, 0.0f);
    placer.SetImageActive(true);
    EXPECT_FLOAT_EQ(object.GetComponent<Engine::Image>()->GetColor().a, 1.0f);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
