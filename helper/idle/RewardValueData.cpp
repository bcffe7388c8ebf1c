/*
 * Carries the reward and currency kinds through cloning and JSON, while the base class handles the
 * amount and its growth.
 */
#include "helper/idle/RewardValueData.h"

#include "helper/serialization/JsonCodec.h"

namespace Vesk::Helper::Idle {

std::unique_ptr<ValueData> RewardValueData::Clone() const {
    std::unique_ptr<ValueData> clone = ValueData::Clone();
    // Valid because CreateInstanceForClone makes a RewardValueData; a further subclass needs its
    // own override to keep its type when cloned.
    auto& reward = static_cast<RewardValueData&>(*clone);
    reward.rewardType = rewardType;
    reward.currencyType = currencyType;
    return clone;
}

std::unique_ptr<ValueData> RewardValueData::CreateInstanceForClone() const {
    return std::make_unique<RewardValueData>();
}

void RewardValueData::WriteFields(JsonWriter& writer) const {
    ValueData::WriteFields(writer);
    Fields(*this, writer);
}

void RewardValueData::ReadFields(JsonReader& reader) {
    ValueData::ReadFields(reader);
    Fields(*this, reader);
}

}  // namespace Vesk::Helper::Idle
