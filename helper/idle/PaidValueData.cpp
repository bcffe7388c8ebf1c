/*
 * Extends the growing value with a second amount, the price, that follows its own factor. The
 * overrides call their ValueData counterpart and then handle the price fields, so value and price
 * stay in step through upgrading, cloning and JSON.
 */
#include "helper/idle/PaidValueData.h"

#include "helper/serialization/JsonCodec.h"

namespace Vesk::Helper::Idle {

void PaidValueData::Describe(Engine::DataTable<PaidValueData>& table) {
    // The running price is not listed here because Init derives it from initialUpgradeCost.
    table.Add("initialValue", &ValueData::initialValue)
        .Add("valueFactor", &ValueData::valueFactor)
        .Add("valueFactorType", &ValueData::valueFactorType)
        .Add("initialUpgradeCost", &PaidValueData::initialUpgradeCost)
        .Add("upgradeCostFactor", &PaidValueData::upgradeCostFactor)
        .Add("upgradeCostFactorType", &PaidValueData::upgradeCostFactorType);
}

void PaidValueData::Init() {
    upgradeCost = HugeNumber(initialUpgradeCost);
    ValueData::Init();
}

void PaidValueData::Upgrade() {
    // The base call also raises the level; growing the price does not. An Exponantial price of 10
    // with factor 1.5 becomes 15.
    ValueData::Upgrade();
    UpgradeCost(upgradeCostFactor, upgradeCostFactorType);
}

void PaidValueData::UpgradeCost(float factor, FactorType factorType) { Grow(upgradeCost, factor, factorType); }

std::unique_ptr<ValueData> PaidValueData::Clone() const {
    std::unique_ptr<ValueData> clone = ValueData::Clone();
    // The cast holds because the base Clone builds its object through the virtual
    // CreateInstanceForClone, overridden below.
    auto& paid = static_cast<PaidValueData&>(*clone);
    paid.initialUpgradeCost = initialUpgradeCost;
    paid.upgradeCostFactor = upgradeCostFactor;
    paid.upgradeCostFactorType = upgradeCostFactorType;
    paid.upgradeCost = upgradeCost;
    return clone;
}

std::unique_ptr<ValueData> PaidValueData::CreateInstanceForClone() const { return std::make_unique<PaidValueData>(); }

void PaidValueData::WriteFields(JsonWriter& writer) const {
    ValueData::WriteFields(writer);
    Fields(*this, writer);
}

void PaidValueData::ReadFields(JsonReader& reader) {
    ValueData::ReadFields(reader);
    Fields(*this, reader);
}

}  // namespace Vesk::Helper::Idle
