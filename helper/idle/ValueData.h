#pragma once
// An upgradeable quantity: starts at initialValue on Init and grows by a fixed step (Linear) or
// ratio (Exponantial) per upgrade.
#include <memory>

#include "helper/idle/FactorType.h"
#include "helper/idle/HugeNumber.h"
#include "helper/idle/HugeNumberSerializer.h"
#include "helper/serialization/Serializable.h"

namespace Vesk::Helper::Idle {

class ValueData : public Serializable {
public:
    float initialValue = 0.0f;
    float valueFactor = 0.0f;
    FactorType valueFactorType = FactorType::Linear;

    ValueData() = default;

    // value = initialValue.
    virtual void Init();
    const HugeNumber::BigRational& GetRationalValue() const { return value.GetValue(); }
    HugeNumber GetValue() const { return value; }
    // Upgrade(valueFactor, valueFactorType).
    virtual void Upgrade();
    // Exponantial: value × factor (float multiplication); Linear: value + factor (exact, reduced);
    // any other type leaves the value. The level counts in every case.
    void Upgrade(float factor, FactorType factorType);
    // A new object of the same class with the designer fields and the value; its level is 1.
    virtual std::unique_ptr<ValueData> Clone() const;
    // 1 when constructed or read from JSON, +1 per upgrade.
    int Level() const noexcept { return level; }

    void WriteFields(JsonWriter& writer) const override;
    void ReadFields(JsonReader& reader) override;

protected:
    virtual std::unique_ptr<ValueData> CreateInstanceForClone() const;
    // The growth rule shared by values and prices.
    static void Grow(HugeNumber& amount, float factor, FactorType factorType);

    HugeNumber value;

private:
    template <class Self, class Io>
    static void Fields(Self& self, Io& io) {
        io("initialValue", self.initialValue);
        io("valueFactor", self.valueFactor);
        io("valueFactorType", self.valueFactorType);
        io("value", self.value);
    }

    int level = 1;
};

}  // namespace Vesk::Helper::Idle
