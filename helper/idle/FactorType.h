#pragma once
#include "helper/serialization/EnumRange.h"

namespace Vesk::Helper::Idle {

// How an upgradeable value grows: by a fixed step or by a fixed ratio.
enum class FactorType { Linear = 0, Exponantial = 1 };

}  // namespace Vesk::Helper::Idle

template <>
struct Vesk::Helper::EnumRange<Vesk::Helper::Idle::FactorType> {
    static constexpr Idle::FactorType First = Idle::FactorType::Linear;
    static constexpr Idle::FactorType Last = Idle::FactorType::Exponantial;
};
