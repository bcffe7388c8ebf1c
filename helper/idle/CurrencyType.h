#pragma once

namespace Vesk::Helper::Idle {

enum class CurrencyType { GOLD = 0, CASH = 1, MINT = 2, TYPE0 = 3, TYPE1 = 4, TYPE2 = 5, TYPE3 = 6 };

}  // namespace Vesk::Helper::Idle
