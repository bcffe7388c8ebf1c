/*
 * Checks the arithmetic of a currency balance and of its growing income and upgrade price, using
 * exact rational numbers. Growing() sets the public starting fields and calls Init, after which
 * the tests change the currency and compare balance, income and cost without rounding. The suites
 * run once per culture, because the results must not depend on the number format.
 */
#include "helper/idle/GrowingCurrencyData.h"

#include <gtest/gtest.h>

#include "tests/helper/CultureCases.h"

namespace Vesk::Helper::Idle {
namespace {

class CurrencyDataInCultures : public Testing::CultureTest {};
class GrowingCurrencyDataInCultures : public Testing::CultureTest {};

using Mervane::Numerics::BigRational;

// The fields have to be set before Init, which takes the balance from them. Income grows by a
// factor of 1.15 per upgrade and the price doubles.
GrowingCurrencyData Growing(float balance, float income, float cost) {
    GrowingCurrencyData currency;
    currency.initialAmount = balance;
    currency.currencyType = CurrencyType::CASH;
    currency.productionIncome.initialValue = income;
    currency.productionIncome.valueFactor = 1.15f;
    currency.productionIncome.valueFactorType = FactorType::Exponantial;
    currency.productionIncome.initialUpgradeCost = cost;
    currency.productionIncome.upgradeCostFactor = 2.0f;
    currency.productionIncome.upgradeCostFactorType = FactorType::Exponantial;
    currency.Init();
    return currency;
}

TEST_P(CurrencyDataInCultures, InitSetsTheBalance) {
    CurrencyData plain;
    // Before Init the balance is NaN, not zero.
    EXPECT_TRUE(plain.GetAmount().GetValue().IsNan());
    plain.initialAmount = 7.5f;
    plain.Init();
    EXPECT_TRUE(plain.GetAmount().GetValue() == BigRational(15, 2));
}

TEST_P(GrowingCurrencyDataInCultures, ProductionIsExact) {
    GrowingCurrencyData twoPerSecond = Growing(0.0f, 2.0f, 10.0f);
    twoPerSecond.Product(1.5f);
    EXPECT_TRUE(twoPerSecond.GetAmount().IsEqual(HugeNumber(3)));

    // Two half seconds must add up to exactly one whole second, which holds because amounts are
    // kept as fractions and not as floats.
    GrowingCurrencyData halves = Growing(0.0f, 1.15f, 10.0f);
    GrowingCurrencyData whole = halves;
    halves.Product(0.5f);
    halves.Product(0.5f);
    whole.Product(1.0f);
    EXPECT_TRUE(halves.GetAmount().IsEqual(whole.GetAmount())) << halves.GetAmount().GetValue();

    // Asking what 0.25 seconds would bring, 2 * 0.25 = 1/2, leaves the balance at 3.
    const HugeNumber preview = twoPerSecond.GetProductableAmount(0.25f);
    EXPECT_TRUE(preview.GetValue() == BigRational(1, 2));
    EXPECT_TRUE(twoPerSecond.GetAmount().IsEqual(HugeNumber(3)));
}

TEST_P(GrowingCurrencyDataInCultures, AffordabilityIsExactAndSpendingIsUnchecked) {
    GrowingCurrencyData currency = Growing(10.0f, 1.0f, 10.0f);
    // A balance equal to the price is enough; one thousandth less, 9.999 against 10, is not.
    EXPECT_TRUE(currency.CanBeUpgrade());
    currency.Set(HugeNumber(BigRational(9999, 1000)));
    EXPECT_FALSE(currency.CanBeUpgrade());
    currency.Set(HugeNumber(10));
    // Spend does not compare with the balance, so 10 - 15 gives a debt of 5. Callers that must not
    // go below zero have to check first.
    currency.Spend(HugeNumber(15));
    EXPECT_TRUE(currency.GetAmount().IsEqual(HugeNumber(-5)));
    currency.Gain(HugeNumber(6));
    EXPECT_TRUE(currency.GetAmount().IsEqual(HugeNumber(1)));
}

TEST_P(GrowingCurrencyDataInCultures, UpgradeGrowsIncomeAndPriceButNotTheBalance) {
    GrowingCurrencyData currency = Growing(500.0f, 10.0f, 100.0f);
    for (int price : {100, 200, 400}) {
        EXPECT_TRUE(currency.productionIncome.GetUpgradeCost().IsEqual(HugeNumber(price))) << price;
        currency.Upgrade();
    }
    // Three upgrades give 10 * 1.15^3 = 15.20875. The factor counts as the decimal 1.15, not as
    // the slightly smaller binary value a float holds.
    EXPECT_TRUE(currency.productionIncome.GetRationalValue() == BigRational(1520875, 100000));
    // The three prices add up to 700, more than the balance, yet nothing is charged: Upgrade
    // neither checks nor spends.
    EXPECT_TRUE(currency.GetAmount().IsEqual(HugeNumber(500)));
}

TEST_P(GrowingCurrencyDataInCultures, CloneIsIndependentOfItsSource) {
    GrowingCurrencyData source = Growing(10.0f, 2.0f, 100.0f);
    // Cloned through the base interface, which still has to give the derived type.
    const std::unique_ptr<CurrencyData> clone = source.Clone();
    auto* growing = dynamic_cast<GrowingCurrencyData*>(clone.get());
    ASSERT_NE(growing, nullptr);
    EXPECT_EQ(growing->currencyType, CurrencyType::CASH);
    EXPECT_TRUE(growing->GetAmount().IsEqual(HugeNumber(10)));

    // Changes the clone, then looks at the source, so a shared balance or income would show up.
    growing->Gain(HugeNumber(5));
    growing->Upgrade();
    EXPECT_TRUE(source.GetAmount().IsEqual(HugeNumber(10)));
    EXPECT_TRUE(source.productionIncome.GetValue().IsEqual(HugeNumber(2)));
    EXPECT_TRUE(source.productionIncome.GetUpgradeCost().IsEqual(HugeNumber(100)));
    EXPECT_EQ(growing->productionIncome.Level(), 2);
}

AC_CULTURE_CASES(CurrencyDataInCultures);
AC_CULTURE_CASES(GrowingCurrencyDataInCultures);

}  // namespace
}  // namespace Vesk::Helper::Idle
