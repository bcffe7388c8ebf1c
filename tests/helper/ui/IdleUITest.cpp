/*
 * Checks the idle-game widgets: a number that counts up to its target, a currency panel with
 * punches and flying particles, a button that buys income upgrades, and an example that pays
 * income by the second. The fixture builds the counter and panel from code and makes currencies
 * with simple growth figures, so that expected prices and incomes can be worked out by hand. Tests
 * then step game time and compare the text on screen with the data behind it. The button and the
 * example share one currency object by address, so a change on either side shows on the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "helper/ui/CurrencyPanel.h"
#include "helper/ui/IdleExample.h"
#include "helper/ui/SimpleIdleButton.h"
#include "helper/ui/SmoothNumberText.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Idle::GrowingCurrencyData;

// Keeps pointers to the icon and counter of the panel built last, since the panel tests look at
// their tweens and scales directly.
class IdleUITest : public HelperTest {
protected:
    // The meaning of speed depends on speedBased: without it, it is the length of the count in
    // seconds; with it, points per second.
    UI::SmoothNumberText& MakeCounter(GameObject* parent, float speed, bool speedBased = false) {
        GameObject& object = MakeElement("Counter", parent);
        object.AddComponent<Engine::Text>();
        auto& counter = object.AddComponent<UI::SmoothNumberText>();
        SetField(counter, "_speed", speed);
        SetField(counter, "_isSpeedBased", speedBased);
        return counter;
    }
    static std::string Shown(const UI::SmoothNumberText& counter) {
        return counter.GetComponent<Engine::Text>()->GetText();
    }

    // A panel with its icon and counter on a 1080 × 1920 canvas.
    UI::CurrencyPanel& MakePanel(bool particles, int count = 20) {
        GameObject& canvas = MakeCanvas();
        GameObject& panelObject = MakeElement("Panel", &canvas, {300, 100});
        GameObject& icon = MakeElement("Icon", &panelObject, {90, 80});
        iconImage_ = &icon.AddComponent<Engine::Image>();
        counter_ = &MakeCounter(&panelObject, 1.0f);
        auto& panel = panelObject.AddComponent<UI::CurrencyPanel>();
        // All fields are set before the frame at the end, because that frame reads the particle
        // settings.
        SetField(panel, "_currencyText", Engine::Ref<UI::SmoothNumberText>(counter_));
        SetField(panel, "_currencyIconImage", Engine::Ref<Engine::Image>(iconImage_));
        SetField(panel, "_particleEnabled", particles);
        SetField(panel, "_particleCount", count);
        SetField(panel, "_particleTargetOffset", Engine::Vector2(-100, -50));
        Engine::Runtime::Step(kUiFrame);  // the first frame builds the particles
        return panel;
    }

    // Income grows by adding 2 per level and the price by multiplying by 3, so income 1500 at
    // price 100 becomes 1502 at price 300 after one purchase. Init comes last, once the starting
    // figures are in place.
    static GrowingCurrencyData Gold(float balance, float income, float price) {
        GrowingCurrencyData gold;
        gold.initialAmount = balance;
        gold.productionIncome.initialValue = income;
        gold.productionIncome.valueFactor = 2;
        gold.productionIncome.valueFactorType = Idle::FactorType::Linear;
        gold.productionIncome.initialUpgradeCost = price;
        gold.productionIncome.upgradeCostFactor = 3;
        gold.productionIncome.upgradeCostFactorType = Idle::FactorType::Exponantial;
        gold.Init();
        return gold;
    }

    Engine::Image* iconImage_ = nullptr;
    UI::SmoothNumberText* counter_ = nullptr;
};

TEST_F(IdleUITest, ACountShowsReadableTextAndEndsAtItsTarget) {
    UI::SmoothNumberText& counter = MakeCounter(nullptr, 1.0f);
    counter.SetPoints(1500);
    RunUntil(0.5);
    EXPECT_GT(counter.Points(), 0);
    EXPECT_LT(counter.Points(), 1500);
    RunUntil(1.1);
    EXPECT_EQ(counter.Points(), 1500);
    EXPECT_EQ(Shown(counter), "1.50K");
}

// A new target while counting continues from the number on the screen, never jumping back to 0 or
// ahead to the old target.
TEST_F(IdleUITest, ANewCountContinuesFromTheValueShownNow) {
    UI::SmoothNumberText& counter = MakeCounter(nullptr, 1.0f);
    counter.SetPoints(100);
    RunUntil(0.5);
    const int shown = counter.Points();
    // Makes sure the first count really is under way; at 0 or 100 the checks below could not tell
    // continuing from restarting or jumping.
    ASSERT_GT(shown, 10);
    ASSERT_LT(shown, 100);
    counter.SetPoints(200);
    Engine::Runtime::Step(kUiFrame);
    EXPECT_GE(counter.Points(), shown);
    EXPECT_LE(counter.Points(), shown + 5);
    EXPECT_EQ(counter.TargetPoints(), 200);
    // The second count starts at 0.5 s and again lasts 1 s, whatever the distance, so it is over
    // by 1.6 s.
    RunUntil(1.6);
    EXPECT_EQ(counter.Points(), 200);
}

TEST_F(IdleUITest, ASpeedBasedCountTakesDistanceOverSpeed) {
    // At 100 points per second 50 points take 0.5 s; were the 100 taken as a duration, the count
    // would hardly have moved by 0.52 s.
    UI::SmoothNumberText& counter = MakeCounter(nullptr, 100.0f, true);
    counter.SetPoints(50);
    RunUntil(0.2);
    EXPECT_LT(counter.Points(), 40);
    RunUntil(0.52);
    EXPECT_EQ(counter.Points(), 50) << "50 points at 100 per second";
}

TEST_F(IdleUITest, AnInstantAmountShowsAtOnceAndDoesNotPunch) {
    UI::CurrencyPanel& panel = MakePanel(false);
    // Leaves a count to 900 running, which the instant amount has to cancel and not merely
    // overwrite for one frame.
    counter_->SetPoints(900);
    panel.SetCurrencyAmount(500, true);
    EXPECT_EQ(Shown(*counter_), "500");
    // Kill returns how many tweens it ended, so 0 shows that none was running on this transform.
    EXPECT_EQ(Engine::Tweens::Kill(iconImage_->Transform()), 0) << "no punch of the icon";
    EXPECT_EQ(Engine::Tweens::Kill(counter_->Transform()), 0) << "no punch of the counter";
    RunUntil(1.5);
    EXPECT_EQ(counter_->Points(), 500) << "the running count was stopped";
}

TEST_F(IdleUITest, ACountedAmountPunchesIconAndCounterAboutTheirScale) {
    UI::CurrencyPanel& panel = MakePanel(false);
    panel.SetCurrencyAmount(40, false);
    RunUntil(0.1);
    EXPECT_NE(iconImage_->Transform().LocalScale(), Engine::Vector3::One());
    // Sent while the icon's scale is off its rest value. If the new punch took that scale as its
    // base, the icon would settle there and not at one.
    panel.SetCurrencyAmount(80, false);  // a punch during a punch completes the first
    RunUntil(1.5);
    EXPECT_EQ(iconImage_->Transform().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(counter_->Transform().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(counter_->Points(), 80);
}

TEST_F(IdleUITest, ABurstOfTwentyArrivesTwentyTimesBetweenSevenTenthsAndOnePointThreeSeconds) {
    UI::CurrencyPanel& panel = MakePanel(true);
    // Checked first, so that a wrong arrival count further down cannot come from particles that
    // were never built.
    ASSERT_EQ(panel.Particles().size(), 20u);
    std::vector<double> arrivals;
    panel.OnParticleArrived.Add([&arrivals] { arrivals.push_back(Engine::Time::GameTimeAsDouble()); });
    const double start = Engine::Time::GameTimeAsDouble();
    panel.GenerateCurrencyParticles({0, -400});
    RunUntil(start + 2.0);
    ASSERT_EQ(arrivals.size(), 20u);
    for (double at : arrivals) {
        // The lower bound allows for rounding only; the upper one allows two frames, because an
        // arrival is noticed at a frame's end and not at the exact moment.
        EXPECT_GE(at - start, 0.7 - 1e-6);
        EXPECT_LE(at - start, 1.3 + 2 * kUiFrame);
    }
    for (const Engine::Ref<UI::CurrencyParticle>& particle : panel.Particles()) {
        EXPECT_FALSE(particle->GetComponent<Engine::Image>()->Enabled()) << "resting hidden";
        // The canvas is 1080 × 1920 and positions count from its centre, so the corner is (540,
        // 960) and the resting place (440, 910).
        EXPECT_EQ(RectOf(*particle).AnchoredPosition(), Engine::Vector2(540 - 100, 960 - 50))
            << "at the canvas's top-right corner plus the offset";
    }
}

TEST_F(IdleUITest, AParticleSentAgainWhileFlyingArrivesOnce) {
    UI::CurrencyPanel& panel = MakePanel(true, 1);
    int arrivals = 0;
    panel.OnParticleArrived.Add([&arrivals] { ++arrivals; });
    panel.GenerateCurrencyParticles({0, 0});
    RunUntil(0.5);
    // At 0.5 s the only particle cannot have arrived yet, as the shortest flight is 0.7 s. Sending
    // it again has to replace the first flight; two live flights would report two arrivals.
    panel.GenerateCurrencyParticles({0, 0});
    RunUntil(3.0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(IdleUITest, APanelWithoutParticlesIgnoresBursts) {
    UI::CurrencyPanel& panel = MakePanel(false);
    int arrivals = 0;
    panel.OnParticleArrived.Add([&arrivals] { ++arrivals; });
    panel.GenerateCurrencyParticles({0, 0});
    RunUntil(2.0);
    EXPECT_EQ(arrivals, 0);
    // Bursts being ignored is not enough: with particles off, none may be created in the first
    // place.
    EXPECT_TRUE(panel.Particles().empty());
    EXPECT_EQ(GameObject::Find("currencyParticle"), nullptr);
}

TEST_F(IdleUITest, TheButtonBuysOnlyWhenTheBalanceCoversThePrice) {
    GameObject& object = GameObject::Create("Idle Button");
    auto& value = object.AddComponent<Engine::Text>();
    GameObject& upgradeObject = GameObject::Create("Upgrade");
    auto& upgrade = upgradeObject.AddComponent<Engine::Text>();
    GameObject& incomeObject = GameObject::Create("Income");
    auto& income = incomeObject.AddComponent<Engine::Text>();
    auto& button = object.AddComponent<UI::SimpleIdleButton>();
    SetField(button, "_valueText", Engine::Ref<Engine::Text>(&value));
    SetField(button, "_upgradeText", Engine::Ref<Engine::Text>(&upgrade));
    SetField(button, "_incomeText", Engine::Ref<Engine::Text>(&income));

    // One short of the price: the click must change neither the balance nor the level.
    GrowingCurrencyData below = Gold(99, 1500, 100);
    button.SetGCD(&below);
    button.OnClick();
    EXPECT_EQ(below.GetAmount().ToString(), "99");
    EXPECT_EQ(below.productionIncome.Level(), 1);

    // A balance equal to the price is enough. It drops to exactly 0, the price goes from 100 to
    // 300 and the income from 1500 to 1502.
    GrowingCurrencyData exact = Gold(100, 1500, 100);
    button.SetGCD(&exact);
    button.OnClick();
    EXPECT_TRUE(exact.GetAmount().IsZero());
    EXPECT_EQ(exact.productionIncome.GetUpgradeCost().ToString(), "300");
    EXPECT_EQ(exact.productionIncome.GetValue().ToString(), "1502");
    // The labels are refreshed by the frame, not by the click, so a step is needed before they are
    // read.
    Engine::Runtime::Step(kUiFrame);
    EXPECT_EQ(value.GetText(), "0");
    EXPECT_EQ(upgrade.GetText(), "300");
    EXPECT_EQ(income.GetText(), exact.productionIncome.GetValue().ToSimplifiedString(0) + "/sec");
    // Changes the balance behind the button's back, which shows that the label follows the data
    // and does not depend on a purchase.
    exact.Gain(Idle::HugeNumber(1500));
    Engine::Runtime::Step(kUiFrame);
    EXPECT_EQ(value.GetText(), "1.50K") << "a changed balance is shown the next frame";
    // The new currency has never been upgraded, so the price label must go back from 300 to 100;
    // one redrawn only after purchases would keep the old figure.
    GrowingCurrencyData other = Gold(1500, 1500, 100);
    button.SetGCD(&other);
    Engine::Runtime::Step(kUiFrame);
    EXPECT_EQ(upgrade.GetText(), "100") << "another currency is shown whole";
    EXPECT_EQ(income.GetText(), "1.50K/sec");
    // The button holds the address of a local currency, so it is detached before those locals go
    // out of scope. The click after it covers the case of no currency at all.
    button.SetGCD(nullptr);
    button.OnClick();  // nothing to buy with
}

// The timer pays one second once it reaches a second and starts again from 0, dropping the rest:
// 0.3 s frames reach 1.2 s on every fourth frame and lose 0.2 s each time; 0.25 s frames lose
// nothing. (The engine caps a frame's game time at 1/3 s, so 0.6 s frames cannot occur.)
TEST_F(IdleUITest, TheExampleProducesWholeSecondsAndDropsTheRest) {
    // The seventh frame at 0.3 s tells dropping from carrying: with 0.2 s carried over, the timer
    // would reach 1.1 s there and pay 20 already, but the expected balance is still 15. At 0.2 s
    // the payments fall on frames five and ten.
    const struct {
        float frame;
        std::vector<float> balances;  // after each frame
    } cases[] = {
        {0.3f, {10, 10, 10, 15, 15, 15, 15, 20, 20}},
        {0.25f, {10, 10, 10, 15, 15, 15, 15, 20, 20}},
        {0.2f, {10, 10, 10, 10, 15, 15, 15, 15, 15, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        GameObject& object = GameObject::Create("Idle");
        auto& button = object.AddComponent<UI::SimpleIdleButton>();
        auto& example = object.AddComponent<IdleExample>();
        // Starts with 10 and earns 5 per payment, so the balances run 10, 15, 20. The fields are
        // set before the first frame of the case.
        SetField(example, "_gold", Gold(10, 5, 1000));
        SetField(example, "_idleButton", Engine::Ref<UI::SimpleIdleButton>(&button));
        std::vector<float> balances;
        for (std::size_t i = 0; i < c.balances.size(); ++i) {
            Engine::Runtime::Step(c.frame);
            balances.push_back(static_cast<float>(static_cast<double>(example.Gold().GetAmount().GetValue())));
        }
        EXPECT_EQ(balances, c.balances);
        // Compares addresses: the button has to show the example's own gold, not a copy that would
        // stop changing.
        EXPECT_EQ(button.GCD(), &example.Gold());
        // Removes only the example component, so the button on the same object is still there to
        // be asked. It must have let go of the pointer, since the gold lived inside the example.
        Engine::Object::DestroyImmediate(example);
        EXPECT_EQ(button.GCD(), nullptr) << "the button forgets the gold that went";
        Engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace Vesk::Helper::Testing
