#pragma once

namespace Mervane::Numerics {

// The kinds of interval: which of the two ends belong to it.
enum class Types { Closed = 0, Opened = 1, LeftOpened = 2, RightOpened = 3 };

}  // namespace Mervane::Numerics
