/*
 * Defines the reward kinds and the range accepted from JSON, which is the single integer 0.
 */
#pragma once
#include "helper/serialization/EnumRange.h"

namespace Vesk::Helper::Idle {

enum class RewardType { CURRENCY = 0 };

}  // namespace Vesk::Helper::Idle

template <>
struct Vesk::Helper::EnumRange<Vesk::Helper::Idle::RewardType> {
    static constexpr Idle::RewardType First = Idle::RewardType::CURRENCY;
    // Has to follow the highest enumerator, or ReadEnum refuses the new value.
    static constexpr Idle::RewardType Last = Idle::RewardType::CURRENCY;
};
