/*
 * Keeps a running amount that Init sets from the designer's start value and upgrades then grow.
 * Init comes before the first upgrade, since it overwrites the amount.
 */
#include "helper/idle/ValueData.h"

#include "helper/serialization/JsonCodec.h"

namespace Vesk::Helper::Idle {

void ValueData::Init() { value = HugeNumber(initialValue); }

void ValueData::Upgrade() { Upgrade(valueFactor, valueFactorType); }

void ValueData::Upgrade(float factor, FactorType factorType) {
    Grow(value, factor, factorType);
    ++level;
}

void ValueData::Grow(HugeNumber& amount, float factor, FactorType factorType) {
    switch (factorType) {
        // With factor 1.5, an amount of 100 becomes 150 here and 101.5 in the Linear case.
        case FactorType::Exponantial: amount.Multiply(factor); break;
        case FactorType::Linear: amount.Add(HugeNumber::BigRational(factor)); break;
    }
}

std::unique_ptr<ValueData> ValueData::Clone() const {
    // The virtual call picks the concrete class, so subclasses can cast the result and add their
    // own fields.
    std::unique_ptr<ValueData> clone = CreateInstanceForClone();
    clone->initialValue = initialValue;
    clone->valueFactor = valueFactor;
    clone->valueFactorType = valueFactorType;
    clone->value = value;
    return clone;
}

std::unique_ptr<ValueData> ValueData::CreateInstanceForClone() const { return std::make_unique<ValueData>(); }

void ValueData::WriteFields(JsonWriter& writer) const { Fields(*this, writer); }

void ValueData::ReadFields(JsonReader& reader) { Fields(*this, reader); }

}  // namespace Vesk::Helper::Idle
