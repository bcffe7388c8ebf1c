#pragma once

namespace Vesk::Helper::Idle {

enum class RewardType { CURRENCY = 0 };

}  // namespace Vesk::Helper::Idle
