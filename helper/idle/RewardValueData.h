/*
 * Adds two enum tags to a growing value; growth itself is inherited unchanged, and the overrides
 * exist so that clones and JSON keep the tags.
 */
#pragma once
// An upgradeable value paid out as a reward in some currency.
#include <memory>

#include "helper/idle/CurrencyType.h"
#include "helper/idle/RewardType.h"
#include "helper/idle/ValueData.h"

namespace Vesk::Helper::Idle {

class RewardValueData : public ValueData {
public:
    RewardType rewardType = RewardType::CURRENCY;
    CurrencyType currencyType = CurrencyType::GOLD;

    std::unique_ptr<ValueData> Clone() const override;

    void WriteFields(JsonWriter& writer) const override;
    void ReadFields(JsonReader& reader) override;

protected:
    std::unique_ptr<ValueData> CreateInstanceForClone() const override;

private:
    // One list serves both directions: Self is const when writing. A renamed key would be absent
    // from older JSON, leaving the field at its current value.
    template <class Self, class Io>
    static void Fields(Self& self, Io& io) {
        io("rewardType", self.rewardType);
        io("currencyType", self.currencyType);
    }
};

}  // namespace Vesk::Helper::Idle
