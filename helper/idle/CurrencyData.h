#pragma once
// A balance of one kind of money.
#include <memory>

#include "helper/idle/CurrencyType.h"
#include "helper/idle/HugeNumber.h"
#include "helper/idle/HugeNumberSerializer.h"
#include "helper/serialization/Serializable.h"

namespace Vesk::Helper::Idle {

class CurrencyData : public Serializable {
public:
    float initialAmount = 0.0f;
    CurrencyType currencyType = CurrencyType::GOLD;

    // The balance is NaN until Init.
    CurrencyData() = default;

    // balance = initialAmount.
    virtual void Init();
    HugeNumber GetAmount() const { return amount; }
    // A new object of the same class with initialAmount, currencyType and the balance.
    virtual std::unique_ptr<CurrencyData> Clone() const;

    void WriteFields(JsonWriter& writer) const override;
    void ReadFields(JsonReader& reader) override;

protected:
    virtual std::unique_ptr<CurrencyData> CreateInstanceForClone() const;

    HugeNumber amount;

private:
    template <class Self, class Io>
    static void Fields(Self& self, Io& io) {
        io("initialAmount", self.initialAmount);
        io("currencyType", self.currencyType);
        io("amount", self.amount);
    }
};

}  // namespace Vesk::Helper::Idle
