/*
 * Checks how upgradable values grow, reset and clone, for the plain value, the priced value and
 * the reward. The helpers fill in the public settings and then call Init, which sets the current
 * value from them; Upgrade then moves it on by the configured factor. Expectations are exact
 * fractions, so rounding that builds up over repeated upgrades would show. Clones are examined
 * through the base pointer that Clone returns.
 */
#include "helper/idle/ValueData.h"

#include <gtest/gtest.h>

#include "tests/helper/CultureCases.h"

#include "helper/idle/PaidValueData.h"
#include "helper/idle/RewardValueData.h"

namespace Vesk::Helper::Idle {
namespace {

class ValueDataInCultures : public Testing::CultureTest {};
class PaidValueDataInCultures : public Testing::CultureTest {};
class RewardValueDataInCultures : public Testing::CultureTest {};

using Mervane::Numerics::BigRational;

ValueData Value(float initial, float factor, FactorType type) {
    ValueData value;
    value.initialValue = initial;
    value.valueFactor = factor;
    value.valueFactorType = type;
    // Init comes last because it copies the initial value into the current one; without it the
    // value would not reflect the settings above.
    value.Init();
    return value;
}

TEST_P(ValueDataInCultures, UpgradesAreExact) {
    struct Case {
        const char* name;
        ValueData value;
        int upgrades;
        BigRational expected;
    };
    // Linear adds the factor: 1 + 0.5 + 0.5 is 2. Exponantial multiplies by it: 10 x 1.15 x 1.15
    // is 13.225, or 13225/1000. A factor type outside the enumeration leaves the value at 3.
    Case cases[] = {
        {"linear 1 + 0.5 twice", Value(1.0f, 0.5f, FactorType::Linear), 2, BigRational(2)},
        {"exponential 10 x 1.15", Value(10.0f, 1.15f, FactorType::Exponantial), 1, BigRational(23, 2)},
        {"exponential 10 x 1.15 twice", Value(10.0f, 1.15f, FactorType::Exponantial), 2, BigRational(13225, 1000)},
        {"unknown type", Value(3.0f, 2.0f, static_cast<FactorType>(7)), 2, BigRational(3)},
    };
    for (Case& c : cases) {
        for (int i = 0; i < c.upgrades; ++i) c.value.Upgrade();
        EXPECT_TRUE(c.value.GetRationalValue() == c.expected) << c.name << ": " << c.value.GetRationalValue();
        // Levels start at 1 and rise with each upgrade, even for the unknown factor type whose
        // value stays put.
        EXPECT_EQ(c.value.Level(), 1 + c.upgrades) << c.name;
    }
}

TEST_P(ValueDataInCultures, InitResetsTheValue) {
    ValueData value = Value(4.0f, 1.0f, FactorType::Linear);
    value.Upgrade();
    // The upgrade took the value to 5; a second Init returns it to the initial 4.
    value.Init();
    EXPECT_TRUE(value.GetValue().IsEqual(HugeNumber(4)));
}

// The two factors differ in kind on purpose: the value grows by 1 per upgrade while the price
// doubles, so mixing them up would show at once.
PaidValueData Paid() {
    PaidValueData paid;
    paid.initialValue = 1.0f;
    paid.valueFactor = 1.0f;
    paid.valueFactorType = FactorType::Linear;
    paid.initialUpgradeCost = 100.0f;
    paid.upgradeCostFactor = 2.0f;
    paid.upgradeCostFactorType = FactorType::Exponantial;
    paid.Init();
    return paid;
}

TEST_P(PaidValueDataInCultures, PriceFollowsItsOwnFactor) {
    PaidValueData paid = Paid();
    // The price is read before each upgrade, giving 100, 200 and 400. Three upgrades have then
    // run, so the value is 1 + 3 = 4.
    for (int price : {100, 200, 400}) {
        EXPECT_TRUE(paid.GetUpgradeCost().IsEqual(HugeNumber(price))) << price;
        paid.Upgrade();
    }
    EXPECT_TRUE(paid.GetValue().IsEqual(HugeNumber(4)));
    // Init has to reset both the value and the price.
    paid.Init();
    EXPECT_TRUE(paid.GetUpgradeCost().IsEqual(HugeNumber(100)));
    EXPECT_TRUE(paid.GetValue().IsEqual(HugeNumber(1)));
}

TEST_P(PaidValueDataInCultures, CloneIsIndependentAndStartsAtLevelOne) {
    PaidValueData source = Paid();
    source.Upgrade();
    const std::unique_ptr<ValueData> clone = source.Clone();
    // Clone returns a base pointer, so the cast proves that the priced part was not cut off. The
    // assertion ends the test before a null pointer could be used.
    auto* paidClone = dynamic_cast<PaidValueData*>(clone.get());
    ASSERT_NE(paidClone, nullptr);
    // The clone takes over the reached price of 200 but not the level: the source is at level 2 by
    // now, the clone at 1.
    EXPECT_EQ(paidClone->Level(), 1);
    EXPECT_EQ(paidClone->upgradeCostFactor, 2.0f);
    EXPECT_TRUE(paidClone->GetUpgradeCost().IsEqual(HugeNumber(200)));
    // Upgrading the clone would also move the source's price to 400 and its value to 3 if the two
    // shared state.
    paidClone->Upgrade();
    EXPECT_TRUE(source.GetUpgradeCost().IsEqual(HugeNumber(200)));
    EXPECT_TRUE(source.GetValue().IsEqual(HugeNumber(2)));
}

TEST_P(RewardValueDataInCultures, CloneKeepsTheRewardAndTheValue) {
    RewardValueData reward;
    reward.initialValue = 25.0f;
    reward.rewardType = RewardType::CURRENCY;
    reward.currencyType = CurrencyType::MINT;
    reward.Init();
    const std::unique_ptr<ValueData> clone = reward.Clone();
    const auto* rewardClone = dynamic_cast<const RewardValueData*>(clone.get());
    ASSERT_NE(rewardClone, nullptr);
    // The reward settings belong to the subclass, so a clone made by the base alone would lose
    // them.
    EXPECT_EQ(rewardClone->rewardType, RewardType::CURRENCY);
    EXPECT_EQ(rewardClone->currencyType, CurrencyType::MINT);
    EXPECT_TRUE(rewardClone->GetValue().IsEqual(HugeNumber(25)));
}

AC_CULTURE_CASES(ValueDataInCultures);
AC_CULTURE_CASES(PaidValueDataInCultures);
AC_CULTURE_CASES(RewardValueDataInCultures);

}  // namespace
}  // namespace Vesk::Helper::Idle
