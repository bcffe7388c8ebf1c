#pragma once
// An upgradeable value with a price for its next upgrade that grows by its own rule.
#include <memory>

#include "engine/core/FieldDataObject.h"
#include "helper/idle/ValueData.h"

namespace Vesk::Helper::Idle {

class PaidValueData : public ValueData {
public:
    float initialUpgradeCost = 0.0f;
    float upgradeCostFactor = 0.0f;
    FactorType upgradeCostFactorType = FactorType::Linear;

    using ValueData::Upgrade;

    // The designer-set growth settings, as a data object of a component field.
    static void Describe(Engine::DataTable<PaidValueData>& table);

    // price = initialUpgradeCost, then value = initialValue.
    void Init() override;
    HugeNumber GetUpgradeCost() const { return upgradeCost; }
    // The value grows first, then the price.
    void Upgrade() override;
    // Grows the price by the same rule as the value.
    void UpgradeCost(float factor, FactorType factorType);
    std::unique_ptr<ValueData> Clone() const override;

    void WriteFields(JsonWriter& writer) const override;
    void ReadFields(JsonReader& reader) override;

protected:
    std::unique_ptr<ValueData> CreateInstanceForClone() const override;

    HugeNumber upgradeCost;

private:
    template <class Self, class Io>
    static void Fields(Self& self, Io& io) {
        io("initialUpgradeCost", self.initialUpgradeCost);
        io("upgradeCostFactor", self.upgradeCostFactor);
        io("upgradeCostFactorType", self.upgradeCostFactorType);
        io("upgradeCost", self.upgradeCost);
    }
};

}  // namespace Vesk::Helper::Idle
