#pragma once
// A balance that produces more of itself every second at an income the player can upgrade,
// paying the upgrade in the same currency.
#include <memory>

#include "engine/core/FieldDataObject.h"
#include "helper/idle/CurrencyData.h"
#include "helper/idle/PaidValueData.h"

namespace Vesk::Helper::Idle {

class GrowingCurrencyData : public CurrencyData {
public:
    // Value: production per second; upgrade cost: price of the next income upgrade.
    PaidValueData productionIncome;

    // The designer-set starting balance, type and income settings, as a data object of a
    // component field.
    static void Describe(Engine::DataTable<GrowingCurrencyData>& table);

    // balance = initialAmount; the income's Init.
    void Init() override;
    // balance += seconds × income, exactly: Product(0.5) twice adds what Product(1) adds.
    void Product(float seconds);
    // income × seconds (float multiplication), changing nothing.
    HugeNumber GetProductableAmount(float seconds) const;
    void Gain(const HugeNumber& other);
    // No check for funds: the balance may become negative.
    void Spend(const HugeNumber& other);
    void Set(const HugeNumber& other);
    // balance ≥ the income's upgrade cost.
    bool CanBeUpgrade() const;
    // Upgrades the income and its price; the caller spends the cost first.
    void Upgrade();
    // As CurrencyData::Clone, with the income's own clone.
    std::unique_ptr<CurrencyData> Clone() const override;

    void WriteFields(JsonWriter& writer) const override;
    void ReadFields(JsonReader& reader) override;

protected:
    std::unique_ptr<CurrencyData> CreateInstanceForClone() const override;
};

}  // namespace Vesk::Helper::Idle
