/*
 * Adds an upgradeable income to the balance kept by the base class. Product and
 * GetProductableAmount both take income times seconds, but only Product changes the balance.
 * Checking, paying and upgrading are separate calls, made in the order CanBeUpgrade, Spend,
 * Upgrade, since Upgrade leaves the balance alone.
 */
#include "helper/idle/GrowingCurrencyData.h"

#include "helper/serialization/JsonCodec.h"

namespace Vesk::Helper::Idle {

void GrowingCurrencyData::Describe(Engine::DataTable<GrowingCurrencyData>& table) {
    table.Add("initialAmount", &CurrencyData::initialAmount)
        .Add("currencyType", &CurrencyData::currencyType)
        .Add("productionIncome", &GrowingCurrencyData::productionIncome);
}

void GrowingCurrencyData::Init() {
    CurrencyData::Init();
    productionIncome.Init();
    CurrencyData::Init();
}

void GrowingCurrencyData::Product(float seconds) {
    // The seconds become a rational before the product, so no rounding piles up over repeated
    // calls: 0.5 seconds at an income of 3 adds 3/2.
    amount.Add(HugeNumber::BigRational(seconds) * productionIncome.GetRationalValue());
}

HugeNumber GrowingCurrencyData::GetProductableAmount(float seconds) const {
    HugeNumber produced = productionIncome.GetValue();
    produced.Multiply(seconds);
    return produced;
}

void GrowingCurrencyData::Gain(const HugeNumber& other) { amount.Add(other); }

void GrowingCurrencyData::Spend(const HugeNumber& other) { amount.Subtract(other); }

void GrowingCurrencyData::Set(const HugeNumber& other) { amount.Set(other); }

bool GrowingCurrencyData::CanBeUpgrade() const {
    return amount.IsGreaterThanOrEqueal(productionIncome.GetUpgradeCost());
}

void GrowingCurrencyData::Upgrade() { productionIncome.Upgrade(); }

std::unique_ptr<CurrencyData> GrowingCurrencyData::Clone() const {
    std::unique_ptr<CurrencyData> clone = CurrencyData::Clone();
    // The cast holds because the base Clone builds its object with CreateInstanceForClone; a
    // subclass's override must return a type derived from this one.
    auto& growing = static_cast<GrowingCurrencyData&>(*clone);
    // The temporary clone lives until this copy from it is finished.
    growing.productionIncome = static_cast<const PaidValueData&>(*productionIncome.Clone());
    return clone;
}

std::unique_ptr<CurrencyData> GrowingCurrencyData::CreateInstanceForClone() const {
    return std::make_unique<GrowingCurrencyData>();
}

void GrowingCurrencyData::WriteFields(JsonWriter& writer) const {
    CurrencyData::WriteFields(writer);
    writer("productionIncome", productionIncome);
}

void GrowingCurrencyData::ReadFields(JsonReader& reader) {
    CurrencyData::ReadFields(reader);
    reader("productionIncome", productionIncome);
}

}  // namespace Vesk::Helper::Idle
