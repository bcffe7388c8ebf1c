#pragma once

namespace Vesk::Helper::Idle {

// How an upgradeable value grows: by a fixed step or by a fixed ratio.
enum class FactorType { Linear = 0, Exponantial = 1 };

}  // namespace Vesk::Helper::Idle
