/*
 * Names the kinds of money and gives EnumRange their bounds; an enumerator added after TYPE3 needs
 * Last moved to it.
 */
#pragma once
#include "helper/serialization/EnumRange.h"

namespace Vesk::Helper::Idle {

enum class CurrencyType { GOLD = 0, CASH = 1, MINT = 2, TYPE0 = 3, TYPE1 = 4, TYPE2 = 5, TYPE3 = 6 };

}  // namespace Vesk::Helper::Idle

template <>
struct Vesk::Helper::EnumRange<Vesk::Helper::Idle::CurrencyType> {
    static constexpr Idle::CurrencyType First = Idle::CurrencyType::GOLD;
    static constexpr Idle::CurrencyType Last = Idle::CurrencyType::TYPE3;
};
